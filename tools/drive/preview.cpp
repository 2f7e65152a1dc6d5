/*
 * Shows one scene or template by itself in the running game. Preview waits for the start-up and
 * for a change of scene to end, then tries the name as a scene and after that as a template. A
 * template is copied onto an empty stage, where Stage adds the canvas or camera that it lacks. The
 * waiting is done by the driver, which is handed conditions to test.
 */
#include "drive/preview.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/contexts/wiring_root.h"
#include "core/kernel/game_initializer.h"
#include "core/lifecycle/game_state_model.h"
#include "drive/driver.h"
#include "drive/world_sight.h"
#include "engine/graphics/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic.h"
#include "presentation/loading/level_loader.h"

namespace glitzway::drive {
namespace {

using namespace engine;

constexpr char kStage[] = "Preview";
constexpr float kFieldOfView = 35;
constexpr Vec3 kViewAngles{22, -32, 0};
/// Of the narrower side of the picture.
constexpr float kShareOfPicture = 0.95f;

void Load(Driver& driver, const std::string& scene) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(scene);
    driver.WaitUntil([&] { return load->isDone(); }, "the scene");
}

void Stage(const Ref<GameObject>& original) {
    // Inactive parts count too, since the template may hold its interface switched off.
    const bool needsCanvas = !original->GetComponentInChildren<Canvas>(Search::IncludeInactive) &&
                             original->GetComponentInChildren<Graphic>(Search::IncludeInactive);
    const Ref<GameObject> holder = GameObject::Create(kStage);
    // The canvas is there before the copy is made, so the copy is created beneath it.
    if (needsCanvas) holder->AddComponent<Canvas>();
    const Ref<GameObject> shown = Instantiate(original, {.parent = holder->transform()});
    shown->SetActive(true);
    // A template that brings a camera keeps its own view. An interface without one gets this
    // camera as well, besides its canvas.
    if (!shown->GetComponentInChildren<Camera>()) FrameWithCamera(*shown)->gameObject().SetTag("MainCamera");
}

/// Whether the start-up commands have all run, which bind and load what the scenes and templates ask for. A package
/// whose scene holds neither the kernel nor what makes it has no start-up to wait for.
bool HasStarted() {
    // Tested again and again by WaitUntil, so each stage of the start-up needs an answer: no root
    // yet but a GameInitializer in the scene means wait, and so does a root without its main
    // context.
    const Ref<app::WiringRoot> root = app::WiringRoot::Find();
    if (!root) return !FindObjectOfType<core::GameInitializer>();
    if (!root->mainContext()) return false;
    Injected<core::GameStateModel> state;
    Injector inject(root->mainContext()->injectionBinder());
    inject(state);
    return state->GameStarted();
}

/// The scenes and templates, by their names, that a name without its folder could have meant.
std::vector<std::string> NamesInFolders(std::string_view name) {
    std::vector<std::string> names;
    for (const char* kind : {"scenes", "templates"}) {
        const std::filesystem::path root = Application::packageFolder() / kind;
        if (!std::filesystem::is_directory(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".json" && entry.path().stem() == name) {
                names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    // Directory iteration has no set order; sorting keeps the error message the same from run to
    // run.
    std::ranges::sort(names);
    return names;
}

}  // namespace

void LoadEmptyStage(Driver& driver) {
    Scenes::Define(kStage, Json::object());
    Load(driver, kStage);
}

Ref<Camera> FrameWithCamera(GameObject& object, const Rect& viewport) {
    // An object with no mesh or sprite to measure is framed as a box around its position.
    const Bounds bounds = ShownBounds(object).value_or(Bounds{object.transform().position(), Vec3(1)});
    const Ref<Camera> camera = GameObject::Create("Preview Camera")->AddComponent<Camera>();
    camera->viewport = viewport;
    camera->fieldOfView = kFieldOfView;
    camera->bend = false;
    // Half the narrower side of the view at distance 1: tan(17.5°) is about 0.315, times the
    // aspect when the picture is taller than wide.
    const float halfWidthAtOne = std::tan(glm::radians(kFieldOfView / 2)) * std::min(camera->aspect(), 1.f);
    // Fits the sphere around the bounds, so that no angle of view cuts a corner off. Extents of
    // length 1 in a square picture give 1 / (0.315 * 0.95), about 3.34; an aspect of 0.5 doubles
    // that.
    const float distance = glm::length(bounds.extents) / (halfWidthAtOne * kShareOfPicture);
    // The clip planes scale with the distance, so tiny and huge objects both lie between them.
    camera->nearClip = distance / 10;
    camera->farClip = distance * 10;
    camera->transform().SetEulerAngles(kViewAngles);
    // The position comes after the angles, because forward() depends on them: the camera backs
    // away from the centre along its own line of sight.
    camera->transform().SetPosition(bounds.center - camera->transform().forward() * distance);
    return camera;
}

void Preview(Driver& driver, const std::string& name) {
    driver.WaitUntil(HasStarted, "the game's start-up");
    // By itself: not under the last of a loading screen.
    driver.WaitUntil(
        [] { return !presentation::LevelLoader::Loader || !presentation::LevelLoader::Loader->isSwitching(); },
        "the end of the change of scene");
    // A scene wins over a template of the same name. Either is looked up before anything is
    // replaced, so an unknown name leaves the present scene in place.
    if (Scenes::Exists(name)) {
        Load(driver, name);
    } else if (const Ref<GameObject> original = Resources::LoadTemplate(name)) {
        LoadEmptyStage(driver);
        Stage(original);
    } else if (const std::vector<std::string> meant = NamesInFolders(name); !meant.empty()) {
        throw std::runtime_error(
            fmt::format("there is no such scene or template: did you mean {}?", fmt::join(meant, " or ")));
    } else {
        throw std::runtime_error("there is no such scene or template");
    }
    driver.Step();
}

}  // namespace glitzway::drive

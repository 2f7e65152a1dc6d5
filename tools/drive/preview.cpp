#include "drive/preview.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/world_sight.h"
#include "engine/graphics/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic.h"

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

void Frame(const Bounds& bounds) {
    const Ref<Camera> camera = GameObject::Create("Preview Camera")->AddComponent<Camera>();
    camera->gameObject().SetTag("MainCamera");
    camera->fieldOfView = kFieldOfView;
    camera->bend = false;
    const float halfWidthAtOne = std::tan(glm::radians(kFieldOfView / 2)) * camera->aspect();
    const float distance = glm::length(bounds.extents) / (halfWidthAtOne * kShareOfPicture);
    camera->nearClip = distance / 10;
    camera->farClip = distance * 10;
    camera->transform().SetEulerAngles(kViewAngles);
    camera->transform().SetPosition(bounds.center - camera->transform().forward() * distance);
}

void Stage(const Ref<GameObject>& original) {
    const bool needsCanvas = !original->GetComponentInChildren<Canvas>(Search::IncludeInactive) &&
                             original->GetComponentInChildren<Graphic>(Search::IncludeInactive);
    const Ref<GameObject> holder = GameObject::Create(kStage);
    if (needsCanvas) holder->AddComponent<Canvas>();
    const Ref<GameObject> shown = Instantiate(original, {.parent = holder->transform()});
    shown->SetActive(true);
    if (!shown->GetComponentInChildren<Camera>()) Frame(ShownBounds(*shown).value_or(Bounds{{}, Vec3(1)}));
}

}  // namespace

void Preview(Driver& driver, const std::string& name) {
    if (Scenes::Exists(name)) {
        Load(driver, name);
    } else if (const Ref<GameObject> original = Resources::LoadTemplate(name)) {
        Scenes::Define(kStage, Json::object());
        Load(driver, kStage);
        Stage(original);
    } else {
        throw std::runtime_error("there is no such scene or template");
    }
    driver.Step();
}

}  // namespace glitzway::drive

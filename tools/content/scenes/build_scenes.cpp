/*
 * Writes the project, assets, templates and scenes as JSON into the package, then loads them
 * through an engine to find mistakes. BuildScenes keeps a strict order: write everything, remove
 * stale outputs, start the engine on the package folder, register the game's types, and only then
 * check. The sources kept from writing serve the checks, so that errors can point back to them.
 */
#include "content/scenes/build_scenes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/game_types.h"
#include "content/frame/build.h"
#include "content/frame/names_check.h"
#include "content/scenes/power_up_names.h"
#include "content/scenes/powerup_lists.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/resources/project_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/types/type_registry.h"

namespace glitzway::content {
namespace {

using namespace engine;

std::vector<Source> WriteAll(Build& build, std::string_view folder, std::string_view bases) {
    std::vector<Source> sources = build.Sources(folder, bases);
    for (const Source& source : sources) {
        build.Write(fmt::format("{}/{}.json", folder, source.name()), JsonText(source.json()));
    }
    return sources;
}

void CheckProject(const Source& project) {
    // The value is dropped: reading it is what finds wrong fields. The scene and layer names below
    // need lookups of their own.
    project.Read<ProjectSettings>();
    const Json& json = project.json();
    if (json.contains("scenes")) {
        for (const Json& scene : json["scenes"]) {
            if (!Scenes::Exists(scene.get<std::string>()))
                throw ContentError(scene, "there is no scene " + scene.dump());
        }
    }
    if (!json.contains("contacts")) return;
    for (const auto& [layer, others] : json["contacts"].items()) {
        // A key is no Json node, so a wrong layer name is reported at its value.
        if (!Layers::Find(layer)) throw ContentError(others, fmt::format("there is no layer '{}'", layer));
        for (const Json& other : others) Layers::Read(other, Reader{.strict = true});
    }
}

/// The engine answers "there is no X" for an X that is broken as well, and tells only its console why.
void CheckLoading(Build& build, const Source& source, const std::function<void()>& load) {
    // Holds the first error line only, in brackets, and stays empty if the console reports none.
    std::string cause;
    Console().SetHandler([&cause](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error && cause.empty()) cause = fmt::format(" ({})", line);
    });
    build.Check(source, [&] {
        try {
            load();
        } catch (const ContentError& error) {
            throw ContentError(*error.where, error.what() + cause);
        }
    });
    // The handler refers to the local cause, so it must be gone before this function returns.
    Console().SetHandler({});
}

}  // namespace

void BuildScenes(Build& build) {
    // All are written before any is checked, as they may name each other, and none that has been deleted is left.
    const Source project = build.Load("", "project");
    build.Write("project.json", JsonText(project.json()));
    const std::vector<Source> assets = WriteAll(build, "assets", "assets");
    const std::vector<Source> templates = WriteAll(build, "templates", "templates");
    const std::vector<Source> scenes = WriteAll(build, "scenes", "templates");
    build.RemoveStaleOutputs();

    const Engine engine({.packageFolder = build.packageFolder()});
    app::RegisterGameTypes(Types());
    build.Check(project, [&] { CheckProject(project); });
    for (const Source& asset : assets) CheckLoading(build, asset, [&] { Resources::ReadAsset(asset.json()); });
    // Templates are registered before the scenes that build on them are checked.
    for (const Source& each : templates) {
        CheckLoading(build, each, [&] { Resources::AddTemplate(each.name(), each.json()); });
    }
    for (const Source& scene : scenes) CheckLoading(build, scene, [&] { Scenes::Check(scene.json()); });

    for (const std::vector<Source>* sources : {&templates, &scenes}) CheckPowerupLists(build, *sources);

    // One set serves all the calls, so the checks of scenes see what those of templates have put
    // there.
    std::set<std::string> reported;
    for (const std::vector<Source>* sources : {&templates, &scenes}) {
        for (const Source& source : *sources) {
            CheckNames(build, source, PowerUpNames(), kPowerUpKind, reported);
            CheckTitleCase(build, source, CapitalisedNames(), reported);
        }
    }
}

}  // namespace glitzway::content

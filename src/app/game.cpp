/*
 * Sets the engine up in two steps: the constructor prepares the data folder, types, kernel
 * services and server, and `Start` then loads the first scene, which relies on them all. Content
 * that cannot be read ends either step with an exception.
 */
#include "app/game.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/data_folder.h"
#include "app/game_server.h"
#include "app/game_types.h"
#include "app/startup/start_failure.h"
#include "core/kernel/game_initializer.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/resources/project_settings.h"
#include "engine/scene/scenes.h"
#include "engine/types/type_registry.h"
#include "standin/device/device_stand_ins.h"
#include "util/logging/core_logger.h"

namespace glitzway::app {
namespace {

using namespace engine;

[[noreturn]] void FailToReadContent(std::string_view why) {
    throw std::runtime_error(
        fmt::format("cannot read the content in {}: {}", Application::packageFolder().string(), why));
}

void CheckProject() {
    try {
        if (Project().productName.empty()) FailToReadContent("project.json is missing");
    } catch (const JsonError& error) {
        FailToReadContent(error.what());
    }
}

void LoadNow(const std::string& scene) {
    // The load is kept so that its result can be asked once `ApplyPendingLoad` has carried it out.
    // On failure the first uncaught error serves as the cause; with none, the scene is reported as
    // missing.
    const std::shared_ptr<SceneLoad> load = Scenes::Load(scene);
    Scenes::ApplyPendingLoad();
    if (load->succeeded()) return;
    const std::vector<std::string> causes = Console().TakeUncaught();
    FailToReadContent(causes.empty() ? fmt::format("there is no scene '{}'", scene) : causes.front());
}

}  // namespace

// `_options` is declared before `_engine`, so the moved options are in place when the engine is
// built from them.
Game::Game(Options options) : _options(std::move(options)), _engine(_options.engine) {
    OpenDataFolder();
    CheckProject();
    if (!_options.scene.empty() && !Scenes::Exists(_options.scene)) {
        throw std::runtime_error(fmt::format("--scene: there is no scene '{}'", _options.scene));
    }
    if (_options.size) Screen::Resize(_options.size->x, _options.size->y);
    util::CoreLogger::SetEnabled(_options.engine.development);
    RegisterGameTypes(Types());
    standin::MountDeviceStandIns();
    DeclareKernelServices();
    ChooseGameServer(_options.server);
}

void Game::Start() {
    OpenLog();
    if (Project().scenes.empty()) FailToReadContent("the project lists no scenes");
    // Set before the load below, which is carried out before `LoadNow` returns.
    core::GameInitializer::OverrideOpeningScene(_options.scene);
    LoadNow(Project().scenes.front());
}

std::optional<std::string> Game::failure() const {
    return StartFailure();
}

}  // namespace glitzway::app

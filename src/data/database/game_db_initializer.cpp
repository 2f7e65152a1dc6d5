#include "data/database/game_db_initializer.h"

#include "core/config/framework_config.h"
#include "data/database/game_db.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "util/logging/core_logger.h"

namespace glitzway::data {
namespace {

constexpr std::string_view kLoggerModule = "GameDbInitializer";

DatabaseOptions ConfiguredOptions() {
    const util::DataHandle configuration = core::GetConfiguration("database");
    auto isSet = [&](const char* key) { return configuration.ContainsKey(key) && configuration[key].As<bool>(); };
    return {.forceReset = isSet("forceReset"), .debugQueries = isSet("debugQueries")};
}

}  // namespace

engine::Ref<GameDB> GameDbInitializer::GameDB() const {
    return _gameDB.get();
}

engine::Coroutine GameDbInitializer::ModuleInitializer() {
    engine::LogInfo("GameDbInitializer - ModuleInitializer start --------------------------------------------1");
    _gameDB = std::make_shared<data::GameDB>(ConfiguredOptions());
    if (engine::Application::isEditor() && engine::Contains(engine::Scenes::activeName(), "Upload")) {
        _gameDB->InitLocalDB();
    } else {
        _gameDB->InitDB();
    }
    util::CoreLogger::LogDebug(kLoggerModule, "done with Init");
    engine::LogInfo("GameDbInitializer - ModuleInitializer end --------------------------------------------2");
    co_return;
}

void GameDbInitializer::OnApplicationPause(bool paused) {
    util::CoreLogger::LogDebug(kLoggerModule, fmt::format("OnApplicationPause {}", engine::BoolText(paused)));
}

void GameDbInitializer::OnDestroy() {
    if (_gameDB) _gameDB->Terminate();
    Module::OnDestroy();
}

}  // namespace glitzway::data

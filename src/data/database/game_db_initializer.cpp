/*
 * Builds the one `GameDB` at start-up and afterwards keeps trying the writes that the disk
 * refused. Start-up goes in order: the two checks that can refuse the save, the options, the
 * database object, then its local or normal initialisation. From then on the update, the pause and
 * the shutdown all lead to `WriteHeldWork`, which does nothing useful unless `GameDB` holds
 * writes, so a refused write need not wait for the next one to be tried again.
 */
#include "data/database/game_db_initializer.h"

#include "core/config/framework_config.h"
#include "data/database/game_db.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_health.h"
#include "engine/storage/save_lock.h"
#include "util/logging/core_logger.h"

namespace glitzway::data {
namespace {

constexpr std::string_view kLoggerModule = "GameDbInitializer";
/// How long a write that the disk refused waits before it is tried again, when nothing else writes.
constexpr float kSecondsBetweenTries = 5;

DatabaseOptions ConfiguredOptions() {
    const util::DataHandle configuration = core::GetConfiguration("database");
    // A key that is absent counts as false, and is never asked for its value.
    auto isSet = [&](const char* key) { return configuration.ContainsKey(key) && configuration[key].As<bool>(); };
    // `busyTimeoutMs` is left out, so it keeps its default of 1000.
    return {.forceReset = isSet("forceReset"), .debugQueries = isSet("debugQueries")};
}

}  // namespace

engine::Ref<GameDB> GameDbInitializer::GameDB() const {
    return _gameDB.get();
}

engine::Coroutine GameDbInitializer::ModuleInitializer() {
    engine::LogInfo("GameDbInitializer - ModuleInitializer start --------------------------------------------1");
    // Two games on one save would each write their whole rows over the other's.
    if (engine::Static<engine::SaveLock>().heldElsewhere()) {
        engine::Static<engine::SaveHealth>().Report(engine::SaveStore::Database, engine::SaveFault::InUse);
        throw engine::SaveError(engine::SaveFault::InUse, "GameDB Another game holds the data folder");
    }
    // Both throws come before `_gameDB` is set, so after a refusal the null checks in the methods
    // below skip their work.
    if (const auto& refusal = engine::Static<engine::SaveHealth>().refusal()) {
        throw engine::SaveError(refusal->fault, fmt::format("GameDB {}", refusal->reason));
    }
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

void GameDbInitializer::Update() {
    if (!_gameDB || !_gameDB->HasHeldWork()) {
        // Cleared while nothing waits, so the first try comes a full five seconds after a held
        // write is first seen: about 250 updates at 0.02 seconds each.
        _sinceLastTry = 0;
        return;
    }
    _sinceLastTry += engine::Time::unscaledDeltaTime();
    if (_sinceLastTry < kSecondsBetweenTries) return;
    _sinceLastTry = 0;
    _gameDB->WriteHeldWork();
}

void GameDbInitializer::OnApplicationPause(bool paused) {
    util::CoreLogger::LogDebug(kLoggerModule, fmt::format("OnApplicationPause {}", engine::BoolText(paused)));
    // Does not wait for the timer, since a paused app may be ended by the platform without another
    // update.
    if (paused && _gameDB) _gameDB->WriteHeldWork();
}

void GameDbInitializer::OnDestroy() {
    if (_gameDB) {
        // The last try has to come before `Terminate`; its answer changes nothing here.
        _gameDB->WriteHeldWork();
        _gameDB->Terminate();
    }
    Module::OnDestroy();
}

}  // namespace glitzway::data

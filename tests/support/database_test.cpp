/*
 * Runs the data layer's models on a real database file, inside the engine that the base fixture
 * keeps. `Boot` restarts that engine, writes the seed into a temporary package, opens the database
 * and binds the models anew; until it has run there is no binder to ask for one. `Sql` and
 * `LockDatabase` reach the live file through connections of their own, apart from `database`.
 */
#include "support/database_test.h"

#include "core/dispatch/routine_runner.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/clock/server_time.h"
#include "data/clock/ticker_service.h"
#include "data/database/schema.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/economy_commands.h"
#include "data/economy/inventory_state_model.h"
#include "data/events/event_config_model.h"
#include "data/events/event_state_model.h"
#include "data/match/match_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/profile/social_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/progress/rank_config_model.h"
#include "data/restrictions/restriction_verifier.h"
#include "data/settings/settings_state_model.h"

namespace glitzway::tests {
namespace {

using namespace data;

/// The game's own runner lives on the main context's object, which these tests do without.
class LoneRoutineRunner : public engine::Behaviour, public core::IRoutineRunner {
public:
    // The qualified name matters: a bare `StartCoroutine` would find this override again and
    // recurse without end.
    engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) override {
        return Behaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const engine::CoroutineHandle& routine) override { Behaviour::StopCoroutine(routine); }
};

template <class... Classes>
void BindSingletons(engine::InjectionBinder& binder) {
    (binder.Bind<Classes>().ToSingleton(), ...);
}

}  // namespace

// `project.json` must be copied before `settings` turns to the new folder, since the old path is
// the source. The base constructor has already begun an engine by now, so the new folder counts
// from the restart in `Boot`.
DatabaseTest::DatabaseTest() {
    std::filesystem::copy(settings.packageFolder / "project.json", _package.path());
    settings.packageFolder = _package.path();
}

DatabaseTest::~DatabaseTest() = default;

void DatabaseTest::Boot() {
    // The command binder was built on the injection binder, so it goes first.
    _commands.reset();
    _binder.reset();
    Restart();
    seed.WriteTo(seedFile());
    database = std::make_unique<GameDB>(options);
    database->InitDB();
    BindModels();
}

void DatabaseTest::BindModels() {
    _binder = std::make_unique<engine::InjectionBinder>();
    _commands = std::make_unique<engine::CommandBinder>(*_binder);
    binder().Bind<IGameDB>().ToValue(*database);
    binder().Bind<engine::Logger>().ToValue(engine::Console());
    // Spawned on the engine that is running now, which is why `Boot` restarts before it binds.
    binder().Bind<core::IRoutineRunner>().ToValue(*Spawn<LoneRoutineRunner>());

    BindSingletons<GeneralParameterConfigModel, IAPConfigModel, ItemConfigModel, ItemGroupConfigModel, RankConfigModel,
                   EventConfigModel, CurrencyStateModel, InventoryStateModel, ProgressStateModel, LevelStateModel,
                   SettingsStateModel, SocialStateModel, EventStateModel, MatchStateModel, RestrictionVerifier,
                   ServerTime, TickerService>(binder());
    BindSingletons<SyncConfigsSignal, SyncStatesSignal, SyncSharedStateSignal, CurrencyIncreasingSignal,
                   CurrencyDecreasingSignal, UpdateCurrencySignal, InsufficientCurrencySignal, RankUpSignal,
                   TopScoreSignal, FirstWinInLevelSignal, SocialProgressUpdatedSignal, SocialImageReadySignal,
                   MatchStartSignal, MatchEndSignal, MatchScoreUpdatedSignal, EventConcludedSignal,
                   RestrictionsNotMetSignal, TimerLoopCompleteSignal, core::GamePausedSignal, core::GameQuitSignal>(
        binder());
    commands().Bind<CollectGameElementsSignal>().To<CollectGameElementsCommand>();
}

std::vector<std::string> DatabaseTest::Sql(const std::string& statement) const {
    return Connection(liveFile(), Connection::Access::Write).QueryColumn(statement);
}

std::filesystem::path DatabaseTest::liveFile() const {
    return dataFolder / schema::kDatabaseFile;
}

// The same file name as the live file but under the package, so writing the seed leaves the
// player's save alone.
std::filesystem::path DatabaseTest::seedFile() const {
    return _package / "files" / schema::kDatabaseFile;
}

// The transaction is left open and lasts as long as its connection. Keep the answer in a variable:
// a discarded one gives up the lock at once.
std::unique_ptr<Connection> DatabaseTest::LockDatabase() const {
    auto holder = std::make_unique<Connection>(liveFile(), Connection::Access::Write);
    holder->Execute("BEGIN EXCLUSIVE");
    return holder;
}

}  // namespace glitzway::tests

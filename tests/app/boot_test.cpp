/*
 * Boots the whole game several times in one process and checks what each start leaves behind: the
 * active scene, the saved preferences, the bindings and the progress. A test calls Launch, which
 * quits any game still running, builds a new one and steps it out of the bootstrap scene, and then
 * looks services up through Fetch and FetchFromMain, which reach two different contexts. The data
 * folder lasts for the whole test, so a later launch finds what an earlier one saved, while the
 * log covers the latest launch alone.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "core/config/app_info.h"
#include "core/dispatch/routine_runner.h"
#include "core/kernel/game_application.h"
#include "core/pool/object_pool.h"
#include "data/clock/ticker_service.h"
#include "data/database/i_game_db.h"
#include "data/economy/currency_state_model.h"
#include "data/match/match_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "support/fetch.h"
#include "support/temp_folder.h"

namespace glitzway::tests {
namespace {

using namespace core;
using engine::Ref;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct TestAppInfo : NullAppInfoService {};

class Boot : public ::testing::Test {
protected:
    // A test may end with its game still running. Quitting here puts that last shutdown through
    // the same check for uncaught errors, while the log and the folder still exist.
    ~Boot() override { Quit(); }

    /// Starts the game anew on the same saves, and steps it until the opening scene is there.
    void Launch() {
        // The old game has to shut down fully before emplace, which would otherwise destroy it
        // without the engine's quit or the check for uncaught errors.
        Quit();
        game.emplace(app::Options{.engine = {.dataFolder = folder.path(),
                                             .development = true,
                                             .seed = 1,
                                             .virtualUtcStart = engine::DateTime(2026, 6, 15, 12)}});
        // Registered before Start, so that the rows of the Bindings config can name these types.
        // PlayerInfoService is given no interface, and a row that binds IAppInfo to it is refused.
        engine::Types().AddBindable<TestAppInfo, IAppInfo>();
        engine::Types().AddBindable<PlayerInfoService>();
        engine::Console().SetHandler([this](engine::LogLevel, std::string_view line) { (log += line) += '\n'; });
        log.clear();
        // Added anew at each launch, so the count also shows that old listeners are gone: one left
        // from the first launch would make the second add 2 and end at 3.
        GameApplication::InitDone() += [this] { ++initsDone; };
        game->Start();
        // The limit of 600 frames turns a start that never leaves the bootstrap scene into a
        // failed check of the scene's name instead of an endless loop.
        for (int frame = 0; frame < 600 && engine::Scenes::activeName() == "Bootstrap"; ++frame) game->engine().Step();
    }

    void Quit() {
        if (!game) return;
        game->engine().Quit();
        // Taken after the engine has quit, so that errors thrown during the shutdown count as well
        // as those from play.
        EXPECT_THAT(engine::Console().TakeUncaught(), IsEmpty());
        game.reset();
    }

    TempFolder folder;
    std::string log;
    int initsDone = 0;
    std::optional<app::Game> game;
};

TEST_F(Boot, ReachesTheOpeningSceneSeveralTimesInOneProcess) {
    for (int launch = 1; launch <= 3; ++launch) {
        Launch();
        ASSERT_EQ(engine::Scenes::activeName(), "MainMenu") << log;
        EXPECT_EQ(initsDone, launch);
        EXPECT_EQ(engine::Preferences::GetInt("TimesLaunched"), launch);
        EXPECT_TRUE(Fetch<GameStateModel>()->GameStarted());
        EXPECT_THAT(log, Not(HasSubstr("early access")));
        EXPECT_THAT(log, Not(HasSubstr("did not load binding")));
    }
}

TEST_F(Boot, LeavesTwoContextsThatShareAllButTheirStartAndEnd) {
    Launch();
    EXPECT_EQ(Fetch<IRoutineRunner>(), FetchFromMain<IRoutineRunner>());
    EXPECT_EQ(Fetch<ObjectPool>(), GameApplication::Instance()->GetComponent<ObjectPool>());
    EXPECT_NE(Fetch<StartSignal>(), FetchFromMain<StartSignal>());

    // A second start signal, sent in the main context alone, must not count as another launch.
    FetchFromMain<StartSignal>()->Dispatch();
    EXPECT_EQ(engine::Preferences::GetInt("TimesLaunched"), 1);
    Fetch<StartSceneSignal>()->Dispatch("Map");
    EXPECT_EQ(FetchFromMain<GameStateModel>()->CurrentSceneName(), "Map");

    std::string ended;
    Fetch<OnDestroySignal>()->AddListener([&] { ended += "game "; });
    FetchFromMain<OnDestroySignal>()->AddListener([&] { ended += "main "; });
    Quit();
    // Either context may end first, but each must end exactly once: a second signal would leave a
    // third word in the text.
    EXPECT_THAT(ended, ::testing::AnyOf("main game ", "game main "));
}

TEST_F(Boot, MakesTheBindingsOfTheDatabaseAndSkipsBadRecords) {
    Launch();
    // The rows take effect at the next launch. Of the four for the same interface only the third
    // is made, which also shows that the "Game." prefix on both names is accepted; each of the
    // others must leave a line in the log.
    ASSERT_TRUE(Fetch<data::IGameDB>()->SaveConfig("kesh_config", "Bindings", R"({"id": "Bindings", "bindings": [
        {"Bind": "IAppInfo", "To": "Nonsense", "Options": ["ToSingleton", "CrossContext"]},
        {"Bind": "IAppInfo", "To": "PlayerInfoService", "Options": ["ToSingleton", "CrossContext"]},
        {"Bind": "Game.IAppInfo", "To": "Game.TestAppInfo", "Options": ["ToSingleton", "CrossContext"]},
        {"Bind": "IAppInfo", "To": "NullAppInfoService", "Options": ["ToSingleton", "CrossContext"]}]})"));
    Launch();
    EXPECT_EQ(engine::Scenes::activeName(), "MainMenu");
    EXPECT_TRUE(Fetch<IAppInfo>().As<TestAppInfo>());
    for (std::string to : {"Nonsense", "PlayerInfoService", "NullAppInfoService"}) {
        EXPECT_THAT(log, HasSubstr("did not load binding: { Bind:IAppInfo, To:" + to));
    }

    // A row that cannot be read gives way to the one that the game shipped with.
    Fetch<data::IGameDB>()->SaveConfig("kesh_config", "Bindings", "not JSON");
    Launch();
    EXPECT_EQ(engine::Scenes::activeName(), "MainMenu");
    EXPECT_EQ(Fetch<IAppInfo>().As<engine::Object>()->typeName(), "AppInfoService");
}

template <class Base>
struct Probe : Base {
    explicit Probe(std::string& story) : story(story) {}
    // The view's own start signal tells which context it was given, since the two contexts hold
    // different ones.
    void AddListeners() override { story += this->startSignal == FetchFromMain<StartSignal>() ? "+main" : "+game"; }
    void RemoveListeners() override { story += "-"; }

    std::string& story;
};

TEST_F(Boot, LetsViewsRegisterOnceWithTheirOwnContextAndUnregisterWhenDestroyed) {
    Launch();
    std::string story;
    Ref<engine::GameObject> screen = engine::GameObject::Create("Screen");
    Ref<engine::GameObject> hidden = engine::GameObject::Create("Hidden", screen->transform());
    hidden->SetActive(false);
    screen->AddComponent<Probe<GameView>>(story);
    screen->AddComponent<Probe<MainView>>(story);
    hidden->AddComponent<Probe<GameView>>(story);
    game->engine().Step();
    engine::DestroyImmediate(screen);
    // Two registrations and two removals: the probe on the inactive object never registered, so it
    // adds neither a plus nor a minus.
    EXPECT_EQ(story, "+game+main--");
}

TEST_F(Boot, PlaysFromTheShippedSeedAndFindsItsSaveAtTheNextLaunch) {
    using namespace data;
    Launch();
    EXPECT_GT(Fetch<GeneralParameterConfigModel>()->GetInt("StarFameValue", 0), 0);
    EXPECT_FALSE(Fetch<TickerService>()->IsTimerRunning("any"));
    // A new player starts with no SOFT, so the balance at the next launch is exactly these 70.
    Fetch<CollectGameElementsSignal>()->Dispatch({GameElementData::CreateCurrency("SOFT", 70)});
    Fetch<MatchStateModel>()->StartMatchInLevel(1);
    Fetch<MatchStateModel>()->EndMatch(MatchStatus::Won);

    Launch();
    EXPECT_EQ(Fetch<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 70);
    EXPECT_EQ(Fetch<ProgressStateModel>()->GetMaxLevel(), 1);
}

}  // namespace
}  // namespace glitzway::tests

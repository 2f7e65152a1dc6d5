/*
 * Starts the application kernel in several ways and checks the order of its stages, its fallbacks,
 * its failures and its configuration. The fixture restarts the engine on an empty package,
 * registers the core types and declares a scene service with a fallback; a test then adds modules,
 * services or templates before the kernel wakes. Modules and services append to one shared story
 * string, so a single comparison checks both what ran and in which order. Opening the first scene
 * also waits for SetWiringServicesInitDone, which the tests call themselves.
 */
#include <gmock/gmock.h>

#include "core/config/framework_config.h"
#include "core/core_types.h"
#include "core/kernel/game_application.h"
#include "core/kernel/game_initializer.h"
#include "core/scripted_module.h"
#include "engine/base/statics.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "util/logging/core_logger.h"

namespace glitzway::tests {
namespace {

using namespace core;
using engine::Ref;

struct IScenes : virtual IService, ISceneSwitcher {};

struct FallbackScenes : NullService, IScenes {
    void SwitchScene(const std::string& newScene) override { switchedTo += newScene; }
    std::string switchedTo;
};

struct SlowScenes : MonoService, IScenes {
    explicit SlowScenes(std::string& story) : story(story) {}
    void SwitchScene(const std::string& newScene) override { story += ">" + newScene; }

    // Takes twice the 0.1 second timeout that the first test sets, and writes to the story only
    // when finished, so the story shows which modules waited for it.
    engine::Coroutine InitService(IServiceResolver&) override {
        co_yield engine::Seconds{0.2f};
        story += "(scenes)";
    }

    std::string& story;
};

struct PreInit : MonoService, IApplicationPreInit {
    explicit PreInit(bool succeeds) : succeeds(succeeds) {}
    // Reports within the call itself, so the first service has answered before the second is even
    // asked.
    void Init() override { Done(succeeds); }
    bool succeeds;
};

/// A kernel object that the test furnishes before it wakes, with a package that holds nothing.
class Kernel : public EngineTest {
protected:
    Kernel() {
        // Set before Restart, so that the restarted engine runs on the empty package; the objects
        // are created only after it.
        settings.packageFolder = dataFolder.path();
        Restart();
        RegisterCoreTypes(engine::Types());
        engine::Static<KernelServices>().DeclareWithFallback<IScenes, FallbackScenes>(
            KernelServices::Resolved::AfterEarlyModules);
        object = engine::GameObject::Create("Kernel");
        bootstrap = engine::GameObject::Create("Bootstrap");
    }

    static void DefineText(std::string_view path, std::string text) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = std::move(text);
        engine::Resources::Add(typeid(engine::TextAsset), path, asset);
    }

    Ref<engine::GameObject> object;
    Ref<engine::GameObject> bootstrap;
    std::string story;
};

TEST_F(Kernel, RunsItsStagesInOrderAndThenWaitsForTheInjectedServices) {
    // Added out of order on purpose: stage -5 runs before the services, 0 and 3 after them, and
    // the capitals show that modules start only when all have initialised.
    object->AddComponent<ScriptedModule<'c'>>(story, 3);
    object->AddComponent<ScriptedModule<'b'>>(story, 0);
    object->AddComponent<ScriptedModule<'a'>>(story, -5);
    object->AddComponent<SlowScenes>(story);
    Ref<GameApplication> kernel = object->AddComponent<GameApplication>();
    kernel->initTimeout = 0.1f;
    bootstrap->AddComponent<GameInitializer>();

    // Initialisation is already under way here, so this second attempt must end with a log line
    // and start nothing.
    RunToEnd(kernel->Init(false));
    EXPECT_EQ(Logged("attempt to initialize kernel while already doing so!"), 1);
    // Too early, and logged as such. The count is still 1 at the end because the later call comes
    // after the kernel is ready.
    GameApplication::Instance();
    Step(60);
    EXPECT_EQ(story, "a/(scenes)b/c/ABC");
    EXPECT_GT(Logged("timeout in creating GameApplication object"), 1);

    GameApplication::Instance()->SetWiringServicesInitDone(true);
    Step(3);
    // No scene was opened in the 60 frames before; the switch follows only once the injected
    // services are reported done.
    EXPECT_EQ(story, "a/(scenes)b/c/ABC>MainMenu");
    EXPECT_EQ(Logged("early access to application singleton"), 1);
}

TEST_F(Kernel, StartsInsideOneCallWhenAskedToAndFallsBackWhereItHasNoProvider) {
    DefineTemplate("LocalFramework/Norvik_Application", R"({"GameApplication": {"targetFrameRate": 30}})");
    // Fails the test if the event fires at all: a start inside one call does not announce itself
    // this way.
    GameApplication::InitDone() += [] { ADD_FAILURE(); };

    Ref<GameApplication> kernel = GameApplication::CreateInstanceSync();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(kernel->Service<IScenes>(), kernel->serviceResolver().Get<IScenes>());
    // No scene provider was added, so the declared fallback is served. A service with neither
    // provider nor fallback comes back empty, as the next line checks.
    EXPECT_TRUE(kernel->Service<FallbackScenes>());
    EXPECT_FALSE(kernel->Service<IConfigurationService>());
    LoadScene("Other", "{}");
    EXPECT_EQ(GameApplication::Instance(), kernel);
}

TEST_F(Kernel, DoesNotStartWhenOnePreInitServiceFailsThoughTheFirstReportedAtOnce) {
    bootstrap->AddComponent<PreInit>(true);
    bootstrap->AddComponent<PreInit>(false);
    bootstrap->AddComponent<GameInitializer>();
    Step(5);
    EXPECT_FALSE(GameApplication::Existing());
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(Logged("failed to start the application"), 1);
    EXPECT_EQ(Logged("Unable to load Norvik_Application.prefab"), 1);
}

TEST_F(Kernel, BehindASplashScreenOpensTheSceneOnlyWhenThatIsDone) {
    Ref<SplashQueue> splash = bootstrap->AddComponent<SplashQueue>();
    GameInitializer::OverrideOpeningScene("Lobby");
    bootstrap->AddComponent<GameInitializer>();
    Step(10);
    EXPECT_EQ(splash->Count(), 1);
    GameApplication::Instance()->SetWiringServicesInitDone(true);
    Step(3);
    // The kernel has taken its entry from the queue, yet the scene stays closed until Done is
    // called below.
    EXPECT_EQ(splash->Count(), 0);

    Ref<FallbackScenes> scenes = GameApplication::Instance()->Service<FallbackScenes>();
    EXPECT_EQ(scenes->switchedTo, "");
    splash->Done();
    EXPECT_EQ(scenes->switchedTo, "Lobby");
}

TEST_F(Kernel, TellsHowLongTheApplicationWasPaused) {
    float paused = 0;
    object->AddComponent<GameApplication>()->applicationEvents().Resumed += [&](float seconds) { paused = seconds; };
    // Lets the kernel finish starting before the pause. The skipped 90 seconds are then the only
    // time that passes while paused.
    Step(60);
    runningEngine->SetPaused(true);
    engine::Time::Skip(engine::TimeSpan::FromSeconds(90));
    runningEngine->SetPaused(false);
    EXPECT_NEAR(paused, 90, 0.01);
}

TEST_F(Kernel, MergesConfigurationByTopLevelKeyWithTheMostSpecificFolderWinning) {
    // Asking before any text exists must not leave the empty answer behind, since the same name is
    // looked up again below.
    EXPECT_TRUE(GetConfiguration("").IsNull());
    DefineText("Android/LocalFramework/Config/gameConfig", R"({"a": 1, "nested": {"x": 1}})");
    DefineText("IOS/Framework/Config/gameConfig", R"({"b": 9})");
    DefineText("Framework/Config/gameConfig", R"({"a": 2, "b": 2, "nested": {"y": 2}})");

    util::DataHandle config = GetConfiguration("");
    // Android's LocalFramework text beats the general one for a, and b falls through to 2 because
    // the IOS folder is ignored. The key nested is taken whole from the winner, so y is missing
    // rather than merged in.
    EXPECT_EQ(config["a"].As<int>(), 1);
    EXPECT_EQ(config["b"].As<int>(), 2);
    EXPECT_TRUE(config["nested"]["y"].IsNull());
    // An empty name stands for gameConfig, and both calls yield the same object.
    EXPECT_EQ(GetConfiguration("gameConfig").get(), config.get());
}

TEST_F(Kernel, SetsTheLoggersThresholdsFromItsConfiguration) {
    DefineText("Framework/Config/logger", R"({"Default": "Warning", "Tasks": "Debug", "New": "error"})");
    GameApplication::CreateInstanceSync();
    // SceneManager is not in the text and so takes the threshold of Default. The lower-case error
    // is understood as well, or New would have 500 too.
    for (auto [module, threshold] : {std::pair{"Default", 500}, {"SceneManager", 500}, {"Tasks", 300}, {"New", 100}}) {
        EXPECT_EQ(util::CoreLogger::GetThreshold(module), threshold) << module;
    }
}

}  // namespace
}  // namespace glitzway::tests

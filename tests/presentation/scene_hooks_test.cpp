#include "presentation/scenes/engine_scene_manager.h"
#include "presentation/scenes/scene_controller.h"
#include "presentation/scenes/scene_loader_task.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;

/// Starts on the scene "Red", with "Green" to go to.
class SceneHooks : public StageTest {
protected:
    SceneHooks() {
        for (auto [name, color] : {std::pair{"Red", "#FF0000"}, {"Green", "#00FF00"}}) {
            DefineScene(name, fmt::format(R"({{"{0}": {{"tag": "MainCamera", "SceneController": {{}},
                                              "Camera": {{"clear": "Color", "background": "{1}"}}}}}})",
                                          name, color));
        }
        engine::Scenes::Load("Red");
        Step(3);
    }

    static engine::Coroutine CountFrames(int& frames) {
        for (int i = 0; i < 3; ++i) {
            ++frames;
            co_yield engine::NextFrame{};
        }
    }
    /// Takes three frames, and counts them.
    core::ActionPtr ThreeFrames() {
        return core::EnumerableAction::Create([this] { return CountFrames(preloadFrames); });
    }

    int preloadFrames = 0;
};

TEST_F(SceneHooks, ThePlainManagerLoadsAfterItsPreloadActionsAndNeverReportsTheLoad) {
    for (bool async : {true, false}) {
        const std::string from = async ? "Red" : "Green", to = async ? "Green" : "Red";
        EngineSceneManager scenes;
        scenes.asyncLoading = async;
        std::string events;
        scenes.SceneRequested += [&](const std::string& name) { events += "requested " + name + ", "; };
        scenes.SceneLoadStarted += [&](const std::string& name) { events += "started " + name + ", "; };
        scenes.SceneLoaded += [&](const std::string& name) { events += "loaded " + name + ", "; };
        preloadFrames = 0;

        scenes.SwitchScene(to, {ThreeFrames(), ThreeFrames()});
        // Unless it loads asynchronously, the actions run through at once and their waits are not honoured.
        EXPECT_EQ(events, async ? "requested " + to + ", " : "requested Red, started Red, ") << async;
        EXPECT_EQ(preloadFrames, async ? 1 : 6) << async;
        EXPECT_EQ(scenes.PendingLoad(), std::nullopt);
        AwaitScene(to);
        Settle();
        EXPECT_EQ(preloadFrames, 6) << async;
        EXPECT_EQ(events, "requested " + to + ", started " + to + ", ") << async;
        EXPECT_FALSE(engine::GameObject::Find(from)) << async;
    }
}

TEST_F(SceneHooks, ThePlainManagersAdditiveLoadShowsTheSceneOnlyOnceItsTaskStarts) {
    EngineSceneManager scenes;
    core::TaskPtr loader = scenes.GetAdditiveLoader("Green", nullptr, {});
    EXPECT_EQ(loader->Name(), "load scene Green");
    Settle();
    EXPECT_FALSE(engine::GameObject::Find("Green"));

    std::optional<core::TaskEnding> ending;
    loader->Start([&](core::TaskEnding end) { ending = end; }, 10);
    driver().WaitUntil([&] { return ending.has_value(); }, "the additive load");
    EXPECT_EQ(*ending, core::TaskEnding::Done);
    Step(2);
    EXPECT_TRUE(engine::GameObject::Find("Green"));
    EXPECT_TRUE(engine::GameObject::Find("Red"));
}

TEST_F(SceneHooks, AnAdditiveLoadReplacesTheGivenObjectsBehindTheTransition) {
    auto scenes = Fetch<ISceneManager>().As<SceneManager>();
    auto fade = engine::Resources::LoadTemplate("Transitions/Fade")->GetComponent<SceneTransition>();
    auto loader =
        std::make_shared<AdditiveSceneLoaderTask>(*scenes, "Green", fade, Removals{engine::GameObject::Find("Red")});
    std::optional<core::TaskEnding> ending;
    loader->Start([&](core::TaskEnding end) { ending = end; });
    EXPECT_EQ(scenes->PendingLoad(), "Green");
    driver().WaitUntil([&] { return ending.has_value(); }, "the additive load");

    EXPECT_EQ(*ending, core::TaskEnding::Done);
    EXPECT_EQ(scenes->PendingLoad(), std::nullopt);
    Step(2);
    EXPECT_FALSE(engine::GameObject::Find("Red"));
    EXPECT_TRUE(engine::GameObject::Find("Green"));
    EXPECT_FALSE(engine::FindObjectOfType<SceneTransition>());
}

TEST_F(SceneHooks, OneSwitchTellsItsStagesInOrderAndEndsAnOutStageOfNoLengthInTheCall) {
    auto scenes = Fetch<ISceneManager>().As<SceneManager>();
    scenes->defaultSceneTransition =
        engine::Resources::LoadTemplate("Transitions/Crossfade")->GetComponent<SceneTransition>();
    std::string events;
    auto note = [&](std::string what) {
        return [&events, what](const std::string& name) { events += what + " " + name + ", "; };
    };
    scenes->SceneRequested += note("requested");
    scenes->TransitionOutStarted += note("out");
    scenes->TransitionOutEnded += note("out ended");
    scenes->TransitionInStarted += note("in");
    scenes->SceneLoaded += note("loaded");
    scenes->TransitionInEnded += note("in ended");

    scenes->SwitchScene("Green");
    EXPECT_EQ(events, "requested Green, out Red, out ended Red, ");
    AwaitScene("Green");
    EXPECT_EQ(events, "requested Green, out Red, out ended Red, in Green, loaded Green, in ended Green, ");
}

TEST_F(SceneHooks, APreloaderHoldsItsSceneUntilItHasItsResourcesAndThenServesThem) {
    DefineScene("Stocked", R"({"Stocked": {"SceneController": {},
        "children": {"Stock": {"AssetPreloader": {"resourceNames": ["Transitions/Fade", "Nowhere/Missing"]}}}}})");
    engine::Scenes::Load("Stocked");
    Step(1);
    auto controller = engine::GameObject::Find("Stocked")->GetComponent<SceneController>();
    EXPECT_FALSE(controller->ReadyToRun());
    EXPECT_FALSE(controller->GetResource<engine::GameObject>("Transitions/Fade"));
    Step(3);

    ASSERT_TRUE(controller->ReadyToRun());
    EXPECT_TRUE(controller->GetResource<engine::GameObject>("Transitions/Fade"));
    EXPECT_FALSE(controller->GetResource<engine::GameObject>("Nowhere/Missing"));
    // Only what it was asked to load.
    EXPECT_FALSE(controller->GetResource<engine::GameObject>("Transitions/Iris"));
}

}  // namespace
}  // namespace glitzway::tests

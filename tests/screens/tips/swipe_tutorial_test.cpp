#include "screens/tips/swipe_tutorial.h"

#include <gmock/gmock.h>

#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::CoreEventManager;
using runner::GameEventManager;
using runner::PlayerCommands;
using testing::ElementsAre;

class SwipeTutorial : public tests::GameTest {
protected:
    SwipeTutorial() {
        ComeBackWithACharacter();
        OpenLevel(1);
        Play("step 5");
        tutorial = engine::FindObjectOfType<TutorialUI>();
        GameEventManager::Events->showTip += {tutorial.get(), [this](const std::string& tip) { tips.push_back(tip); }};
        GameEventManager::Events->tutorialStart();
    }

    bool Shown(std::string_view part) const {
        return tutorial->transform().Find(part)->gameObject().activeInHierarchy();
    }
    void Ask(PlayerCommands command) { GameEventManager::Events->tutorialCommandFilter(command); }

    engine::Ref<TutorialUI> tutorial;
    std::vector<std::string> tips;
};

TEST_F(SwipeTutorial, EachStopAsksForItsMoveAndTheSecondTimeInOtherWords) {
    for (PlayerCommands command : {PlayerCommands::TURN_RIGHT, PlayerCommands::TURN_RIGHT, PlayerCommands::JUMP,
                                   PlayerCommands::JUMP, PlayerCommands::ROLL, PlayerCommands::TURN_LEFT})
        Ask(command);
    EXPECT_THAT(tips, ElementsAre("Swipe <color=#ed008cff>RIGHT</color> to get out of the way",
                                  "Swipe right to meet your <color=#ed008cff>FANS</color>!",
                                  "Swipe up to <color=#ed008cff>JUMP</color> over the barrier",
                                  "<color=#ed008cff>JUMP</color> again!",
                                  "Swipe down to <color=#ed008cff>ROLL</color> under the banner",
                                  "Swipe <color=#ed008cff>LEFT</color> to change lanes"));
    EXPECT_TRUE(Shown("Panel/Arrows/Left"));
    EXPECT_FALSE(Shown("Panel/Arrows/Down"));
}

TEST_F(SwipeTutorial, OnlyTheMoveAskedForOrLeavingTheStopClearsIt) {
    Ask(PlayerCommands::JUMP);
    CoreEventManager::Events->commandIssued(PlayerCommands::ROLL);
    EXPECT_TRUE(Shown("Panel/Arrows/Up"));
    CoreEventManager::Events->commandIssued(PlayerCommands::JUMP);
    EXPECT_FALSE(Shown("Panel/Arrows/Up"));
    EXPECT_FALSE(Shown("Panel/Hand/Finger"));

    Ask(PlayerCommands::ROLL);
    Ask(PlayerCommands::NONE);
    EXPECT_FALSE(Shown("Panel/Arrows/Down"));
    EXPECT_FALSE(Shown("Panel/Banner"));
}

TEST_F(SwipeTutorial, TheHandSwipesWhileTheGameStandsStill) {
    engine::Time::SetTimeScale(0);
    Ask(PlayerCommands::TURN_LEFT);
    engine::Transform& hand = *tutorial->transform().Find("Panel/Hand/Finger");
    const engine::Vec3 target = tutorial->transform().Find("Panel/Hand/LeftPos")->localPosition();
    EXPECT_EQ(hand.localPosition(), tutorial->transform().Find("Panel/Hand/RightPos")->localPosition());
    Play("step 30");
    EXPECT_NEAR(glm::length(hand.localPosition() - target), 3.4f - 1, 0.05f);
    Play("step 80");
    EXPECT_EQ(hand.localPosition(), target);
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace glitzway::screens

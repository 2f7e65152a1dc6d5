/*
 * Raises game events and checks which tip the view shows and which keys the player's state records
 * as displayed. Words sent with showTip are shown as they are and leave no record, while
 * requestTip sends a key that is recorded as soon as the tip is accepted, even if it has to wait.
 * A key still waiting when the run ends or is won is taken out of the record again. Enter comes
 * first in each test, because it opens the level and sets the view and the record that the
 * expectations read.
 */
#include "screens/tips/level_tips_view.h"

#include <gmock/gmock.h>

#include "data/economy/inventory_state_model.h"
#include "engine/ui/layout/rect_transform.h"
#include "runner/events/game_event_manager.h"
#include "runner/objective/objective.h"
#include "runner/progress/player_state_model.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::GameEventManager;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Fetch;

class LevelTips : public tests::GameTest {
protected:
    /// With the upgrades that the levels before it unlock, and any more given.
    void Enter(int level, std::initializer_list<std::string_view> upgrades = {}) {
        ComeBackWithACharacter();
        for (std::string_view upgrade : upgrades) {
            // Upgrades are given before the level opens, so the run starts with them owned and in
            // use.
            Fetch<data::InventoryStateModel>()->IncreaseQuantity(std::string(upgrade), 1);
            Fetch<data::InventoryStateModel>()->SetItemInUse(std::string(upgrade));
        }
        OpenLevel(level);
        Play("step 5");
        view = engine::FindObjectOfType<LevelTipsView>();
        shown = &Fetch<runner::PlayerStateModel>()->displayedTips();
        // This empties the model's own list, so the expectations count only the keys recorded
        // after the opening steps.
        shown->clear();
    }
    std::string Showing() const {
        // The label is read only while the view is showing, so an empty string means that no tip
        // is up.
        if (!view->isShowing()) return "";
        return std::string(view->transform().Find("Wrapper/Text")->gameObject().GetComponent<engine::Text>()->text());
    }

    engine::Ref<LevelTipsView> view;
    // Points into the player state model's list and so follows its changes without another fetch;
    // null until Enter runs.
    std::vector<std::string>* shown = nullptr;
};

TEST_F(LevelTips, KeyedTipsWaitTheirTurnOnceEachAndThoseLeftAtTheEndMayComeAgain) {
    Enter(4);
    ASSERT_TRUE(view->isSubscribed());
    GameEventManager& game = *GameEventManager::Events;
    // A text of nothing but white space is not shown.
    game.showTip(" \n");
    EXPECT_EQ(Showing(), "");
    game.showTip("Mind the bus");
    game.requestTip("COMMON");
    game.requestTip("COMMON");
    game.requestTip("NO_SUCH_TIP");
    game.requestTip("FAIL");
    EXPECT_EQ(Showing(), "Mind the bus");
    // The second COMMON and the unknown key add nothing, and both accepted keys are recorded while
    // the first tip is still up.
    EXPECT_THAT(*shown, ElementsAre("COMMON", "FAIL"));

    Play("step 185");
    EXPECT_THAT(Showing(), testing::HasSubstr("mystery box"));
    game.runEnd(runner::RunResult::LOSE);
    // COMMON was on screen and stays recorded; FAIL was still waiting, so its key is withdrawn and
    // its text does not follow later.
    EXPECT_THAT(*shown, ElementsAre("COMMON"));
    Play("step 185");
    EXPECT_EQ(Showing(), "");
}

TEST_F(LevelTips, ATipLeftWaitingWhenTheRunEndsIsNotSavedAsSeen) {
    Enter(4);
    GameEventManager& game = *GameEventManager::Events;
    game.showTip("Mind the bus");
    game.requestTip("COMMON");
    // The key is in the list at this point, so finding the list empty at the end shows that it was
    // removed, not that it was never added.
    ASSERT_THAT(*shown, ElementsAre("COMMON"));
    // The runner falls with no revive to offer, and the result is saved as it shows.
    game.endIdle();
    Play("step 30");
    driver().Restart();
    Play("wait-scene Map");
    // The model is fetched afresh, since shown was taken before the restart.
    EXPECT_THAT(Fetch<runner::PlayerStateModel>()->displayedTips(), IsEmpty()) << "it may come in a later run";
}

TEST_F(LevelTips, TheLastStarTakesTheTipDownForTheVictory) {
    Enter(4);
    GameEventManager& game = *GameEventManager::Events;
    game.showTip("Mind the bus");
    game.requestTip("COMMON");
    ASSERT_EQ(Showing(), "Mind the bus");
    game.objectiveStarReached(runner::Objective::kAllStars);
    EXPECT_EQ(Showing(), "");
    EXPECT_THAT(*shown, IsEmpty()) << "the tip that waited may come in a later run";
    Play("step 185");
    EXPECT_EQ(Showing(), "") << "nor does it come over the victory";
}

// Frame by frame, in, held and out again: the words never leave their banner to float on the street beside it.
TEST_F(LevelTips, TheWordsRideOnTheirBannerAsItComesAndGoes) {
    Enter(2);
    const auto at = [this](std::string_view path) {
        return engine::RectTransform::Of(view->transform().Find(path)->gameObject()).anchoredPosition();
    };
    // The offset between words and banner before anything moves; every later frame must keep it to
    // within 0.01.
    const engine::Vec2 rest = at("Wrapper/Text") - at("Wrapper/Banner");
    GameEventManager::Events->showTip("Swipe LEFT to change lanes");
    float travelled = 0;
    for (engine::Vec2 last = at("Wrapper/Banner"); view->isShowing(); Play("step 1")) {
        EXPECT_NEAR(glm::distance(at("Wrapper/Text") - at("Wrapper/Banner"), rest), 0, 0.01f);
        // Adds up the path frame by frame, so the way in and the way out both count. Without this
        // total, a banner that never moved would pass the offset check.
        travelled += glm::distance(at("Wrapper/Banner"), last);
        last = at("Wrapper/Banner");
    }
    EXPECT_GT(travelled, 1000) << "the banner came in and went out";
}

// Level 4 lays the bubble, and its player owns the magnet and the shoes but not the fame boost, which a later level
// unlocks: a tip of the fame boost waits, unrecorded, for a player who owns it.
TEST_F(LevelTips, TellOnlyOfPowerupsThatTheRunGivesOrThePlayerOwns) {
    Enter(4);
    GameEventManager& game = *GameEventManager::Events;
    game.requestTip("FAME4");
    // Plain words are held back too when they name a boost the player lacks, not just keyed tips.
    game.showTip("Grab the Fame boost!");
    EXPECT_EQ(Showing(), "");
    EXPECT_THAT(*shown, IsEmpty());
    game.requestTip("SHOES");
    game.requestTip("BUBBLE");
    EXPECT_THAT(Showing(), testing::HasSubstr("Jump higher"));
    // SHOES is on screen and BUBBLE waits behind it, yet both are already recorded.
    EXPECT_THAT(*shown, ElementsAre("SHOES", "BUBBLE"));
}

TEST_F(LevelTips, TellOfAPowerupThatThePlayerOwnsOnAnyLevel) {
    Enter(4, {"upgrade.fame.0"});
    GameEventManager::Events->requestTip("FAME4");
    EXPECT_EQ(Showing(), "The Fame boost doubles the fame you earn.");
}

TEST_F(LevelTips, TheFirstLevelsShowOnlyWhatIsSentToThem) {
    Enter(2);
    // Without a subscription the keyed request and the level trigger have no effect, while showTip
    // still reaches the view.
    EXPECT_FALSE(view->isSubscribed());
    GameEventManager::Events->requestTip("COMMON");
    GameEventManager::Events->levelTipTriggered(0);
    EXPECT_EQ(Showing(), "");
    GameEventManager::Events->showTip("Swipe up");
    EXPECT_EQ(Showing(), "Swipe up");
    EXPECT_THAT(*shown, IsEmpty());
}

}  // namespace
}  // namespace glitzway::screens

/*
 * Plays the start of the game with scripts of taps, steps and keys, and checks what the first
 * choice of a character leaves in the data models. A player without a character meets the screen
 * on the map by itself; the back-key test comes with a character and creates the screen by hand.
 * The scripts and the models work on the same running game, so a change made through a model shows
 * up in the next steps. How many steps are played before a tap matters, since the buttons refuse
 * early ones.
 */
#include <gmock/gmock.h>

#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/match_state_model.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_query.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/progress/player_state_model.h"
#include "screens/characters/initial_character_select.h"
#include "screens/popups/pop_up_manager.h"
#include "server/sync/model_sync_signals.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using tests::Fetch;

constexpr std::string_view kRexButton = "Canvas/Characters/BoyPanel/BTNBoy(Orange)";
constexpr std::string_view kStellaButton = "Canvas/Characters/GirlPanel/BTNGirl(Orange)";

class FirstChoiceTest : public tests::GameTest {
protected:
    bool ChoiceShown() { return Play("texts").find("Choose your star") != std::string::npos; }
    // The path starts below the screen's root object. Nothing is checked on the way, so the screen
    // has to exist when this is called.
    static engine::GameObject& Button(std::string_view path) {
        return engine::GameObject::Find("InitialCharacterSelect")->transform().Find(path)->gameObject();
    }
};

TEST_F(FirstChoiceTest, GrantsBothStarsAndAPurseAndGoesStraightIntoTheFirstLevel) {
    Play("wait-scene Map\nstep 10");
    ASSERT_TRUE(ChoiceShown());
    auto inventory = Fetch<data::InventoryStateModel>();
    // Kept so that the purse is measured as a difference, whatever the player starts with.
    const int coins = Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT");

    // The buttons wait a moment before they take a tap, and after the choice the other takes none: the drive tool
    // says so, and a press there changes nothing.
    const auto pressRefused = [this](std::string_view name, std::string_view button) {
        EXPECT_THAT([&] { Play(fmt::format("tap {}", name)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("takes no taps now")));
        const engine::Vec2 at = engine::ScreenRectOf(Button(button))->center();
        // A tap at a point goes past the refusal by name and presses the screen itself. The two
        // steps give a press that was wrongly taken time to show.
        Play(fmt::format("tap {} {}\nstep 2", at.x, at.y));
    };
    pressRefused("Rex", kRexButton);
    EXPECT_FALSE(inventory->HasItem("char.boy"));
    Play("step 60\ntap Rex");
    pressRefused("Stella", kStellaButton);
    Play("wait-scene Game");

    EXPECT_EQ(inventory->GetQuantity("char.boy"), 1);
    EXPECT_EQ(inventory->GetQuantity("char.girl"), 1);
    EXPECT_TRUE(inventory->ItemInUse("char.boy"));
    EXPECT_FALSE(inventory->ItemInUse("char.girl"));
    EXPECT_EQ(Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT"), coins + 1000);
    EXPECT_EQ(Fetch<runner::PlayerStateModel>()->lastStartedLevel(), 1);
    EXPECT_EQ(Fetch<data::MatchStateModel>()->GetLevel(), "1");
    EXPECT_FALSE(InitialCharacterSelect::CharSelectScreenObj);

    // The new start shows that the choice was stored, and not just remembered by the running game.
    driver().Restart();
    Play("wait-scene Map\nstep 30");
    EXPECT_FALSE(ChoiceShown());
}

TEST_F(FirstChoiceTest, ASyncThatBringsBackACharacterClosesItAndGrantsNothingMeanwhile) {
    Play("wait-scene Map\nstep 60");
    auto inventory = Fetch<data::InventoryStateModel>();
    Fetch<server::ModelSyncStartSignal>()->Dispatch();
    Play("tap Rex\nstep 2");
    EXPECT_FALSE(inventory->HasItem("char.boy"));

    // Plays the part of the sync: the character arrives between the start and the completed
    // signal.
    inventory->IncreaseQuantity("char.girl", 1);
    inventory->SetItemInUse("char.girl");
    // Read before the sync completes, because closing the choice lets the next pop-up out of the
    // queue.
    const int queued = Fetch<PopUpManager>()->waiting();
    ASSERT_GE(queued, 1);
    Fetch<server::ModelSyncCompletedSignal>()->Dispatch();
    Play("step 60");
    EXPECT_FALSE(ChoiceShown());
    EXPECT_EQ(Fetch<PopUpManager>()->waiting(), queued - 1) << "the map's next pop-up takes its turn";
    // The first line, "scene Map\n", is exactly ten characters long.
    EXPECT_EQ(Play("texts").substr(0, 10), "scene Map\n");
    EXPECT_TRUE(inventory->ItemInUse("char.girl"));
    EXPECT_FALSE(inventory->HasItem("char.boy"));
}

/// Stands for a handler of the map beneath, such as its offer to leave the game.
struct MapBeneath : engine::Object {
    bool OnBack() {
        ++presses;
        return false;
    }
    int presses = 0;
};

TEST_F(FirstChoiceTest, HoldsTheBackKeySoThatNothingHiddenBeneathItOpens) {
    ComeBackWithACharacter();
    Play("wait-scene Map\nstep 10");
    MapBeneath map;
    // Added before the choice exists, so that it lies beneath the screen created next.
    Fetch<presentation::BackButtonManager>()->AddBackButtonHandler({&map, &MapBeneath::OnBack});
    InitialCharacterSelect::CreateCharSelectScreen();
    Play("step 60\nkey back\nkey back\nstep 5");
    EXPECT_EQ(map.presses, 0);
    EXPECT_TRUE(ChoiceShown());

    Play("tap Rex\nwait-scene Game");
    EXPECT_TRUE(Fetch<data::InventoryStateModel>()->ItemInUse("char.boy"));
    // The handler holds the address of a local object, so it has to go before the test returns.
    Fetch<presentation::BackButtonManager>()->RemoveBackButtonHandler({&map, &MapBeneath::OnBack});
}

}  // namespace
}  // namespace glitzway::screens

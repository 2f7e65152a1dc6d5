/*
 * Plays whole reveals in a running game: gifts, mystery boxes, characters and power-ups, opened by
 * scripted taps and frame steps. Some tests create an UnlockScreen themselves, while others fill
 * the inventory or the config tables and let UnlockService queue the reveals. They then compare
 * the texts on screen with the balances and items that the player holds. Script timing matters,
 * because a reveal ignores taps that come too early, and a reveal left open would still be there
 * for the next one.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/catalog/item_config_model.h"
#include "data/database/unit_of_work.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/widgets/button.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/monetization_test.h"
#include "monetization/rewards/reward_item_config_model.h"
#include "runner/config/map_config_model.h"
#include "runner/objective/objective.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/format_utility.h"
#include "screens/unlocks/unlock_service.h"
#include "screens/unlocks/unlock_signals.h"
#include "screens/widgets/idle_breaker.h"

namespace glitzway::screens {
namespace {

using data::GameElementData;
using engine::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using tests::Fetch;

/// A box's reveal whose source has paid the prize once when it answers, as the opening command does.
Ref<UnlockScreen> RevealABoxOf(const GameElementData& prize) {
    Ref<UnlockScreen> screen = UnlockScreen::Create();
    // The source keeps its own copy of the prize, since it may be asked after this function has
    // returned.
    screen->UnlockMysteryBox([prize] {
        // The unit of work stays open across the payment and ends as the source returns.
        data::UnitOfWork work(*Fetch<data::CurrencyStateModel>());
        Fetch<data::CollectGameElementsSignal>()->Dispatch({prize});
        return std::optional(prize);
    });
    return screen;
}

/// The game at rest on the map, with the reveals that the queue plays counted.
class Reveals : public monetization::MonetizationTest {
protected:
    Reveals() {
        Start();
        Fetch<NoUnlocksOrFinishedAllUnlocks>()->AddListener({[this] { ++finished; }});
        Fetch<UnlockScreenCompletedSignal>()->AddListener({[this] { ++completed; }});
    }

    // Null when no reveal is on screen, which is what ends the loops that close one reveal after
    // another.
    static Ref<UnlockScreen> Shown() { return engine::FindObjectOfType<UnlockScreen>(); }
    static int Boxes(std::string_view id) { return Fetch<data::InventoryStateModel>()->GetQuantity(id); }

    /// The value of what a box or gift gave, in its own currency.
    static std::pair<std::string, int> Prize(const GameElementData& content) {
        // An item is worth what its catalogue row says, so prize.coins.500 counts as 500 in that
        // row's currency. The id must be in the catalogue, because the row is read without a
        // check.
        if (content.type != data::GameElementType::Item) return {content.key, content.value};
        const auto item = Fetch<data::ItemConfigModel>()->GetItem(content.key);
        return {item->itemTypeKey, item->quantity};
    }

    /// Opens the box that is on screen, and answers what it gave.
    GameElementData OpenShownBox() {
        // The first 30 frames let the box land, the tap in mid-screen opens it, and the next 200
        // let the reveal play out. The box must really give something, as value() throws on an
        // empty answer.
        Play("step 30\ntap 270 480\nstep 200");
        return Shown()->giftData().value();
    }

    /// Steps the reveal on screen frame by frame, and fails at each frame on which its name lies across a button.
    void ExpectTheNameToCrossNoButton(int frames, std::string_view reveal) {
        // The transform and the name are looked up once, so the reveal must stay on screen for all
        // the frames asked for.
        engine::Transform& screen = Shown()->transform();
        const engine::Ref<engine::Transform> name = screen.Find("Screen/Name");
        for (int frame = 1; frame <= frames; ++frame) {
            Play("step 1");
            const std::optional<engine::Rect> text = engine::ScreenRectOf(name->gameObject());
            // A name without a rectangle on this frame cannot cross anything. A caller should
            // therefore also check that the name did appear.
            if (!text) continue;
            for (const Ref<engine::Button>& button : screen.gameObject().GetComponentsInChildren<engine::Button>()) {
                const std::optional<engine::Rect> rect = engine::ScreenRectOf(button->gameObject());
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Touching edges count as apart: a text from x 100 to 200 does not cross a button
                // that starts at 200.
                if (!rect || rect->min().y >= text->max().y || text->min().y >= rect->max().y ||
                    rect->min().x >= text->max().x || text->min().x >= rect->max().x) {
                    continue;
                }
                ADD_FAILURE() << reveal << ": at frame " << frame << " its name lies across "
                              << button->gameObject().name();
            }
        }
    }

    // Counts the times the queue reported that nothing is left to reveal, so a run of three boxes
    // adds 1.
    int finished = 0;
    // Counts closed reveals, so the same run of three boxes adds 3. A box closed unopened counts
    // as well.
    int completed = 0;
};

TEST_F(Reveals, AGiftAsksForItsTapOnlyOnceItsBoxHasLandedButTakesItBefore) {
    const auto reveal = [] {
        UnlockScreen::Create()->UnlockGift([] { return std::optional(GameElementData::CreateCurrency("SOFT", 5000)); });
        return std::pair(Shown()->transform().Find("Screen/TapLabel"), Shown()->transform().Find("Screen/Gift"));
    };
    const auto [label, box] = reveal();
    // Guards the loop below, which would pass without checking anything if the label never came
    // up.
    bool asked = false;
    for (int frame = 1; frame <= 120; ++frame) {
        Play("step 1");
        if (!label->gameObject().activeInHierarchy()) continue;
        asked = true;
        // The box rests at a scale of 0.75, so any other scale while the label is up means that
        // the label came too soon.
        EXPECT_NEAR(box->localScale().x, 0.75f, 0.001f) << "at frame " << frame << " the box is still on its way";
    }
    EXPECT_TRUE(asked);
    // Closes the unopened gift, so that Shown() finds the second reveal and not this one.
    Play("key back\nstep 2");

    reveal();
    Play("step 30\ntap 270 480\nstep 200");
    EXPECT_EQ(Shown()->nameText(), "+5,000 coins") << "a tap after the first 0.3 s opens the box";
}

TEST_F(Reveals, ANameComesInBesideItsButtonsAndNeverAcrossThem) {
    // A power-up shows its name without a tap, so the frames are checked from the very start. The
    // gift further down must be opened first.
    UnlockScreen::Create()->UnlockPowerup("upgrade.magnet");
    ExpectTheNameToCrossNoButton(240, "a power-up");
    Play("key back\nstep 2");

    UnlockScreen::Create()->UnlockGift([] { return std::optional(GameElementData::CreateCurrency("SOFT", 5000)); });
    Play("step 30\ntap 270 480");
    ExpectTheNameToCrossNoButton(240, "a gift with a video to double it");
    // Proves that the tap opened the gift and that the frames above had a name to measure.
    EXPECT_EQ(Shown()->nameText(), "+5,000 coins");
}

TEST_F(Reveals, TheQueueRevealsNormalBoxesBeforePremiumOnesAndPaysEachOnce) {
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kNormalBox, 2);
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kPremiumBox, 1);
    // Both balances are read before the queue runs, since opening a box pays at once.
    const int softBefore = Balance("SOFT"), hardBefore = Balance("HARD");
    std::map<std::string, int> paid;
    std::vector<std::string> headlines;

    Fetch<UnlockService>()->UnlockItems();
    // Closing a reveal brings up the next one from the queue, so the loop ends when the queue is
    // empty.
    while (Ref<UnlockScreen> screen = Shown()) {
        headlines.push_back(screen->headlineText());
        auto [key, amount] = Prize(OpenShownBox());
        // The sums are kept by currency, so the test holds whichever prizes the boxes give. A
        // currency that no box gave reads as 0 below, and its balance must then be unchanged.
        paid[key] += amount;
        Play("key back\nstep 2");
    }

    EXPECT_THAT(headlines, ElementsAre("Gift!", "Gift!", "Rare mystery box!"));
    EXPECT_EQ(Balance("SOFT") - softBefore, paid["SOFT"]);
    EXPECT_EQ(Balance("HARD") - hardBefore, paid["HARD"]);
    EXPECT_EQ(Boxes(UnlockService::kNormalBox) + Boxes(UnlockService::kPremiumBox), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(completed, 3);
}

TEST_F(Reveals, ADoubledBoxPaysTwiceItsPrizeAndCountsUpToIt) {
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kNormalBox, 1);
    const int softBefore = Balance("SOFT"), hardBefore = Balance("HARD");
    Fetch<UnlockService>()->UnlockItems();
    auto [key, amount] = Prize(OpenShownBox());

    // The first tap starts the video, 240 frames let it run, and the second tap closes its card.
    // The last 60 frames let the amount count up to its doubled value.
    Play("tap Double it!\nstep 240\ntap Collect reward\nstep 60");
    // The box may hold either currency, so its key picks the balance to compare. A prize of 300
    // must raise it by 600: 300 on opening and 300 for the video.
    EXPECT_EQ(key == "SOFT" ? Balance("SOFT") - softBefore : Balance("HARD") - hardBefore, 2 * amount);
    // The trailing space ends the number: without it, a wanted +600 would also match +600,000.
    EXPECT_THAT(Shown()->nameText(), HasSubstr("+" + FormatUtility::GetCommaFormatedPrice(2 * amount) + " "));
    EXPECT_THAT(Log(), HasSubstr("\"rvDoubleReward\":true"));
}

TEST_F(Reveals, ADoubledBoxPaysTwiceWhateverKindOfPrizeItHolds) {
    struct Case {
        GameElementData prize;
        // A function and not a number, because the same stock is read before the reveal and after
        // the double.
        std::function<int()> held;
        int doubled;
    };
    // The rows cover both ways of paying a double: GiftContent::doublePaidByReveal is false for
    // plain currency, and true for a currency item and a progress value.
    const std::vector<Case> cases{
        {GameElementData::CreateCurrency("SOFT", 300), [] { return Balance("SOFT"); }, 600},
        {GameElementData::CreateItem("prize.coins.500", 500), [] { return Balance("SOFT"); }, 1000},
        {GameElementData::CreateState("TestTokens", 7),
         [] { return Fetch<data::ProgressStateModel>()->GetProgressValue("TestTokens"); }, 14}};
    for (const auto& [prize, held, doubled] : cases) {
        // Must be read before the reveal, whose source pays the first half when the box opens.
        const int before = held();
        RevealABoxOf(prize);
        Play("step 30\ntap 270 480\nstep 200\ntap Double it!\nstep 240\ntap Collect reward\nstep 60");
        EXPECT_EQ(held() - before, doubled) << prize.key;
        Play("key back\nstep 2");
    }
}

TEST_F(Reveals, ADoubledBoxCountsUpInTheFormOfItsFirstReveal) {
    const GameElementData prize = GameElementData::CreateCurrency("SOFT", 5000);
    Ref<UnlockScreen> screen = RevealABoxOf(prize);
    Play("step 30\ntap 270 480\nstep 200");
    EXPECT_EQ(screen->nameText(), "+5,000 coins");
    // The video's card closes on its button, and the count starts as the reveal comes back.
    Play("tap Double it!\nstep 240\ntap Collect reward");
    // Keeps each distinct text once, so its size tells how many steps of the count were seen.
    std::set<std::string> counted;
    for (int frame = 0; frame < 60; ++frame) {
        Play("step 1");
        counted.insert(screen->nameText());
    }
    // More than ten different texts show that the amount counted up and did not jump from 5,000 to
    // 10,000.
    EXPECT_GT(counted.size(), 10u);
    // Between 5,000 and 10,000 there are one or two digits before the comma, so a text such as
    // +7512 coins, without its comma, fails.
    for (const std::string& name : counted) EXPECT_THAT(name, MatchesRegex(R"(\+[0-9]{1,2},[0-9]{3} coins)")) << name;
    EXPECT_EQ(screen->nameText(), "+10,000 coins");
}

TEST_F(Reveals, ADoubledGiftPaysItsSecondHalfThroughTheVideo) {
    int claimed = 0;
    Ref<UnlockScreen> screen = UnlockScreen::Create();
    const int before = Balance("SOFT");
    screen->UnlockGift(
        [] {
            data::UnitOfWork work(*Fetch<data::CurrencyStateModel>());
            Fetch<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 250);
            return std::optional(GameElementData::CreateCurrency("SOFT", 250));
        },
        {[&claimed] { ++claimed; }});

    // The tap at frame 10 comes too early and is ignored, the one at frame 40 opens the gift, and
    // the one 200 frames later finds it already open. One payment of 250 and one claim show that
    // just the middle tap counted.
    Play("step 10\ntap 270 480\nstep 30\ntap 270 480\nstep 200\ntap 270 480\nstep 5");
    EXPECT_EQ(Balance("SOFT") - before, 250) << "a tap before the box had landed, or after it opened, did something";
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(screen->nameText(), "+250 coins");

    Play("tap Double it!\nstep 240\ntap Collect reward\nstep 60");
    // The source adds 250 whenever it is asked, so a total rise of 500 means that the double was
    // paid exactly once.
    EXPECT_EQ(Balance("SOFT") - before, 500);
    EXPECT_EQ(screen->nameText(), "+500 coins");
}

TEST_F(Reveals, ADoubledEdgarIsNamedInThePluralOfWhatItBecame) {
    Ref<UnlockScreen> screen = UnlockScreen::Create();
    screen->UnlockGift([] {
        data::UnitOfWork work(*Fetch<data::CurrencyStateModel>());
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 1);
        return std::optional(GameElementData::CreateCurrency("HARD", 1));
    });
    Play("step 30\ntap 270 480\nstep 200");
    // The noun follows the amount shown, so it has to change from singular to plural when the
    // count goes from 1 to 2.
    EXPECT_EQ(screen->nameText(), "+1 Edgar");
    Play("tap Double it!\nstep 240\ntap Collect reward\nstep 60");
    EXPECT_EQ(screen->nameText(), "+2 Edgars");
}

TEST_F(Reveals, AClosedRevealClosesOnceAndStaysActiveWhileTheNextOneLives) {
    // The box waits in the inventory while the character is revealed directly, so closing the
    // character has something to chain into.
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kNormalBox, 1);
    Ref<UnlockScreen> character = UnlockScreen::Create();
    character->UnlockCharacter("char.girl");
    EXPECT_TRUE(UnlockScreen::screenActive());
    EXPECT_EQ(character->headlineText(), "Character unlocked!");
    EXPECT_EQ(character->nameText(), "Stella");

    // This tap falls inside the time in which a character cannot be closed; the 60 frames after it
    // carry the reveal past that time.
    Play("step 60\ntap 270 480\nstep 2");
    EXPECT_TRUE(character) << "a tap in the first 1.6 s closed the character";
    Play("step 60");
    // Closed twice within one frame, before the object is gone. The second call must neither
    // report another completion nor start another reveal.
    character->OnButtonCloseUnlock();
    character->OnButtonCloseUnlock();
    EXPECT_EQ(completed, 1);
    Play("step 1");
    // The reference turns false once its object is destroyed, which happens a frame after the
    // close.
    EXPECT_FALSE(character);
    ASSERT_TRUE(Shown());
    // The flag is shared by all reveals, so the end of the old one must not clear it while the
    // next is up.
    EXPECT_TRUE(UnlockScreen::screenActive()) << "the box that the close chained into is still on screen";

    Play("key back\nstep 2");
    ASSERT_TRUE(Shown()) << "a box closed before it was opened is offered again";
    OpenShownBox();
    Play("key back\nstep 2");
    EXPECT_FALSE(UnlockScreen::screenActive());
    EXPECT_EQ(finished, 1);
    // One for the character, one for the box closed unopened, and one for the same box once
    // opened.
    EXPECT_EQ(completed, 3);
}

TEST_F(Reveals, ABoxThatCannotBeOpenedShowsItsButtonAndWaitsForTheNextVisit) {
    data::ItemConfigData broken = *Fetch<data::ItemConfigModel>()->GetItem(UnlockService::kNormalBox);
    // Only the type changes, so the inventory still holds the box and the queue still offers it,
    // but opening it yields no prize.
    broken.itemType = data::ItemType::Item;
    AddRow(broken);
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kNormalBox, 1);

    Fetch<UnlockService>()->UnlockItems();
    Play("step 30\ntap 270 480\nstep 200");
    EXPECT_FALSE(Shown()->giftData());
    EXPECT_THAT(Play("texts"), HasSubstr("Collect"));
    Play("tap Collect\nstep 2");
    // A box that the player closes unopened is offered again at once. One that failed to open must
    // not be, or the player could never leave the queue.
    EXPECT_FALSE(Shown()) << "the box was offered again at once";
    EXPECT_EQ(finished, 1);

    // Filling the queue anew is what brings the failed box back, as it never left the inventory.
    Fetch<UnlockService>()->InitPendingUnlockedPowerups();
    Fetch<UnlockService>()->UnlockItems();
    EXPECT_TRUE(Shown());
}

TEST_F(Reveals, ChainsAreOfferedOnceTheirLevelHasAStarNewestFirstAndAreGrantedInUse) {
    // Two levels with one star each, so that two chains come due together and their order can be
    // seen.
    for (int index : {1, 3}) {
        data::LevelStateData level;
        level.id = *Fetch<runner::MapConfigModel>()->GetLevelName(index);
        level.progress = {GameElementData::CreateState("OBJECTIVE_STARS", 1)};
        Fetch<data::LevelStateModel>()->SetLevel(level);
    }
    Fetch<UnlockService>()->InitPendingUnlockedPowerups();

    std::vector<std::string> names;
    Fetch<UnlockService>()->UnlockItems();
    while (Ref<UnlockScreen> screen = Shown()) {
        names.push_back(screen->nameText());
        Play("step 30\nkey back\nstep 2");
    }
    // The chain of the later level comes first.
    EXPECT_THAT(names, ElementsAre("Shoes", "Magnet"));
    // The first item of each chain is granted and put in use by the reveal alone, without a
    // purchase.
    EXPECT_TRUE(Fetch<data::InventoryStateModel>()->ItemInUse("upgrade.magnet.0"));
    EXPECT_TRUE(Fetch<data::InventoryStateModel>()->ItemInUse("upgrade.shoes.0"));

    Fetch<UnlockService>()->InitPendingUnlockedPowerups();
    EXPECT_TRUE(Fetch<UnlockService>()->unlockedPowerups().empty()) << "an owned chain came back";
}

TEST_F(Reveals, TheQueueWaitsForAShowingInterstitialAndRevealsOnce) {
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kNormalBox, 1);
    Fetch<monetization::RequestInterstitialSignal>()->Dispatch();
    ASSERT_TRUE(Fetch<runner::SignalBlackboardHax>()->IsAdShowing());
    // Repeated requests during the advert must not add up to several reveals once it ends.
    for (int call = 0; call < 3; ++call) Fetch<UnlockService>()->UnlockItems();
    Play("step 30");
    EXPECT_FALSE(Shown());

    // The back key closes the interstitial, and the queue then goes on without another call to
    // UnlockItems.
    Play("key back\nstep 30");
    ASSERT_FALSE(Fetch<runner::SignalBlackboardHax>()->IsAdShowing());
    // Counts all the screens, because Shown() answers with a single one and would hide a
    // duplicate.
    EXPECT_EQ(engine::FindObjectsOfType<UnlockScreen>().size(), 1u);
}

TEST_F(Reveals, EveryCharacterPowerUpAndCurrencyHasItsRevealObject) {
    const auto prefab = [](const std::string& name) {
        return engine::Resources::LoadTemplate("UnlockPrefabs/" + name);
    };
    for (const data::ItemConfigData& item : Fetch<data::ItemConfigModel>()->GetAllItems()) {
        if (item.category != "char") continue;
        const auto model = Fetch<data::ItemConfigModel>()->GetAsset(item.id, "gameModelPrefabPath");
        ASSERT_TRUE(model) << item.id;
        // A character's reveal object is named after its game model, not after its item id.
        const Ref<engine::GameObject> reveal = prefab(model->value + "_Unlock");
        ASSERT_TRUE(reveal) << item.id;
        // The reveal runs the first animated direct child, and its idle breaker shows off.
        const auto children = reveal->transform().children();
        const auto rig = std::ranges::find_if(children, [](engine::Transform* child) {
            return bool(child->gameObject().GetComponent<engine::Animator>());
        });
        ASSERT_NE(rig, children.end()) << item.id;
        EXPECT_TRUE((*rig)->gameObject().GetComponent<IdleBreaker>()) << item.id;
    }
    for (const data::ItemGroupConfigData& group : Fetch<data::ItemGroupConfigModel>()->GetAllGroups()) {
        if (group.type != data::ItemGroupConfigType::Upgrades) continue;
        EXPECT_TRUE(prefab(group.id + "_Unlock")) << group.id;
    }
    for (const auto& prize : Fetch<monetization::RewardItemConfigModel>()->GetAllConfigs()) {
        for (const GameElementData& element : prize.rewards) {
            // A progress value has a reveal object of its own, so TestTokens needs
            // TestTokens_Unlock. Currencies share the two objects checked at the end.
            if (element.type != data::GameElementType::State) continue;
            EXPECT_TRUE(prefab(element.key + "_Unlock")) << prize.id;
        }
    }
    for (const std::string name : {"RazezReward_Unlock", "GoldReward_Unlock"}) EXPECT_TRUE(prefab(name)) << name;
}

TEST_F(Reveals, EveryStarWhomACollectionEarnsCanBeCollected) {
    const auto boxes = Fetch<monetization::RewardItemConfigModel>()->GetAllConfigs();
    // True if some mystery box can give the key. Rewards from other sources do not count.
    const auto inABox = [&](const std::string& key) {
        return std::ranges::any_of(boxes, [&](const monetization::RewardItemConfigData& prize) {
            return prize.rewardConfigId.ends_with("MysteryBox") &&
                   std::ranges::any_of(prize.rewards, [&](const GameElementData& e) { return e.key == key; });
        });
    };
    int collected = 0;
    for (const data::ItemConfigData& item : Fetch<data::ItemConfigModel>()->GetAllItems()) {
        // A character without restrictions needs nothing collected.
        if (item.category != "char" || item.restrictions.empty()) continue;
        for (const GameElementData& restriction : item.restrictions) {
            // The star sold through the social network asks for the pass that a login grants.
            if (restriction.type == data::GameElementType::Item) {
                EXPECT_EQ(restriction.key, "social.login") << item.id;
                continue;
            }
            ASSERT_EQ(restriction.type, data::GameElementType::State) << item.id;
            // The runs count their stars; anything else must come out of a box.
            if (restriction.key != "OBJECTIVE_STARS") {
                EXPECT_TRUE(inABox(restriction.key)) << item.id;
            }
            // Counts restrictions, not characters: one character with two progress conditions adds
            // 2.
            ++collected;
        }
    }
    // Keeps the test from passing on a table in which no character asks for progress.
    EXPECT_GE(collected, 2);
}

TEST_F(Reveals, ACharacterIsGrantedAndRevealedOnceItsConditionsHoldAndTheOthersWait) {
    struct Pending {
        std::string id;
        data::GameElementData restriction;
    };
    // A price of 0 is met by any balance, while the other two are far above what a new player
    // holds. So just Viva is due.
    const std::vector<Pending> characters{{"char.viva", GameElementData::CreateCurrency("SOFT", 0)},
                                          {"char.dash", GameElementData::CreateCurrency("HARD", 100000)},
                                          {"char.roxy", GameElementData::CreateCurrency("SOFT", 100000000)}};
    // Characters of the shipped table whose conditions a new player does not meet wait in the queue as well.
    Fetch<UnlockService>()->InitPendingUnlockedPowerups();
    // The number already waiting is measured, not written down, so the test survives changes to
    // the shipped table.
    const size_t waiting = Fetch<UnlockService>()->unlockedItems().size();
    for (const auto& [id, restriction] : characters) {
        data::ItemConfigData item = *Fetch<data::ItemConfigModel>()->GetItem(id);
        item.restrictions = {restriction};
        AddRow(item);
    }
    Fetch<UnlockService>()->InitPendingUnlockedPowerups();

    // The queue was filled twice, yet earlier entries are not doubled: with 4 waiting before, it
    // must hold 7 and not 11.
    ASSERT_EQ(Fetch<UnlockService>()->unlockedItems().size(), waiting + 3);
    Fetch<UnlockService>()->UnlockItems();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->headlineText(), "Character unlocked!");
    EXPECT_EQ(Shown()->nameText(), "Viva");
    // The character is already owned while its reveal is still on screen, so closing the game here
    // would lose nothing.
    EXPECT_TRUE(Fetch<data::InventoryStateModel>()->HasItem("char.viva"));
    EXPECT_EQ(Fetch<UnlockService>()->unlockedItems().size(), waiting + 2);

    // Waits out the time in which a character cannot be closed before tapping its button.
    Play("step 120\ntap Awesome!\nstep 2");
    EXPECT_FALSE(Shown()) << "a character whose conditions fail was revealed";
    EXPECT_EQ(finished, 1);
    Fetch<UnlockService>()->InitPendingUnlockedPowerups();
    Fetch<UnlockService>()->UnlockItems();
    EXPECT_FALSE(Shown()) << "the character was revealed a second time";
    // The quantity would be 2 if filling the queue again had granted the character a second time.
    EXPECT_EQ(Fetch<data::InventoryStateModel>()->GetQuantity("char.viva"), 1);
}

TEST_F(Reveals, AGiftWithNothingToShowOffersOnlyTheConfirmButton) {
    struct Case {
        std::optional<GameElementData> content;
        std::string name;
    };
    // An item that is no currency shows a name but no amount, an unknown id shows no name, and a
    // source may answer with nothing at all. None of them has an amount to double.
    for (const auto& [content, name] :
         {Case{GameElementData::CreateItem("char.viva", 1), "Viva"},
          Case{GameElementData::CreateItem("no.such.item", 1), ""}, Case{std::nullopt, ""}}) {
        Ref<UnlockScreen> screen = UnlockScreen::Create();
        screen->UnlockGift([content] { return content; });
        Play("step 30\ntap 270 480\nstep 200");
        EXPECT_EQ(screen->nameText(), name);
        EXPECT_THAT(Play("texts"), Not(HasSubstr("Double it!"))) << name;
        Play("tap Collect\nstep 2");
        EXPECT_FALSE(Shown()) << name;
    }
}

TEST_F(Reveals, AChainIsOfferedGrantedOrPassedOverByItsRequirement) {
    // One star on the first level is what meets the requirement "1" below.
    data::LevelStateData first;
    first.id = *Fetch<runner::MapConfigModel>()->GetLevelName(1);
    first.progress = {GameElementData::CreateState("OBJECTIVE_STARS", 1)};
    Fetch<data::LevelStateModel>()->SetLevel(first);

    struct Case {
        std::optional<std::string> requirement;
        bool offered, granted;
    };
    // A requirement that is met offers the chain, and one that is not yet met leaves it out. Text
    // that is no whole number, such as "1x" or an empty one, does neither. A chain without any
    // requirement is granted at once and never offered.
    const std::vector<Case> cases{{"1", true, false},
                                  {"99", false, false},
                                  {"1x", false, false},
                                  {"", false, false},
                                  {std::nullopt, false, true}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        data::ItemGroupConfigData group = *Fetch<data::ItemGroupConfigModel>()->GetGroup("upgrade.shoes");
        group.id = "test.chain" + std::to_string(i);
        // Each chain gets an item of its own, so that granting one cannot make another look
        // granted.
        group.items = {"upgrade.shoes." + std::to_string(i)};
        // The copied group brings its own requirement. It has to go first, or the row without one
        // would still have it.
        std::erase_if(group.properties, [](const data::GenericPropertyData& p) { return p.id == "requirement"; });
        if (cases[i].requirement)
            group.properties.push_back({"requirement", data::PropertyType::Int, *cases[i].requirement});
        AddRow(group);
    }
    Fetch<UnlockService>()->InitPendingUnlockedPowerups();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string id = "test.chain" + std::to_string(i);
        const std::string label = cases[i].requirement.value_or("none");
        // The count is compared with a bool, so true stands for exactly 1, and a chain offered
        // twice fails too.
        EXPECT_EQ(std::ranges::count(Fetch<UnlockService>()->unlockedPowerups(), id, &data::ItemGroupConfigData::id),
                  cases[i].offered)
            << label;
        EXPECT_EQ(Fetch<data::InventoryStateModel>()->ItemInUse("upgrade.shoes." + std::to_string(i)), cases[i].granted)
            << label;
    }
}

TEST_F(Reveals, AnOpenedGiftNamesItsContentInItsOwnWords) {
    struct Case {
        GameElementData content;
        std::string name;
    };
    // The rows cover the singular, the plural, the comma from 1,000 on, and items that are named
    // by the currency they hold and not by their own name.
    for (const auto& [content, name] : {Case{GameElementData::CreateCurrency("SOFT", 1), "+1 coin"},
                                        Case{GameElementData::CreateCurrency("HARD", 1), "+1 Edgar"},
                                        Case{GameElementData::CreateCurrency("HARD", 1500), "+1,500 Edgars"},
                                        Case{GameElementData::CreateItem("prize.coins.2500", 2500), "+2,500 coins"},
                                        Case{GameElementData::CreateItem("prize.edgars.3", 3), "+3 Edgars"}}) {
        Ref<UnlockScreen> screen = UnlockScreen::Create();
        screen->UnlockGift([content] { return std::optional(content); });
        Play("step 30\ntap 270 480\nstep 200");
        EXPECT_EQ(screen->nameText(), name);
        Play("key back\nstep 2");
    }
}

}  // namespace
}  // namespace glitzway::screens

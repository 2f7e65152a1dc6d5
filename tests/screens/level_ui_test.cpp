/*
 * Opens levels in the running game and checks what the screens of a run show, from pause and
 * revive offer to victory and result. Enter brings a level under way and records the run ends and
 * revives that are reported. The tests then mostly raise the game's events themselves instead of
 * playing for them, step some frames so that the screens can follow, and read states, texts,
 * rectangles or drawn pixels. Runtime, player, events and time scale are shared by everything in
 * the process, so a test of several runs returns to the map before it enters the next one.
 */
#include "screens/hud/level_ui.h"

#include <algorithm>
#include <regex>

#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/ui_query.h"
#include "monetization/adverts/advert_signals.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/progress/player_state_model.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/pickup.h"
#include "screens/fame/fame_bar.h"
#include "screens/fame/fame_level_up_screen.h"
#include "screens/hud/objective_progress_bar.h"
#include "screens/hud/revive_screen.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/run_end/run_end_screen.h"
#include "screens/unlocks/unlock_service.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using namespace runner;
using tests::Fetch;
using enum HudState;

/// The gold of the portrait's frame, which shows through wherever its picture is empty.
constexpr engine::Color kCardGold{1, 0.776f, 0.161f};
// The greatest distance, over all four colour components together, at which two colours still
// count as the same.
constexpr float kSameColour = 0.08f;

/// Of the middle of a rectangle, where a picture is drawn and the frame around it is not.
template <typename Counts>
float ShareOfMiddle(const engine::Rect& rect, Counts counts) {
    int counted = 0, all = 0;
    // A fifth is cut from each side: of a picture 100 wide, the columns from 20 up to 80 are
    // looked at. That leaves 36 percent of the area.
    const engine::Vec2 from = rect.min() + rect.size * 0.2f, to = rect.max() - rect.size * 0.2f;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x, ++all) counted += counts(x, y);
    }
    // A rectangle too small to hold a pixel gives 0 instead of a division by zero.
    return all ? static_cast<float>(counted) / static_cast<float>(all) : 0;
}

float ShareOfCardGold(const engine::Bitmap& frame, const engine::Rect& rect) {
    return ShareOfMiddle(rect, [&](int x, int y) {
        return glm::distance(frame.At(x, y).ToColor().ToVec4(), kCardGold.ToVec4()) < kSameColour;
    });
}

// The limit itself counts as changed here, whereas the gold has to lie strictly below it. Both
// frames need the same size, since one position is read from each.
float ShareChanged(const engine::Bitmap& before, const engine::Bitmap& after, const engine::Rect& rect) {
    return ShareOfMiddle(rect, [&](int x, int y) {
        return glm::distance(before.At(x, y).ToColor().ToVec4(), after.At(x, y).ToColor().ToVec4()) >= kSameColour;
    });
}

/// The amounts of four digits or more that the screen's texts write without grouping them by thousands.
std::vector<std::string> UngroupedAmounts(const std::string& texts) {
    // The first group makes sure that a number is met at its start: "1,234" has no run of four
    // digits, and the decimals of "0.12345" follow a point. "12345" is found, and the second group
    // holds it without the character before it.
    static const std::regex kUngrouped(R"((^|[^0-9,.])([0-9]{4,}))");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(texts.begin(), texts.end(), kUngrouped); match != std::sregex_iterator();
         ++match)
        found.push_back((*match)[2]);
    return found;
}

class LevelUITest : public tests::GameTest {
protected:
    /// A level whose objective banner goes by itself, with the run under way.
    void Enter(int level = 4) {
        // The character comes first, so that the first choice does not stand in the way of the
        // level.
        ComeBackWithACharacter();
        OpenLevel(level);
        Play("step 90");
        // Added once the level is open, because both handlers are registered under its runtime.
        // The records are not cleared here, so a test that enters several times clears levelEnds
        // itself.
        GameEventManager::Events->levelEnd +=
            {GameRuntime::Runtime.get(), [this](RunResult result) { levelEnds.push_back(result); }};
        GameEventManager::Events->playerRevive +=
            {GameRuntime::Runtime.get(), [this](PlayerController&) { ++revives; }};
    }

    static LevelUI& hud() { return *LevelUI::instance(); }
    // Looks at the parents too, so an active object in a hidden panel does not count as shown.
    static bool Shown(std::string_view path) { return hud().transform().Find(path)->gameObject().activeInHierarchy(); }

    /// Two stumbles in a row are a catch.
    static void GetCaught() {
        // Goes by the player's state and not by a number of stumbles. The state has to change
        // within the event itself, since no frame is stepped here.
        while (!PlayerController::player->playerHasState(PlayerState::DEAD))
            CoreEventManager::Events->playerStagger(nullptr);
    }

    std::vector<RunResult> levelEnds;
    int revives = 0;
};

TEST_F(LevelUITest, TheCountDownAfterAPauseShowsThreeDigitsInRealTime) {
    Enter();
    int ticks = 0;
    // Adds 1 for a sound of the count-down and 0 for others.
    const auto listener = engine::AudioManager::soundPlayed().Add(
        [&ticks](engine::AudioManager::PlayedSound sound) { ticks += sound.name == "pause_countdown"; });
    Play("tap PauseButton\nstep 10");
    EXPECT_EQ(hud().state(), PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // At sixty steps a second, 90 steps are 1.5 seconds, just short of the end of the digits, and
    // five more make 1.58, just past it. The time scale is 0 all the while, so a count in game
    // time would never end.
    Play("tap Resume\nstep 90");
    EXPECT_EQ(hud().state(), COUNT) << "the digits take 1.55 seconds, whatever the time scale";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Play("step 5");
    EXPECT_EQ(hud().state(), RUN);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ticks, 3);
    // The listener refers to a local counter, so it must not outlive the test.
    engine::AudioManager::soundPlayed().Remove(listener);
}

TEST_F(LevelUITest, ASecondLockKeepsTheTimeToGoBackTo) {
    Enter();
    // Half speed tells a time that was given back from one that was merely set to 1.
    engine::Time::SetTimeScale(0.5f);
    hud().ScreenLock(true);
    // By now the time scale is 0. If this lock noted it again, unlocking would go back to 0 and
    // the run would stand still.
    hud().ScreenLock(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    hud().ScreenUnlock();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(hud().isLocked());

    // A lock over a stopped run that a new state takes down leaves nothing behind for the next one.
    engine::Time::SetTimeScale(0);
    hud().ScreenLock(true);
    hud().SetState(RUN);
    EXPECT_FALSE(hud().isLocked());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // A fresh lock notes the running time. Were the 0 of the lock before it still kept, the unlock
    // would stop the run again.
    hud().ScreenLock(true);
    hud().ScreenUnlock();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelUITest, AVideoThatEndsAfterTheOfferRevivesNothing) {
    Enter();
    GetCaught();
    Play("wait-text Keep rolling?\nstep 20");
    // Asks for the video, which locks the screen until its result comes.
    hud().ButtonReviveVideoReward();
    EXPECT_TRUE(hud().isLocked());
    hud().reviveScreen().SkipRevive();
    Play("step 2");
    ASSERT_EQ(hud().state(), RUN_OVER);
    EXPECT_FALSE(hud().isLocked()) << "the run's end lets go of the lock";
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // The result comes in when the run is already over, so neither the count of revives nor the
    // state may move.
    Fetch<monetization::RewardedAdResultSignal>()->Dispatch(true, data::GameElementData::CreateCurrency("Gold", 1));
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(hud().state(), RUN_OVER);
}

/// Ends the attempt as a fall with no revive to offer ends it, or as a revive offer that runs out.
class EndOfARun : public LevelUITest, public testing::WithParamInterface<bool> {};

TEST_P(EndOfARun, CallsTheRunWonByOneStar) {
    // Both ways have to end with the same verdict, for it depends on the stars and not on how the
    // run stopped.
    const bool offerRunsOut = GetParam();
    // The level's first star takes eight rolls under obstacles. A won run is played last, since the map then asks
    // for a rating.
    for (auto [rolls, result] : {std::pair{0, RunResult::LOSE}, std::pair{8, RunResult::WIN}}) {
        levelEnds.clear();
        Enter();
        // The event wants a collider, and whichever is found first will do, since the rolls are
        // only reported and not played.
        engine::Collider& obstacle = *engine::FindObjectOfType<engine::Collider>();
        for (int roll = 0; roll < rolls; ++roll) CoreEventManager::Events->obstacleRollAvoided(obstacle);
        if (offerRunsOut) {
            GetCaught();
            Play("wait-text Keep rolling?");
            hud().reviveScreen().SkipRevive();
        } else {
            // Ends the attempt at once, without an offer in between.
            GameEventManager::Events->endIdle();
        }
        Play("step 2");
        // Comparing the whole list also shows that the end was reported once and not a second
        // time.
        EXPECT_EQ(levelEnds, std::vector{result}) << rolls << " rolls";
        EXPECT_EQ(hud().state(), RUN_OVER);
        if (result == RunResult::LOSE) Play("tap Leave\nwait-scene Map");
    }
}

// Gives the two values readable names, such as "TheFallEnds" for false, in place of an index.
INSTANTIATE_TEST_SUITE_P(Ways, EndOfARun, testing::Bool(),
                         [](const auto& way) { return way.param ? "TheReviveOfferRunsOut" : "TheFallEnds"; });

TEST_F(LevelUITest, APowerUpObjectiveAsksForItsFirstPickUpOnce) {
    // The seventh level counts magnets, and its first star takes one.
    Enter(7);
    // The line break in the expected text pins the end of the sentence, so nothing may follow
    // "once".
    EXPECT_THAT(Play("texts"), testing::HasSubstr("Grab the Magnet once\n"));
}

TEST_F(LevelUITest, APauseAndItsCountDownAskForTheAmountThatTheBarCountsTowards) {
    // The seventh level's stars take one, two and three magnets.
    Enter(7);
    // The indent and the line break hold the text at both ends, so only a whole line of the
    // listing matches.
    const auto line = [](const std::string& text) { return testing::HasSubstr("  " + text + "\n"); };
    struct Step {
        std::string progress, sentence;
    };
    // Each round ends with one magnet, which leads to the next row: after the first, the star at
    // one is reached and the bar reads "1 / 2". The third magnet takes the last star, so no fourth
    // round could follow.
    for (const auto& [progress, sentence] : {Step{"0 / 1", "Grab the Magnet once"},
                                             {"1 / 2", "Grab the Magnet 2 times"},
                                             {"2 / 3", "Grab the Magnet 3 times"}}) {
        ASSERT_EQ(hud().state(), RUN) << progress;
        EXPECT_THAT(Play("texts"), line(progress));
        Play("tap PauseButton\nstep 5");
        ASSERT_EQ(hud().state(), PAUSE) << progress;
        EXPECT_THAT(Play("texts"), line(sentence)) << progress;
        Play("tap Resume\nstep 30");
        ASSERT_EQ(hud().state(), COUNT) << progress;
        EXPECT_THAT(Play("texts"), line(sentence)) << progress << " in the count-down";
        // Together with the 30 steps before, these make two seconds, enough for the 1.55 of the
        // digits. The magnet is thus picked up in a run that is going again.
        Play("step 90");
        CoreEventManager::Events->powerupCollected(PowerupType::MAGNET);
        Play("step 5");
    }
}

/// A level whose objective is about a power-up, and the picture that the objective bar shows for it.
struct PowerupObjective {
    int level;
    // The path under which the picture is loaded from the resources.
    std::string_view icon;
};
class PowerupObjectiveIcon : public LevelUITest, public testing::WithParamInterface<PowerupObjective> {};

TEST_P(PowerupObjectiveIcon, IsThePowerUpsOwn) {
    Enter(GetParam().level);
    const auto expected = engine::Resources::Load<engine::Sprite>(GetParam().icon);
    // Without this, a picture that failed to load would equal an icon that was never set.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(engine::FindObjectOfType<ObjectiveProgressBar>()->bannerObjectiveIcon()->sprite(), expected);
}

// The seventh level counts magnets, the thirty-second the coins that the shoes' jumps take.
INSTANTIATE_TEST_SUITE_P(Levels, PowerupObjectiveIcon,
                         testing::Values(PowerupObjective{7, "Icons/Magnet"}, PowerupObjective{32, "Icons/Shoes"}),
                         [](const auto& objective) { return "Level" + std::to_string(objective.param.level); });

TEST_F(LevelUITest, TheRunsScreensGroupEveryAmountByThousands) {
    Enter();
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 2500);
    // With the time stopped, the score moves only by the distance reported below.
    engine::Time::SetTimeScale(0);
    while (GameRuntime::Runtime->Score() < 19047) CoreEventManager::Events->distanceRan(1);
    // The event passes on a pick-up as well as an amount. A bare one serves, as only the amount of
    // 1,234 matters here.
    Currency coin;
    CoreEventManager::Events->softCurrencyCollected(coin, 1234);
    Play("step 2");
    const std::string running = Play("texts");
    EXPECT_THAT(running, testing::HasSubstr("\n  1,234\n"));
    // One unit of distance may be worth several points, so the loop can end a little above 19,047
    // and the last three digits are left open.
    EXPECT_THAT(running, testing::ContainsRegex("\n  19,[0-9]{3}\n"));
    EXPECT_THAT(UngroupedAmounts(running), testing::IsEmpty()) << running;

    // The catch and the offer after it need time to run.
    engine::Time::SetTimeScale(1);
    GetCaught();
    Play("wait-text Keep rolling?\nstep 20");
    const std::string offer = Play("texts");
    EXPECT_THAT(offer, testing::HasSubstr("2,500"));
    EXPECT_THAT(UngroupedAmounts(offer), testing::IsEmpty()) << offer;

    // The result counts its score and coins up, and each step of the count is grouped as its end is.
    hud().reviveScreen().SkipRevive();
    // Twelve looks, 15 steps apart, cover three seconds at sixty steps a second, so the amounts
    // are read on their way up and not only at the end.
    for (int look = 0; look < 12; ++look) {
        const std::string result = Play("step 15\ntexts");
        EXPECT_THAT(UngroupedAmounts(result), testing::IsEmpty()) << result;
    }
}

TEST_F(LevelUITest, AWinIsOnTheDiskWhileItsResultShows) {
    Enter();
    const auto won = [] {
        // Loads the levels from the database and does not ask the level model, which would know of
        // the win even if it had not been written.
        const std::vector<data::LevelStateData> levels =
            *Fetch<data::IGameDB>()->LoadSharedState<data::LevelStateData>();
        return std::ranges::count(levels, data::MatchStatus::Won, &data::LevelStateData::status);
    };
    // A difference is compared, so wins stored earlier do not matter.
    const auto before = won();
    GameRuntime::Runtime->end().End(RunResult::WIN);
    Play("step 30");
    ASSERT_EQ(hud().state(), RUN_OVER);
    EXPECT_EQ(won(), before + 1) << "a kill now must not lose the win that the screen shows";
}

TEST_F(LevelUITest, TheResultCallsANewBestOnlyAWholeScoreAboveTheBest) {
    constexpr int kBest = 5357;
    // The first round only equals the best of 5357 and must not be called new; the second, at
    // 5358, must.
    for (const int whole : {kBest, kBest + 1}) {
        ComeBackWithACharacter();
        // Set before the level opens, so that the run starts with this best already known.
        Fetch<data::LevelStateModel>()->SetLevel({.id = "4", .score = kBest, .status = data::MatchStatus::Won});
        OpenLevel(4);
        Play("step 90");
        engine::Time::SetTimeScale(0);
        // Score by small distances, so that the run's score lands on the whole number with a fraction over it.
        while (GameRuntime::Runtime->Score() < whole - 20) CoreEventManager::Events->distanceRan(1);
        while (GameRuntime::Runtime->Score() < whole) CoreEventManager::Events->distanceRan(0.013f);
        // Steps of a whole unit could jump over the target, so the last twenty points are made in
        // steps of 0.013. A run that ended at 5359 would no longer test the border.
        ASSERT_EQ(GameRuntime::Runtime->Score(), whole);
        GameRuntime::Runtime->end().End(RunResult::LOSE);
        Play("step 90");
        EXPECT_EQ(Shown("RunEnd/Panel/Best"), whole > kBest) << whole;
        // The fame that such a score brings may come up first.
        engine::Time::SetTimeScale(1);
        // A fame level-up takes a key press of its own, so it may need more than one to reach the
        // map. The limit of five keeps a screen that does not close from hanging the test.
        for (int back = 0; engine::Scenes::activeName() != "Map" && back < 5; ++back) Play("key back\nstep 90");
    }
}

TEST_F(LevelUITest, LeavingAFinishedRunKeepsItsResult) {
    struct Case {
        RunResult result;
        std::string_view leave;
    };
    // A win and a loss are each left by the key and by the button, as either way out could report
    // the run a second time.
    for (auto [result, leave] : {Case{RunResult::LOSE, "key back"}, Case{RunResult::LOSE, "tap Leave"},
                                 Case{RunResult::WIN, "key back"}, Case{RunResult::WIN, "tap Leave"}}) {
        levelEnds.clear();
        Enter();
        GameRuntime::Runtime->end().End(result);
        Play(fmt::format("step 30\n{}\nstep 2", leave));
        // One entry means that the run's end reported its result and that leaving added neither a
        // second one nor another verdict.
        EXPECT_EQ(levelEnds, std::vector{result}) << leave;
        Play("wait-scene Map");
    }
}

TEST_F(LevelUITest, AResultLeftBeforeItsFameLevelUpCameShowsItFirst) {
    struct Case {
        RunResult result;
        std::string_view leave;
    };
    for (auto [result, leave] : {Case{RunResult::WIN, "key back"}, Case{RunResult::LOSE, "key back"},
                                 Case{RunResult::LOSE, "tap Try again"}, Case{RunResult::WIN, "tap Continue"},
                                 Case{RunResult::WIN, "tap Leave"}, Case{RunResult::LOSE, "tap Leave"}}) {
        levelEnds.clear();
        Enter();
        // Given before the run ends, so the result has a level-up to show. The script then leaves
        // after only 30 steps, before that screen has come by itself.
        Fetch<PlayerStateModel>()->IncreaseFamePoints(200'000);
        GameRuntime::Runtime->end().End(result);
        Play(fmt::format("step 30\n{}\nstep 2", leave));
        EXPECT_TRUE(FameLevelUpScreen::screenActive) << leave;
        // The first attempt to leave is held back: it brings up the level-up, and the result stays
        // beneath it.
        EXPECT_EQ(hud().state(), RUN_OVER) << leave;
        EXPECT_EQ(levelEnds, std::vector{result}) << leave << ": stored as it showed";
        // This press closes the level-up alone. The result is still there to be left by its own
        // button afterwards.
        Play("key back\nstep 2");
        EXPECT_FALSE(FameLevelUpScreen::screenActive) << leave;
        Play("tap Leave\nwait-scene Map");
        EXPECT_EQ(levelEnds, std::vector{result}) << leave << ": and only then";
    }
}

TEST_F(LevelUITest, TheResultShowsTheStarPosingForItsOwnCameraInItsPortrait) {
    for (const RunResult result : {RunResult::WIN, RunResult::LOSE}) {
        Enter();
        GameRuntime::Runtime->end().End(result);
        Play("step 30");
        const auto camera = hud().transform().Find("RunEnd/PlayerCamera")->gameObject().GetComponent<engine::Camera>();
        const auto portrait =
            hud().transform().Find("RunEnd/Panel/Portrait/Picture")->gameObject().GetComponent<engine::RawImage>();
        // Two textures that were both missing would compare as equal below.
        ASSERT_TRUE(camera->targetTexture);
        EXPECT_EQ(portrait->texture(), camera->targetTexture) << "the panel shows what the camera sees";
        const engine::Vec3 offset = camera->transform().position() - PlayerController::player->transform().position();
        // A little above the star and behind her; here she runs on, so she may have drawn further away.
        EXPECT_NEAR(offset.x, 0, 0.01f);
        EXPECT_NEAR(offset.y, 0.34f, 0.01f);
        EXPECT_LE(offset.z, -1.09f);
        // Half a turn may be given as 180 or as -180, hence the absolute value. The camera stands
        // behind her, so she has to turn round to face it, while a loser keeps the direction of
        // the run at 0.
        const float facing = PlayerController::player->animator().transform().localEulerAngles().y;
        EXPECT_NEAR(std::abs(facing), result == RunResult::WIN ? 180 : 0, 1) << "a winner faces the camera";
        // The portrait is a still: the frame draws the world once, within the budget.
        engine::FrameRenderer& renderer = driver().Renderer();
        renderer.Draw(renderer.hasGpu());
        // The numbers of the frame are read only after it is finished.
        renderer.Finish();
        EXPECT_LT(renderer.statistics().triangles, 35'000);
        EXPECT_LT(renderer.statistics().drawCalls, 150);
        Play("tap Leave\nwait-scene Map");
    }
}

/// A result drawn in the first frame that the game ever draws, as when nobody has looked at the game until then.
class ResultPortrait : public LevelUITest, public testing::WithParamInterface<RunResult> {};

TEST_P(ResultPortrait, ShowsTheStarInTheFirstFrameEverDrawn) {
    Enter();
    // A win is reached by the last star, a loss by a catch whose revive offer is let go, so both
    // results come up the way they do in play.
    if (GetParam() == RunResult::WIN) {
        GameEventManager::Events->objectiveStarReached(Objective::kAllStars);
    } else {
        GetCaught();
        Play("wait-text Keep rolling?");
        hud().reviveScreen().SkipRevive();
    }
    // Waits for the title of the result and then 100 steps more, so that the panel has settled
    // before its pixels are compared.
    Play(fmt::format("wait-text {}\nstep 100", GetParam() == RunResult::WIN ? "AWESOME" : "FAILED!"));
    ASSERT_EQ(hud().state(), RUN_OVER);
    engine::FrameRenderer& renderer = driver().Renderer();
    renderer.Draw(renderer.hasGpu());
    const engine::Bitmap taken = renderer.ReadPixels();
    const auto portrait =
        hud().transform().Find("RunEnd/Panel/Portrait/Picture")->gameObject().GetComponent<engine::RawImage>();
    // The rectangle on the screen serves as the range of pixels in the frames read back.
    const engine::Rect picture = *engine::ScreenRectOf(portrait->gameObject());
    EXPECT_LT(ShareOfCardGold(taken, picture), 0.5f) << "the portrait is an empty card";

    // The same still without the star differs where she stands.
    const auto camera = hud().transform().Find("RunEnd/PlayerCamera")->gameObject().GetComponent<engine::Camera>();
    // Kept in order to be put back, since the mask is changed for a single picture.
    const engine::LayerMask everything = camera->cullingMask;
    // Every layer but the star's own, so the world around her stays as it was.
    camera->cullingMask = ~engine::LayerMask::Only(PlayerController::player->visual().gameObject().layer());
    // The portrait does not follow the camera by itself. Without a new still, the next frame would
    // show the old picture and nothing would seem to have changed.
    camera->Render();
    camera->cullingMask = everything;
    renderer.Draw(renderer.hasGpu());
    // Had she been missing from the first still, both would be nearly the same and the share close
    // to 0. Her figure has to make up more than a tenth of the middle.
    EXPECT_GT(ShareChanged(taken, renderer.ReadPixels(), picture), 0.1f) << "the star is not in it";
}

INSTANTIATE_TEST_SUITE_P(Ends, ResultPortrait, testing::Values(RunResult::WIN, RunResult::LOSE),
                         [](const auto& end) { return end.param == RunResult::WIN ? "Won" : "Lost"; });

TEST_F(LevelUITest, TryingAgainShowsTheObjectiveFromItsStart) {
    Enter();
    // Puts a progress on the bar that a fresh attempt cannot have, so anything left over from the
    // old one would be seen.
    GameEventManager::Events->objectiveProgressed(1, 0.67f, "2 / 3");
    GameRuntime::Runtime->end().End(RunResult::LOSE);
    Play("step 30\ntap Try again\nstep 1");
    EXPECT_EQ(hud().state(), RUN);
    const std::string& progress = hud()
                                      .objectiveProgressBar()
                                      .transform()
                                      .Find("Progress/Text")
                                      ->gameObject()
                                      .GetComponent<engine::Text>()
                                      ->text();
    // The fourth level's first star takes eight rolls, so the bar has to read "0 / 8".
    EXPECT_EQ(progress, fmt::format("0 / {}", GameRuntime::Runtime->currentObjective().description().oneStarAmount));
}

TEST_F(LevelUITest, QuittingOnTheResultStoresTheStarsItShows) {
    Enter(2);
    EXPECT_EQ(Play("autoplay"), "stars: 3\n");
    // Starts again straight from the result, without leaving it first. Whatever is stored only on
    // the way out would be lost here.
    driver().Restart();
    Play("wait-scene Map");
    EXPECT_EQ(Fetch<PlayerStateModel>()->GetLevelStars("2"), 3);
}

TEST_F(LevelUITest, ATimedBannerEndsTheRunsStopOnlyWhenTheRunIsGoing) {
    // The same banner runs out twice, once over a run that is going and once under a pause. Only
    // in the first case may its end touch the time scale.
    for (const bool pause : {false, true}) {
        ComeBackWithACharacter();
        OpenLevel(4);
        // The banner's sentence shows that it is up, so the 300 steps that follow, five seconds at
        // sixty a second, cover its end.
        Play("wait-text Roll under\nstep 5");
        ASSERT_EQ(hud().state(), RUN);
        if (pause) Play("tap PauseButton");
        Play("step 300");
        EXPECT_EQ(hud().state(), pause ? PAUSE : RUN) << pause;
        EXPECT_EQ(engine::Time::timeScale(), pause ? 0 : 1) << pause;
        EXPECT_EQ(Shown("Banner"), pause) << "a pause shows the objective";
        // Two seconds take the count-down to its end, and the banner has to go with it.
        if (pause) Play("tap Resume\nstep 120");
        EXPECT_EQ(hud().state(), RUN);
        EXPECT_FALSE(Shown("Banner"));
        Play("key back\nstep 5\nkey back\nwait-scene Map");
    }
}

TEST_F(LevelUITest, EachKindOfPowerupHasOneBarThatARepeatRefillsAndTheOthersCloseUpBehindIt) {
    Enter();
    const PowerupIcons& icons = hud().powerupIcons();
    // The pictures are told apart by their addresses, so the bars below are compared by pointer.
    const engine::Sprite* magnet = icons.For(PowerupType::MAGNET).get();
    ASSERT_NE(magnet, nullptr);
    // The bubble has no picture among the run's own; the runner may pick up other power-ups on the way.
    const auto isBubble = [&icons](const engine::Sprite* icon) {
        return std::ranges::none_of(
            runner::kPowerupKinds, [&](const runner::PowerupKind& kind) { return icons.For(kind.type).get() == icon; });
    };
    struct Bar {
        float y;
        const engine::Sprite* icon;
    };
    const auto running = [] {
        std::vector<Bar> bars;
        for (engine::Transform* bar : hud().transform().Find("Powerups")->children()) {
            // A bar that is not in use stays among the children, merely switched off.
            if (!bar->gameObject().activeSelf()) continue;
            bars.push_back({engine::RectTransform::Of(bar->gameObject()).anchoredPosition().y,
                            bar->Find("Icon")->gameObject().GetComponent<engine::Image>()->sprite().get()});
        }
        // The first bar lies lowest, and the others stack up above it.
        std::ranges::sort(bars, std::ranges::less{}, &Bar::y);
        return bars;
    };
    const auto count = [](const std::vector<Bar>& bars, auto test) {
        return std::ranges::count_if(bars, [&test](const Bar& bar) { return test(bar.icon); });
    };
    // The steps below rest on these times. At the last look the magnet is 168 steps old, or 2.8
    // seconds, and must still be running.
    ASSERT_GT(GameRuntime::Runtime->GetPowerupDuration(PowerupType::MAGNET), 3.f);
    ASSERT_EQ(GameRuntime::Runtime->GetPowerupDuration(PowerupType::BUBBLE), 2.f);
    CoreEventManager& core = *CoreEventManager::Events;
    core.powerupCollected(PowerupType::BUBBLE);
    Play("step 30");
    core.powerupCollected(PowerupType::MAGNET);
    Play("step 30");
    // A second bubble fills the bubble's bar again, beside the magnet's, and lasts two seconds from now.
    core.powerupCollected(PowerupType::BUBBLE);
    Play("step 90");
    // At 150 steps the first bubble, good for 120, would be over. The bar is still there because
    // the second one, taken at step 60, is only 1.5 seconds old.
    std::vector<Bar> bars = running();
    ASSERT_FALSE(bars.empty());
    EXPECT_TRUE(isBubble(bars[0].icon)) << "the bubble's bar comes first, with a picture of its own";
    EXPECT_EQ(count(bars, isBubble), 1);
    EXPECT_EQ(count(bars, [magnet](const engine::Sprite* icon) { return icon == magnet; }), 1);

    // Now the second bubble is 138 steps old, or 2.3 seconds, and past its two.
    Play("step 48");
    bars = running();
    EXPECT_EQ(count(bars, isBubble), 0);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0].icon, magnet) << "the magnet's bar moves down into the bubble's place";
    // The first slot lies at 0, the second at 108 and so on. A gap left by the bubble would put
    // the magnet at 108 instead.
    for (std::size_t slot = 0; slot < bars.size(); ++slot)
        EXPECT_EQ(bars[slot].y, 108.f * static_cast<float>(slot)) << "the bars close up, slot " << slot;
}

TEST_F(LevelUITest, NoPowerupBarLiesOverTheVictory) {
    Enter();
    const auto bars = [] {
        const auto shown = hud().transform().Find("Powerups")->children();
        return std::ranges::count_if(shown, [](engine::Transform* bar) { return bar->gameObject().activeSelf(); });
    };
    CoreEventManager& core = *CoreEventManager::Events;
    core.powerupCollected(PowerupType::MAGNET);
    Play("step 2");
    // Makes sure that there is a bar to take away, or the count of 0 below would prove nothing.
    ASSERT_EQ(bars(), 1);
    GameEventManager::Events->objectiveStarReached(Objective::kAllStars);
    Play("step 30");
    ASSERT_EQ(hud().state(), END_IDLE);
    EXPECT_EQ(bars(), 0) << "the victory takes the whole screen";
    // A pick-up can still be reported while the victory plays. The count is read without a step,
    // so the bar must not appear even for a moment.
    core.powerupCollected(PowerupType::SHOES);
    EXPECT_EQ(bars(), 0) << "and nothing comes back over it";
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Rectangles that only touch do not overlap: one from 0 to 10 and one from 10 to 20 share an
    // edge and pass.
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

/// Portrait at two densities.
constexpr engine::PixelSize kPortraitSizes[] = {{540, 960}, {1080, 1920}};

std::string AtSize(const testing::TestParamInfo<engine::PixelSize>& size) {
    // Gives names such as "At540x960", since a test's name may hold only letters, digits and
    // underscores.
    return fmt::format("At{}x{}", size.param.x, size.param.y);
}

class MultiplierBump : public LevelUITest, public testing::WithParamInterface<engine::PixelSize> {};

TEST_P(MultiplierBump, GrowsBetweenTheScoreAndTheCoinsAndCoversNeither) {
    // Chosen before Enter, so that the level is laid out at this size from its start.
    options.size = GetParam();
    Enter();
    const engine::GameObject& label = hud().transform().Find("ScoreSlot/Score/Multiplier")->gameObject();
    const auto rectOf = [](std::string_view path) {
        return engine::ScreenRectOf(hud().transform().Find(path)->gameObject()).value();
    };
    const engine::Rect screen{{0, 0}, engine::Vec2(GetParam())};
    // The largest scale seen in either bump.
    float grew = 1;
    // The second bump tilts the other way.
    for (int bump = 0; bump < 2; ++bump) {
        // The event starts the bump, and the factor then brings the total to 11.5, the widest
        // text: a total of 2, say, is multiplied by 5.75. The text is checked below, so a total
        // that came out otherwise would stop the test.
        CoreEventManager::Events->scoreMultiplierIncreased(1);
        // As wide as a run's multiplier gets.
        GameRuntime::Runtime->tempMultiplier *= 11.5f / GameRuntime::Runtime->totalMultiplier();
        // Each frame is looked at by itself, because the label may cover something only at the
        // height of its bump.
        for (int frame = 0; frame < 45; ++frame) {
            Play("step 1");
            const std::vector<engine::VisibleText> texts = engine::VisibleTexts();
            // Found by its object and not by its text, and only among the texts that can be seen,
            // so a hidden label fails too.
            const auto shown =
                std::ranges::find(texts, &label, [](const engine::VisibleText& text) { return text.object.get(); });
            ASSERT_NE(shown, texts.end());
            ASSERT_EQ(shown->text, "x 11.5");
            grew = std::max(grew, label.transform().localScale().x);
            for (std::string_view path :
                 {"ScoreSlot/Score", "ScoreSlot/Score/Icon", "CoinSlot/Coins", "CoinSlot/Coins/Icon"}) {
                EXPECT_FALSE(Overlap(shown->rect, rectOf(path)))
                    << "it covers " << path << " in frame " << frame << " of bump " << bump;
            }
            EXPECT_TRUE(screen.Contains(shown->rect.min()) && screen.Contains(shown->rect.max()));
        }
    }
    // A label that never grew would cover nothing either, so the growth is asked for as well.
    EXPECT_GT(grew, 1.2f) << "it still stands out";
    EXPECT_EQ(label.transform().localScale().x, 1) << "and is back to its size";
}

INSTANTIATE_TEST_SUITE_P(Screens, MultiplierBump, testing::ValuesIn(kPortraitSizes), AtSize);

class FameLevelPop : public LevelUITest, public testing::WithParamInterface<engine::PixelSize> {};

TEST_P(FameLevelPop, GrowsWithinItsBadgeAndCrossesNeitherTheTitleNorAButton) {
    options.size = GetParam();
    Enter();
    // Worth more than one level, so that the number pops once for each.
    Fetch<PlayerStateModel>()->IncreaseFamePoints(200'000);
    GameRuntime::Runtime->end().End(RunResult::WIN);
    engine::Transform& panel = *hud().transform().Find("RunEnd/Panel");
    const engine::GameObject& number = panel.Find("Fame/Badge/Number")->gameObject();
    const auto rectOf = [&panel](std::string_view path) {
        return engine::ScreenRectOf(panel.Find(path)->gameObject()).value();
    };
    // Two opposite corners are enough, as the rectangles stand parallel to the axes.
    const auto within = [](const engine::Rect& inner, const engine::Rect& outer) {
        return outer.Contains(inner.min()) && outer.Contains(inner.max());
    };
    float grew = 1;
    int frame = 0;
    // Runs until the level-up screen comes, at most ten seconds at sixty steps a second. The limit
    // lets the test fail below instead of waiting for ever.
    for (; frame < 600 && !FameLevelUpScreen::screenActive; ++frame) {
        Play("step 1");
        const std::vector<engine::VisibleText> texts = engine::VisibleTexts();
        const auto shown =
            std::ranges::find(texts, &number, [](const engine::VisibleText& text) { return text.object.get(); });
        // These checks stop at the first bad frame, where the loop would otherwise report the same
        // fault hundreds of times.
        ASSERT_NE(shown, texts.end()) << "frame " << frame;
        grew = std::max(grew, number.transform().localScale().x);
        ASSERT_TRUE(within(shown->rect, rectOf("Fame/Badge"))) << "it leaves its badge in frame " << frame;
        // Asked before the rectangles are compared, so that a part that has gone is named with its
        // frame; rectOf would throw without saying which.
        for (std::string_view path : {"Fame/Title", "Fame/Badge/Face", "Leave", "Continue"})
            ASSERT_TRUE(engine::ScreenRectOf(panel.Find(path)->gameObject())) << path << " is gone in frame " << frame;
        for (std::string_view path : {"Fame/Title", "Leave", "Continue"})
            ASSERT_FALSE(Overlap(shown->rect, rectOf(path))) << "it covers " << path << " in frame " << frame;
    }
    // Tells the two ends of the loop apart: the screen came, or the frames ran out.
    EXPECT_TRUE(FameLevelUpScreen::screenActive) << "the level-up screen follows the bar";
    EXPECT_GT(grew, 1.2f) << "it still pops";
    EXPECT_EQ(number.transform().localScale().x, 1) << "and is back to its size";
}

INSTANTIATE_TEST_SUITE_P(Screens, FameLevelPop, testing::ValuesIn(kPortraitSizes), AtSize);

TEST_F(LevelUITest, TheThirdStarsLabelAndTheBannerLeaveTheVictoryTheScreen) {
    Enter();
    ASSERT_TRUE(Shown("Banner")) << "a timed banner is up as the run starts";
    GameEventManager::Events->objectiveStarReached(Objective::kAllStars);
    // Read without a step in between, so the state has to change within the event.
    ASSERT_EQ(hud().state(), END_IDLE);
    EXPECT_FALSE(Shown("Banner"));
    EXPECT_FALSE(Shown("Cheer/StarReached"));
    // A bar that hears of the star after the victory (it subscribes anew at each restart) shows no label either.
    hud().objectiveProgressBar().OnStarReached(Objective::kAllStars);
    // A second in which a delayed animation of the banner or the label could still bring it back.
    Play("step 60");
    EXPECT_FALSE(Shown("Banner")) << "nor does either come back while the victory plays";
    EXPECT_FALSE(Shown("Cheer/StarReached"));
}

TEST_F(LevelUITest, TheResultsFirstFrameShowsTheFameLevelThePlayerStoodAt) {
    Enter();
    PlayerStateModel& player = *Fetch<PlayerStateModel>();
    // Taken before the points are given, as the number that the result has to start from.
    const int before = player.fameLevel();
    player.IncreaseFamePoints(200'000);
    GameRuntime::Runtime->end().End(RunResult::WIN);
    ASSERT_EQ(hud().state(), RUN_OVER);
    // At this point the player's previous level has already moved on. The bar cannot take its
    // start from there and has to know the older one.
    ASSERT_GT(player.prevFameLevel(), before) << "the levels are acknowledged as their gifts are paid";
    engine::Transform& bar = *hud().transform().Find("RunEnd/Panel/Fame");
    // Looked at before any frame and again after one, so the new level may not flash up in either.
    EXPECT_EQ(bar.Find("Badge/Number")->gameObject().GetComponent<engine::Text>()->text(), std::to_string(before));
    Play("step 1");
    EXPECT_EQ(bar.Find("Badge/Number")->gameObject().GetComponent<engine::Text>()->text(), std::to_string(before));
}

TEST_F(LevelUITest, TheResultsFameBarStartsWhereThePlayerStoodAndStaysWhereTheRunLeftThemAfterTheReveals) {
    Enter(2);
    const PlayerStateModel& player = *Fetch<PlayerStateModel>();
    const int levelBefore = player.fameLevel();
    // The share of the way to the next level, from 0 to 1. Times the full width of the bar, it
    // gives the width to expect.
    const float fillBefore = player.GetNormalizedFamePoints();
    // A box to reveal over the result, so that the queue reports only when it is closed.
    Fetch<data::InventoryStateModel>()->IncreaseQuantity(UnlockService::kNormalBox, 1);
    EXPECT_EQ(Play("autoplay"), "stars: 3\n");
    engine::Transform& bar = *hud().transform().Find("RunEnd/Panel/Fame");
    // Both read the bar anew at each call, since it goes on filling while the test runs.
    const auto number = [&bar] { return bar.Find("Badge/Number")->gameObject().GetComponent<engine::Text>()->text(); };
    const auto fill = [&bar] { return engine::RectTransform::Of(bar.Find("Bar/Fill")->gameObject()).size().x; };
    EXPECT_EQ(number(), std::to_string(levelBefore));
    EXPECT_NEAR(fill(), fillBefore * FameBar::kFullWidth, 20) << "a frame of filling at most";
    // If the run brought no new level, the number would not change and the checks after the
    // reveals would show little.
    ASSERT_GT(player.fameLevel(), levelBefore) << "the run is worth a level";

    int bothOpen = 0;
    // Steps one frame at a time, because the two screens might lie over each other for a single
    // frame only.
    const auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            driver().Step(1);
            bothOpen += FameLevelUpScreen::screenActive && UnlockScreen::screenActive();
        }
    };
    step(240);
    // Each round taps the middle of the screen to open what is shown, closes it with the key and
    // gives the next screen four seconds to come. Ten rounds are the limit, so a screen that stays
    // open ends in a failure.
    for (int closed = 0; closed < 10 && (UnlockScreen::screenActive() || FameLevelUpScreen::screenActive); ++closed) {
        Play("tap 270 480");
        step(60);
        Play("key back");
        step(240);
    }
    EXPECT_EQ(bothOpen, 0) << "one screen over the result at a time";
    ASSERT_FALSE(engine::FindObjectOfType<UnlockScreen>());
    // The box has been used up, which shows that the reveal took place and was not merely skipped.
    EXPECT_EQ(Fetch<data::InventoryStateModel>()->GetQuantity(UnlockService::kNormalBox), 0);
    EXPECT_EQ(number(), std::to_string(player.fameLevel()));
    // The filling is over by now, so a single unit of tolerance replaces the 20 that the first
    // frame needed. A bar that began again after the reveals would stand elsewhere.
    EXPECT_NEAR(fill(), player.GetNormalizedFamePoints() * FameBar::kFullWidth, 1);
}

}  // namespace
}  // namespace glitzway::screens

/*
 * Runs a level with made-up friends and scores and follows the indicator that names the next score
 * to beat. Befriend prepares the social service, the friends and the player's own best, and has to
 * come before Run, which opens the level and finds the indicator. The targets are listed from the
 * highest down, while the index starts at the last and falls by one for each target passed, to -1
 * when none is left. Whether the badge shows depends on the HUD state, the login and the targets
 * still ahead.
 */
#include "screens/fans/next_friend_indicator.h"

#include <gmock/gmock.h>

#include "app/contexts/wiring_root.h"
#include "data/progress/level_state_model.h"
#include "engine/graphics/bitmap.h"
#include "runner/events/core_event_manager.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "social/network/i_social_network_service.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::GameRuntime;
using testing::ElementsAre;
using tests::Fetch;

/// The level of these runs, whose objective banner goes by itself.
constexpr std::string_view kLevel = "4";

// Answers the login question from a public flag that a test can change in the middle of a run;
// everything else is inherited from the null provider.
class FakeSocialNetwork : public social::NullSocialNetworkProvider {
public:
    bool IsLoggedIn() override { return loggedIn; }
    bool loggedIn = true;
};

class NextFriend : public tests::GameTest {
protected:
    /// Friends with these best scores on the level; the player's own best is `mine`.
    void Befriend(std::vector<std::pair<std::string, int>> friends, int mine) {
        ComeBackWithACharacter();
        engine::InjectionBinder& shared =
            app::WiringRoot::Find()->mainContext()->injectionBinder().crossContextBinder();
        // The existing binding is removed before the fake takes its place in the binder shared
        // across contexts. The fake is the fixture's own member, so a later change to
        // network.loggedIn reaches the game.
        shared.Unbind<social::ISocialNetworkService>();
        shared.Bind<social::ISocialNetworkService>().CrossContext().ToValue(network);

        // All friends' scores for the level go into one record, filled in the loop and saved once
        // after it.
        data::RelationshipScoreStateData scores{.id = std::string(kLevel)};
        for (const auto& [id, score] : friends) {
            Fetch<data::RelationshipStateModel>()->Save({.id = id, .name = id});
            scores.scores.push_back({.playerId = id, .score = score});
        }
        // A friend without a score on this level is no target.
        Fetch<data::RelationshipStateModel>()->Save({.id = "idle", .name = "idle"});
        Fetch<data::RelationshipScoreStateModel>()->Save(scores);
        Fetch<data::LevelStateModel>()->SetLevel({.id = std::string(kLevel), .score = mine});
    }

    void Run(int frames = 90) {
        OpenLevel(std::stoi(std::string(kLevel)));
        Play(fmt::format("step {}", frames));
        indicator = engine::FindObjectOfType<NextFriendIndicator>();
        // ASSERT_TRUE needs a void function and ends just this one, so on failure the test body
        // would go on.
        ASSERT_TRUE(indicator);
    }

    std::vector<int> Targets() const {
        std::vector<int> scores;
        // Keeps the indicator's own order, so a test can check the sorting as well as the scores.
        for (const auto& entry : indicator->friendScoreData()) scores.push_back(entry.score);
        return scores;
    }
    std::string Points() const {
        return std::string(
            indicator->transform().Find("Badge/Points")->gameObject().GetComponent<engine::Text>()->text());
    }

    /// Steps until the run's score reaches `score`, and answers the target then.
    int RunTo(int score) {
        // The score may jump past the number asked for, so callers compare with the live score and
        // not with `score`.
        driver().WaitUntil([&] { return GameRuntime::Runtime->Score() >= score; }, "the score");
        return indicator->currentIndex();
    }

    FakeSocialNetwork network;
    engine::Ref<NextFriendIndicator> indicator;
};

TEST_F(NextFriend, TargetsGoFromTheLowestScoreUpAndEndOnTheLiveScore) {
    Befriend({{"ann", 30}, {"bob", 10}}, 20);
    Run();
    // Ann's 30, the player's own 20 and bob's 10: the own best is sorted in among the friends'.
    // Index 2 is therefore bob, the first to beat.
    EXPECT_THAT(Targets(), ElementsAre(30, 20, 10));
    ASSERT_LT(GameRuntime::Runtime->Score(), 10);
    EXPECT_EQ(indicator->currentIndex(), 2);
    EXPECT_TRUE(indicator->isShowing());
    RunTo(1);
    // The badge shows the distance left to the target: at a score of 1 it reads 9.
    EXPECT_EQ(Points(), std::to_string(10 - GameRuntime::Runtime->Score()));

    // Soon after the start, before the track holds anything that could stop the runner.
    EXPECT_EQ(RunTo(10), 1) << "the player's own best";
    EXPECT_EQ(RunTo(20), 0) << "ann";
    // Each target passed takes one off the index: 2, 1, 0 and then -1, after which the badge shows
    // the running score instead of a distance.
    EXPECT_EQ(RunTo(30), -1);
    Play("step 2");
    EXPECT_EQ(Points(), std::to_string(GameRuntime::Runtime->Score()));

    LevelUI::instance()->SetState(runner::HudState::PAUSE);
    EXPECT_FALSE(indicator->isShowing());
    // The RUN state normally brings the badge back after a pause, but not with the index at -1.
    LevelUI::instance()->SetState(runner::HudState::RUN);
    EXPECT_FALSE(indicator->isShowing()) << "past every target, it stays hidden";

    // Trying again in the same scene starts from the lowest target, with the own best as it was.
    indicator->OnRunStart();
    EXPECT_EQ(indicator->currentIndex(), 2);
    // The run just ended above 30, yet the own best in the list is still 20, since the targets are
    // the ones from before the run.
    EXPECT_THAT(Targets(), ElementsAre(30, 20, 10));
}

TEST_F(NextFriend, AScoreEventPassesOneTargetAtATime) {
    // Ann, bob and the own best all stand at 0, which makes three equal targets; duplicates are
    // kept and not merged.
    Befriend({{"ann", 0}, {"bob", 0}}, 0);
    // Before the run starts: its score of 0 reaches all three targets.
    Run(1);
    ASSERT_EQ(GameRuntime::Runtime->Score(), 0);
    ASSERT_EQ(indicator->currentIndex(), 2);
    runner::CoreEventManager::Events->scoreIncreased(1);
    // The score reaches the two remaining targets as well, yet one event moves the index by a
    // single step, so each target gets its turn.
    EXPECT_EQ(indicator->currentIndex(), 1);
    runner::CoreEventManager::Events->scoreIncreased(1);
    EXPECT_EQ(indicator->currentIndex(), 0);
}

TEST_F(NextFriend, WithoutFriendsScoresItTargetsTheOwnBestAndLoggedOutItStaysHidden) {
    // Without friends the list still holds the player's own 400, so there is something to beat.
    Befriend({}, 400);
    Run();
    EXPECT_THAT(Targets(), ElementsAre(400));
    EXPECT_TRUE(indicator->isShowing());
    network.loggedIn = false;
    // The login is looked at again when the HUD state is set, so setting RUN once more is what
    // hides the badge.
    LevelUI::instance()->SetState(runner::HudState::RUN);
    EXPECT_FALSE(indicator->isShowing());
}

TEST_F(NextFriend, FriendsPicturesReplaceThePlaceholderUnlessTheyAreTooNarrow) {
    // Pictures already in the image cache, so that no network is needed.
    const auto cache = [this](std::string_view url, int width) {
        // The file is named by the hash of the address, as 16 hexadecimal digits, and must match
        // the name under which the game looks the picture up.
        const auto file = dataFolder / "pictures" / fmt::format("{:016x}", std::hash<std::string_view>()(url));
        std::filesystem::create_directories(file.parent_path());
        engine::Bitmap::Filled(width, width, engine::Color(1, 0, 0, 1)).SavePng(file);
    };
    // One picture is 64 pixels wide and the other 8, on either side of the width below which a
    // picture is not used.
    cache("https://pictures.test/ann.png", 64);
    cache("https://pictures.test/bob.png", 8);
    Befriend({{"ann", 30}, {"bob", 10}}, 20);
    // Befriend has already saved ann and bob without pictures. Saving the same ids again adds
    // them, and this has to happen before Run builds the targets.
    Fetch<data::RelationshipStateModel>()->Save(
        {.id = "ann", .name = "ann", .image = {.value = "https://pictures.test/ann.png"}});
    Fetch<data::RelationshipStateModel>()->Save(
        {.id = "bob", .name = "bob", .image = {.value = "https://pictures.test/bob.png"}});
    Run();
    const auto& targets = indicator->friendScoreData();
    ASSERT_EQ(targets.size(), 3u);
    // Entry 1 is the player's own best, which has no friend's picture and so shows what the
    // placeholder is.
    const auto& placeholder = targets[1].sprite;
    ASSERT_TRUE(placeholder);
    ASSERT_TRUE(targets[0].sprite);
    EXPECT_NE(targets[0].sprite, placeholder);
    EXPECT_EQ(targets[0].sprite->texture->width(), 64);
    EXPECT_EQ(targets[2].sprite, placeholder) << "8 pixels wide";
    const auto image = indicator->transform().Find("Badge/Ring/Picture")->gameObject().GetComponent<engine::Image>();
    // The badge must carry the sprite of the target it is counting towards, whichever that is by
    // now.
    EXPECT_EQ(image->sprite(), targets[indicator->currentIndex()].sprite);
}

TEST_F(NextFriend, ALoggedOutPlayerNeverSeesIt) {
    // Befriend is not called, so the fake is never bound and nobody is logged in. The list is then
    // empty altogether, without even the own best that a logged-in player gets.
    ComeBackWithACharacter();
    Run();
    EXPECT_TRUE(indicator->friendScoreData().empty());
    EXPECT_FALSE(indicator->isShowing());
}

}  // namespace
}  // namespace glitzway::screens

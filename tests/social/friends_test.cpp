/*
 * Plays scripted sessions of the game and checks the friends list, requests between players, the
 * message badge, and logins to the social network and the games service. Data from the server is
 * imitated by writing rows as JSON into the game database and then dispatching a sync signal with
 * the table's name, after which the state models are queried. Models and signals come from Fetch,
 * and user actions from Play scripts. Listeners that capture locals by reference record what was
 * announced. The last two tests use the plain game fixture and look at the scores that the map
 * asks for and at a run after a login.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "core/config/app_info.h"
#include "data/clock/server_time.h"
#include "data/database/i_game_db.h"
#include "data/economy/inventory_state_model.h"
#include "data/events/event_config_data.h"
#include "data/events/event_state_model.h"
#include "data/profile/relationship_state_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/net/web.h"
#include "engine/scene/game_object.h"
#include "engine/social/social.h"
#include "engine/storage/preferences.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/fans/next_friend_indicator.h"
#include "screens/friends/friends_standings_view.h"
#include "server/connection/player_identity.h"
#include "social/friends/social_sync.h"
#include "social/game_services/i_social_service.h"
#include "social/game_services/social_service_signals.h"
#include "social/network/i_social_network_service.h"
#include "social/requests/requests_manager.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

using namespace social;
using ::testing::ElementsAre;

// Looked for both while a login is pending, when it must be on screen, and afterwards, when it
// must be gone.
constexpr std::string_view kLoggingIn = "Logging in...";

// Starts each test on the map as player 42. The id matters for requests: a row whose receiver is
// 42 is addressed to this player, and one for 99 is not.
class Friends : public GameTest {
protected:
    void SetUp() override {
        Play("wait-scene Map");
        server::StorePlayerId("42");
    }

    /// Friends in this order, each with a top score.
    static void StoreFriends(std::initializer_list<std::pair<const char*, int>> friends) {
        for (const auto& [id, topScore] : friends) {
            // The id doubles as the name, so a friend can be recognised by either. All of them
            // share maxLevel 2, and only the top score varies.
            const data::RelationshipStateData row{
                .id = id, .name = id, .progress = {.maxLevel = 2, .topScore = topScore}};
            Fetch<data::IGameDB>()->SaveSharedState("relationship_state", id, engine::ToJsonText(row));
        }
        // Sent once, after the last row is stored, so that whoever listens finds the full set of
        // friends.
        Fetch<data::SyncSharedStateSignal>()->Dispatch({"relationship_state"});
    }

    // A copy by value, so a test has to call it again to see rows that were added or changed
    // since.
    static std::vector<RequestStateData> Requests() { return Fetch<RequestStateModel>()->GetAllSharedState(); }
};

TEST_F(Friends, TheFriendToBeatIsTheLowestScoreNotBelowMineOrElseTheHighestBelow) {
    // With no friends stored the answer is an empty optional, not a default row.
    EXPECT_FALSE(Fetch<data::RelationshipStateModel>()->GetNextFriendByScore());
    StoreFriends({{"a", 50}, {"b", 80}, {"c", 80}, {"d", 120}});
    const auto progress = Fetch<data::ProgressStateModel>();
    const auto friends = Fetch<data::RelationshipStateModel>();
    // At 80 both b and c qualify, and the later one, c, wins the tie. At 81 only d is not below.
    // At 130 everybody is below, so the highest of them, d again, is taken. The scores go upward
    // from case to case, which works whether a report replaces the stored score or only raises it.
    for (const auto& [mine, expected] : {std::pair{80, "c"}, {81, "d"}, {130, "d"}}) {
        progress->ReportScore(mine, false);
        EXPECT_EQ(friends->GetNextFriendByScore().value().id, expected) << mine;
    }
    // An unknown id gives an empty string and no error.
    EXPECT_EQ(friends->GetFriendImage("nobody"), "");
}

TEST_F(Friends, OneRequestOfAKindWaitsForEachFriendAndEveryIdIsItsOwn) {
    const auto manager = Fetch<RequestsManager>();
    // The result counts the requests that were really made, which can be fewer than the receivers
    // passed in.
    EXPECT_EQ(manager->SendRequest({"f1"}, RequestType::gift), 1);
    EXPECT_EQ(manager->SendRequest({"f1", "f2"}, RequestType::gift), 1) << "f1 has a gift waiting";
    EXPECT_EQ(manager->SendRequest({"f1"}, RequestType::invite), 1) << "another kind";

    const auto model = Fetch<RequestStateModel>();
    // Row 0 has to be the gift to f1. The send after the claim makes a request only if it is f1's
    // waiting gift that was claimed.
    const std::string firstGift = Requests().at(0).id;
    model->ClaimReceivedRequest(firstGift);
    EXPECT_EQ(manager->SendRequest({"f1"}, RequestType::gift), 1) << "the claimed one no longer blocks";

    // Within one second a batch draws from 899 numbers: without redrawing, ids would collide and rows be lost.
    std::vector<std::string> many;
    for (int i = 0; i < 600; ++i) many.push_back(fmt::format("friend{}", i));
    EXPECT_EQ(manager->SendRequest(many, RequestType::askFor), 600);
    std::set<std::string> ids;
    for (const RequestStateData& row : Requests()) ids.insert(row.id);
    // Four rows come from before the batch: two gifts and an invite to f1, and one gift to f2.
    // With the 600 new ones that makes 604, so the claimed gift stays stored. A set drops
    // duplicates, so any repeated id would lower this number.
    EXPECT_EQ(ids.size(), 604u);
    // An id is made of eight digits, six digits, the kind of request and a three-digit number,
    // joined by underscores.
    EXPECT_THAT(firstGift, ::testing::MatchesRegex("[0-9]{8}_[0-9]{6}_gift_[0-9]{3}"));

    // Ids without a row still get an answer: status Expired, type failed, and false from an
    // update. CheckRequestStatus says true for Sent although GetStatus says Expired, so the two
    // calls cannot replace each other.
    EXPECT_EQ(model->GetStatus("nobody's"), RequestStatus::Expired);
    EXPECT_EQ(model->GetRequestType("nobody"), RequestType::failed);
    EXPECT_TRUE(model->CheckRequestStatus("nobody's", RequestStatus::Sent));
    EXPECT_FALSE(model->UpdateAppRequestStatus("nobody's", RequestStatus::Claimed));
    EXPECT_EQ(model->GetType(firstGift), "gift");
}

TEST_F(Friends, RequestsToThePlayerAreAnnouncedAfterEachSyncAndExpireByTheHour) {
    // Fetched for its effect alone: the model has to exist before the sync signal goes out, or it
    // could not announce the rows.
    Fetch<RequestStateModel>();
    std::vector<std::size_t> announced;
    Fetch<RequestReceivedSignal>()->AddListener([&](const auto& rows) { announced.push_back(rows.size()); });
    auto arrive = [](std::string id, std::string receiver, RequestStatus status) {
        // The creation date lies years back, so the request has outlived its time from the start.
        // Storing a row announces nothing; the single dispatch below covers all three.
        const RequestStateData row{.id = id,
                                   .sender = "7",
                                   .receiver = receiver,
                                   .type = RequestType::askFor,
                                   .status = status,
                                   .createDate = engine::DateTime(2020, 1, 1).ToIso()};
        Fetch<data::IGameDB>()->SaveSharedState("request_state", id, engine::ToJsonText(row));
    };
    arrive("r1", "42", RequestStatus::Sent);
    arrive("r2", "42", RequestStatus::Received);
    arrive("r3", "99", RequestStatus::Sent);
    Fetch<data::SyncSharedStateSignal>()->Dispatch({"request_state"});
    // One announcement holding one row. Only r1 is both addressed to 42 and still Sent: r2 is
    // marked Received already, and r3 belongs to player 99.
    EXPECT_THAT(announced, ElementsAre(1u));
    EXPECT_EQ(Fetch<RequestStateModel>()->NewRequestsCount(), 1);
    EXPECT_THAT(Fetch<RequestsManager>()->RequestsReceivedMessages(), ElementsAre("7"));

    // The old date alone does not take r1 out of the count, which was still 1 above. It drops to 0
    // after these queries, with no sync in between, so asking about a request can change its
    // state.
    EXPECT_TRUE(Fetch<RequestStateModel>()->HasRequestExpired("r1"));
    EXPECT_EQ(Fetch<RequestStateModel>()->GetStatus("r1"), RequestStatus::Expired);
    EXPECT_EQ(Fetch<RequestStateModel>()->NewRequestsCount(), 0);
}

TEST_F(Friends, TheBadgeCountsNewRequestsAndEndedEvents) {
    Play("show Social/MessagesButton\nstep 5");
    // The search covers all texts on screen, so a zero shown anywhere would fail here, not just
    // one on the badge.
    EXPECT_FALSE(engine::Contains(Play("texts"), "0")) << "no badge without messages";

    const engine::DateTime now = Fetch<data::ServerTime>()->GetLocalTime();
    for (const std::string id : {"premiere", "gala"}) {
        // Both events started 30 hours ago and ended 2 hours ago. The saved score gives the player
        // a state in each, next to the configuration.
        const data::EventConfigData event{.id = id,
                                          .startTime = now - engine::TimeSpan::FromHours(30),
                                          .endTime = now - engine::TimeSpan::FromHours(2)};
        Fetch<data::IGameDB>()->SaveConfig("event_config", id, engine::ToJsonText(event));
        Fetch<data::EventStateModel>()->SaveEvent({.id = id, .score = 5});
    }
    Fetch<data::SyncConfigsSignal>()->Dispatch({"event_config"});
    Fetch<RequestStateModel>();
    // Status and date keep their defaults, and the request still counts as new.
    const RequestStateData plea{.id = "r1", .sender = "7", .receiver = "42", .type = RequestType::askFor};
    Fetch<data::IGameDB>()->SaveSharedState("request_state", "r1", engine::ToJsonText(plea));
    Fetch<data::SyncSharedStateSignal>()->Dispatch({"request_state"});
    Play("step 5");
    // Two ended events and one request make 3.
    EXPECT_TRUE(engine::Contains(Play("texts"), "3"));
}

/// On the map of a player who has chosen a character, so that nothing covers its buttons.
class FriendsPanel : public Friends {
protected:
    void SetUp() override {
        // Comes before the base set-up, which already waits for the map; the character has to be
        // there when the map opens.
        ComeBackWithACharacter();
        Friends::SetUp();
        Play("step 60");
    }
};

TEST_F(FriendsPanel, RanksThePlayerAmongTheFriendsAndKeepsTheirLineWhenFull) {
    Play("tap Friends\nstep 30");
    EXPECT_TRUE(engine::Contains(Play("texts"), "once they play Glitzway too")) << "no friend yet";
    // The panel has to be closed for the next tap on Friends to open it afresh with the stored
    // friends.
    Play("tap FriendsLeaderboardPanel/Panel/Close\nstep 30");

    StoreFriends({{"Ava", 900}, {"Bo", 300}, {"Cy", 700}, {"Di", 500}, {"Ed", 800}, {"Flo", 600}});
    Fetch<data::ProgressStateModel>()->ReportScore(100, false);
    Play("tap Friends\nstep 30");
    const std::string texts = Play("texts");
    EXPECT_FALSE(engine::Contains(texts, "once they play Glitzway too"));
    std::vector<std::string> lines;
    for (const auto& row : engine::FindObjectsOfType<screens::FriendStandingRow>()) {
        // Joining rank, name and score lets one match check the content, the order and the number
        // of rows together.
        lines.push_back(fmt::format("{} {} {}", row->rank->text(), row->playerName->text(), row->score->text()));
    }
    // Sorted, the friends have 900, 800, 700, 600, 500 and 300, which puts the player's 100 in
    // seventh place. The list holds five lines: the best four friends and the player with their
    // true rank, so Di and Bo are left out.
    EXPECT_THAT(lines, ElementsAre("1 Ava 900", "2 Ed 800", "3 Cy 700", "4 Flo 600", "7 You 100"));
}

TEST_F(FriendsPanel, ALoginSaysAtOnceThatItIsUnderWayTakesNoSecondTapAndShowsTheListAsItComes) {
    // A first login: the sync waits for a server connection in vain, then the server makes the player.
    server::StorePlayerId(server::kNewPlayerId);
    int logins = 0;
    // Counts completed network logins; a second tap that started another login would show up here.
    Fetch<SocialNetworkLoginCompletedSignal>()->AddListener([&](bool, const std::string&) { ++logins; });
    Play("tap Friends\nstep 30\ntap Log in\nwait-text Demo social network: a local account\ntap Yes\nstep 2");
    EXPECT_TRUE(engine::Contains(Play("texts"), kLoggingIn));
    PressOn("FriendsLeaderboardPanel/Panel/Social/Login");
    Play("step 30");
    EXPECT_FALSE(engine::Contains(Play("texts"), "Demo social network")) << "a second tap asks nothing";
    // The network's login is complete by now, yet the text stays. The end of the wait depends on
    // the friends' arrival and not on this signal.
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(engine::Contains(Play("texts"), kLoggingIn)) << "still waiting";

    driver().WaitUntil([] { return Fetch<data::RelationshipStateModel>()->GetFriendCount() == 4; }, "the friends");
    Play("step 1");
    // Four demo friends and the player make five rows, though nobody reopened the panel.
    EXPECT_EQ(engine::FindObjectsOfType<screens::FriendStandingRow>().size(), 5u) << "the list, as soon as it came";
    EXPECT_FALSE(engine::Contains(Play("texts"), kLoggingIn));
}

TEST_F(Friends, ARefusedLoginEndsTheWaitAndAnotherMayStart) {
    Play("show Social/FriendsButtons\nstep 5\ntap Log in\nstep 30");
    EXPECT_TRUE(engine::Contains(Play("texts"), kLoggingIn)) << "from the tap on";
    Play("tap Cancel\nstep 30");
    EXPECT_FALSE(engine::Contains(Play("texts"), kLoggingIn));
    // The question can only appear again if the refusal made the button take taps once more;
    // otherwise this wait fails.
    Play("tap Log in\nwait-text Demo social network: a local account");
}

TEST_F(Friends, ARefusedLoginCompletesWithFalseAndTellsTheServerNothing) {
    std::vector<bool> results;
    Fetch<SocialNetworkLoginCompletedSignal>()->AddListener(
        [&](bool in, const std::string&) { results.push_back(in); });
    Play("show Social/FriendsButtons\nstep 5\ntap Log in\nstep 30\ntap Cancel\nstep 30");
    // A refusal is reported once, as false, so a listener that waits for the end of a login is
    // released in either case.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Fetch<data::SocialStateModel>()->WaitingForSocialLogin());
    EXPECT_FALSE(Fetch<ISocialNetworkService>()->IsLoggedIn());
    EXPECT_FALSE(Fetch<data::InventoryStateModel>()->HasItem("social.login")) << "a refusal earns nothing";

    // A player whom the server does not know yet, as at a first login: the server makes one for the login.
    server::StorePlayerId(server::kNewPlayerId);
    Play("tap Invite\nstep 30\ntap Yes\nstep 120");
    // The list keeps the earlier refusal, so the second entry alone belongs to the invitation.
    EXPECT_THAT(results, ElementsAre(false, true)) << "an invitation without a login logs in first";
    // The reward comes with the server's answer.
    driver().WaitUntil([] { return Fetch<data::InventoryStateModel>()->HasItem("social.login"); }, "the reward");
    EXPECT_EQ(Fetch<ISocialNetworkService>()->UserName(), "Riley Demo");
    const std::string token = Fetch<ISocialNetworkService>()->UserToken().value();
    EXPECT_FALSE(engine::Contains(Log(), token));

    Play("restart\nwait-scene Map");
    EXPECT_TRUE(Fetch<ISocialNetworkService>()->IsLoggedIn()) << "the demo account is remembered";
    // The token read before the restart has to come back unchanged, and not be issued anew.
    EXPECT_EQ(Fetch<ISocialNetworkService>()->UserToken(), token);
}

TEST_F(Friends, TheFirstPressSignsInToTheGamesServiceAndTheNextOpensItsScreen) {
    std::vector<std::string> signIns;
    Fetch<SocialServiceAuthenticateSignal>()->AddListener(
        [&](bool in, const std::string& id) { signIns.push_back(fmt::format("{} {}", in, id)); });
    Play("show Social/GamesServiceButtons\nstep 5\ntap Leaderboard\nstep 30\ntap Cancel\nstep 30");
    // The entry is the flag, a space and the id. A refusal has an empty id, which leaves the
    // trailing space.
    EXPECT_THAT(signIns, ElementsAre("false ")) << "a refusal counts as the one result";
    // The key records the refusal. A successful sign-in below removes it again, even one that
    // starts from a different button.
    EXPECT_TRUE(engine::Preferences::HasKey("gPlayAuthCancelled"));

    Play("tap Achievements\nstep 30\ntap Yes\nstep 30");
    EXPECT_TRUE(Fetch<ISocialService>()->IsAuthenticated());
    EXPECT_FALSE(engine::Preferences::HasKey("gPlayAuthCancelled"));
    EXPECT_EQ(signIns.size(), 1u) << "only the first result is reported";
    EXPECT_FALSE(engine::Contains(Play("texts"), "achievements")) << "the first press only signs in";

    // Gives the achievements screen an entry whose name can be looked for.
    Fetch<ISocialService>()->ReportProgress("first_win", 100);
    Play("tap Achievements\nstep 30");
    EXPECT_TRUE(engine::Contains(Play("texts"), "first_win"));

    // Signing out inside the service's screens, or a screen that the service refuses, turns signing in by itself off.
    bool signedOut = false;
    Fetch<ISocialService>()->onSignOutEvent += [&signedOut] { signedOut = true; };
    Play("tap Sign out\nstep 30");
    EXPECT_TRUE(signedOut);
    EXPECT_FALSE(Fetch<ISocialService>()->IsAuthenticated());
    EXPECT_TRUE(engine::Preferences::HasKey("gPlayAuthCancelled"));
    // Removed by hand so that each status below shows its own effect: closing the screen leaves
    // the key absent, and NotAuthorized sets it again.
    engine::Preferences::DeleteKey("gPlayAuthCancelled");
    engine::Social::GamesService()->showUiStatus(engine::ShowUiStatus::UserClosed);
    EXPECT_FALSE(engine::Preferences::HasKey("gPlayAuthCancelled"));
    engine::Social::GamesService()->showUiStatus(engine::ShowUiStatus::NotAuthorized);
    EXPECT_TRUE(engine::Preferences::HasKey("gPlayAuthCancelled"));
}

}  // namespace
}  // namespace glitzway::tests

namespace glitzway::tests {
namespace {

using FriendsInARun = GameTest;

TEST_F(FriendsInARun, TheMapAsksForTheScoresOfTheHighestLevelEvenWithNoFriendsYet) {
    ComeBackWithACharacter();
    std::vector<std::string> asked;
    // Mounted before the wait for the map, or the map's request would go unrecorded. The level is
    // whatever follows the last slash, so a URL ending in "/1" is kept as "1". The empty list is a
    // valid answer without scores.
    engine::Static<engine::Web>().Mount("http://stand-in.invalid/players/", [&](const engine::HttpRequest& request) {
        asked.push_back(request.url.substr(request.url.rfind('/') + 1));
        return engine::HttpResponse{.body = "[]"};
    });
    Play("wait-scene Map\nstep 60");
    ASSERT_EQ(Fetch<data::RelationshipStateModel>()->GetFriendCount(), 0);
    EXPECT_THAT(asked, ElementsAre("1")) << "a fresh player has reached no level, and asks for the first";
}

TEST_F(FriendsInARun, AfterALoginTheRunAimsAtTheDemoFriendsScores) {
    ComeBackWithACharacter();
    Play("wait-scene Map\nstep 60");
    // Only opens the question; the login goes on after the tap on Yes.
    Fetch<social::ISocialNetworkService>()->Login();
    Play("wait-text Demo social network: a local account\ntap Yes");
    driver().WaitUntil([] { return Fetch<data::RelationshipStateModel>()->GetFriendCount() == 4; }, "the friends");

    // As the level's briefing would, for a level that one demo friend has reached.
    Fetch<social::SocialSync>()->RefreshRelationsScores("4");
    // The scores have to be stored before the run starts, because the run's indicator is checked
    // for a friend from them.
    driver().WaitUntil([] { return Fetch<data::RelationshipScoreStateModel>()->GetScores("4").has_value(); },
                       "the friends' scores of level 4");
    // The friends' faces now cover the map's level buttons, so the briefing is opened as a tap would open it.
    engine::FindObjectOfType<screens::StartLevelScreen>()->ShowScreen("4");
    Play("wait-text Play\nstep 40\ntap Play\nwait-scene Game\nstep 90");
    const auto indicator = engine::FindObjectOfType<screens::NextFriendIndicator>();
    ASSERT_TRUE(indicator);
    std::vector<std::string> pictures;
    for (const auto& entry : indicator->friendScoreData()) pictures.push_back(entry.url);
    // The picture may stand anywhere in the list, since other entries can surround it.
    EXPECT_THAT(pictures, ::testing::Contains(::testing::HasSubstr("friends/rosa.svg")));
}

}  // namespace
}  // namespace glitzway::tests

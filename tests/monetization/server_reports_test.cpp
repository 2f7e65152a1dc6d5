/*
 * Sends reports of each kind from a running game and then reads the server's database to see what
 * arrived. It checks the number of reports, their order and their exact fields, except for the
 * player's id, which is skipped over.
 */
#include "data/match/i_level_reporter.h"
#include "monetization/analytics/analytics_service.h"
#include "monetization/analytics/report_segments.h"
#include "monetization/monetization_test.h"
#include "standin/server/server_store.h"

namespace glitzway::monetization {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

using ServerReports = MonetizationTest;

TEST_F(ServerReports, EachReachesTheStandInServerOnceAndOneForAnUnnumberedLevelIsDropped) {
    Start();
    Fetch<data::ILevelReporter>()->LevelReport("7", true, false, true, 1200);
    // This level is not a number. The list expected below has no entry for it, which shows that
    // the report is dropped and does not hold up those that follow.
    Fetch<data::ILevelReporter>()->LevelReport("abc", true, true, true, 1);
    Fetch<AnalyticsService>()->ReviveReport("12", true, true, false, true, true, 2, 0);
    Fetch<IAnalyticsService>()->CinemaReport("s", "e", "play", 30, "done");
    Fetch<ReportSegmentsSignal>()->Dispatch({{"Alley", 7, 3, 1}});
    // Lets the game run on so that the reports can reach the server before its database is read.
    Play("step 10");

    std::vector<std::string> kept;
    for (const standin::StoredReport& report : standin::ServerStore(dataFolder / "stand-in-server.db").Reports()) {
        kept.push_back(report.kind + " " + report.body);
    }
    // Matches the beginning and the end of a report and leaves the player's id between them open.
    // The details have to be the last fields, directly after the platform and in the given order.
    const auto report = [](std::string kind, std::string details) {
        return AllOf(StartsWith(kind + R"( {"playerId":")"), EndsWith(R"("platform":"Android",)" + details + "}"));
    };
    EXPECT_THAT(
        kept,
        ElementsAre(
            report("levelReport", R"("level":7,"win":true,"firstTime":false,"firstWin":true,"score":1200)"),
            report("reviveReport",
                   R"("level":12,"videoAvailable":true,"lifeAvailable":true,"videoUsed":false,)"
                   R"("lifeUsed":false,"nothingUsed":false,"iapBuy":true,"ReviveCounter":2,"popupType":0)"),
            report("cinemaReport", R"("seriesId":"s","episodeId":"e","actionType":"play","duration":30,)"
                                   R"("completedStatus":"done")"),
            R"(segmentReport [{"segmentId":"Alley","level":7,"numberOfSpawns":3,"numberOfDeaths":1,"platform":"Android"}])"));
}

}  // namespace
}  // namespace glitzway::monetization

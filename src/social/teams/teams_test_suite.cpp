#include "social/teams/teams_test_suite.h"

#include "server/region/regional_service.h"
#include "social/teams/i_team_sync_service.h"

namespace glitzway::social {

using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestResultCallback;

namespace {

constexpr std::string_view kTag = "TeamsTestSuite";
/// The search is for every team whose name starts so.
constexpr const char* kSearchPrefix = "I";

}  // namespace

void TeamsTestSuite::Inject(engine::Injector& inject) {
    TestSuite::Inject(inject);
    inject(_regionalService, _teamSyncService);
}

// The answers can come after the list has closed, so the actions hold what they need by value.
void TeamsTestSuite::AddTests() {
    AddTest(
        [regional = engine::Ref<server::RegionalService>(_regionalService)](const TestResultCallback& done) {
            regional->GetCountryName(true)
                .Then([done](const std::string& name) {
                    done(TestCaseResult::Create(TestCaseResultCode::Success, "Country name:" + name));
                })
                .Catch([done](const std::string& error) {
                    done(TestCaseResult::Create(TestCaseResultCode::Failure, error));
                });
        },
        "Get Country", "", true, "");
    // Reports nothing: what it found is in the log.
    AddTest(
        [teams = engine::Ref<ITeamSyncService>(_teamSyncService), logger = logger](const TestResultCallback&) {
            teams->GetTeamsByName(kSearchPrefix).Then([logger](const std::vector<TeamData>& found) {
                for (const TeamData& team : found) logger->Log(kTag, team.ToString());
            });
        },
        "Get Teams by name", "", true, "");
}

}  // namespace glitzway::social

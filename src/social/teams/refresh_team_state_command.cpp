/*
 * Sends the score of the match to the server as an addition to the team's score, then logs how
 * that went.
 */
#include "social/teams/refresh_team_state_command.h"

#include "data/match/match_state_model.h"
#include "social/teams/i_team_sync_service.h"
#include "social/teams/team_state_model.h"

namespace glitzway::social {

using engine::LogInfo;

void RefreshTeamStateCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_teamSyncService, _teamStateModel, _matchStateModel);
}

void RefreshTeamStateCommand::Execute() {
    LogInfo("RefreshTeamScoreCommand.Execute");
    // Without a team there is no team id to send the score to.
    if (!_teamStateModel->PlayerHasATeam()) return;
    const int score = _matchStateModel->GetScore();
    // A score of zero or less would add nothing, so no request is made.
    if (score <= 0) return;

    _teamSyncService->UpdateTeamScore(score)
        .Then([](int teamScore) { LogInfo("Team state score updated successfully :{}", teamScore); })
        .Catch([](const std::string&) { LogInfo("Team state score update failed"); });
}

}  // namespace glitzway::social

#pragma once

#include "data/models/state_model.h"
#include "social/teams/team_data.h"

namespace glitzway::social {

/// The player joined a team, or the server changed the membership.
struct TeamStateUpdatedSignal : engine::Signal<> {};

/// The team that the player has joined. Without one, all of it reads as empty.
class TeamStateModel : public data::StateModel<TeamStateData> {
public:
    void Inject(engine::Injector& inject) override;

    bool PlayerHasATeam() const { return !_data.teamInfo.id.empty(); }
    std::string GetTeamId() const { return _data.teamInfo.id; }
    std::string GetTeamCountry() const { return _data.teamInfo.countryId; }
    std::string GetTeamName() const { return _data.teamInfo.name; }
    int GetScore() const { return _data.score; }
    std::string GetPlayerName() const { return _data.playerName; }

    void SetPlayerName(std::string_view name);
    /// Keeps the best.
    void SetScore(int score);
    void SetState(TeamStateData teamStateData);

protected:
    void PerformAfterSync() override { _teamStateUpdatedSignal->Dispatch(); }

private:
    engine::Injected<TeamStateUpdatedSignal> _teamStateUpdatedSignal;
};

}  // namespace glitzway::social

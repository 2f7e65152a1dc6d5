#include "social/teams/team_state_model.h"

#include "data/database/unit_of_work.h"

namespace glitzway::social {

void TeamStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_teamStateUpdatedSignal);
}

void TeamStateModel::SetPlayerName(std::string_view name) {
    _data.playerName = name;
    Save();
}

void TeamStateModel::SetScore(int score) {
    if (score <= _data.score) return;
    _data.score = score;
    Save();
}

void TeamStateModel::SetState(TeamStateData teamStateData) {
    _data = std::move(teamStateData);
    // What the server answered for the team, stored as a download is.
    data::UnitOfWork work(database());
    Save();
    _teamStateUpdatedSignal->Dispatch();
}

}  // namespace glitzway::social

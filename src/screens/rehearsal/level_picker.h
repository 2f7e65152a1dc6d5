#pragma once

#include <vector>

#include "core/views/game_view.h"
#include "data/match/match_state_model.h"
#include "runner/progress/player_state_model.h"

namespace glitzway::screens {

/// A button that starts a level, and shows the stars won in it.
class LevelPicker : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

private:
    void OnPlay();

    engine::Injected<data::MatchStateModel> _matchState;
    engine::Injected<runner::PlayerStateModel> _playerState;
    int _level = 1;
    std::vector<engine::Ref<engine::GameObject>> _stars;
};

}  // namespace glitzway::screens

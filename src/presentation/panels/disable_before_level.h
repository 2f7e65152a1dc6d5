#pragma once

#include "core/views/game_view.h"
#include "data/progress/level_state_model.h"

namespace glitzway::presentation {

/// Hides its object until the player has a star on the level before the given one.
class DisableBeforeLevel : public core::GameView {
public:
    void Describe(engine::Fields& fields) override { fields("enableOnLevelReached", _enableOnLevelReached); }
    void Inject(engine::Injector& inject) override;

private:
    void OnRegister() override;

    engine::Injected<data::LevelStateModel> _levelStateModel;
    int _enableOnLevelReached = 0;
};

}  // namespace glitzway::presentation

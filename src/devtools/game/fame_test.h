#pragma once

#include "core/views/game_view.h"

namespace glitzway::engine {
class Text;
}
namespace glitzway::runner {
class PlayerStateModel;
}

namespace glitzway::devtools {

/// Fame without running for it: U (or its button) adds 100 points, C (or its button) takes the levels they reach.
/// Its label shows the fame level and points.
class FameTest : public core::GameView {
public:
    static constexpr int kFamePointsStep = 100;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Update() override;

    void AddFamePoints();
    void CheckLevelUp();

private:
    engine::Injected<runner::PlayerStateModel> _playerState;
    engine::Ref<engine::Text> _label;
};

}  // namespace glitzway::devtools

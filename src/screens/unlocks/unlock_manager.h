#pragma once

#include "core/views/game_view.h"

namespace glitzway::screens {

class FameBar;
class UnlockService;

/// Starts the unlock queue whenever the map opens, so that whatever the last run earned is revealed there.
class UnlockManager : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

private:
    engine::Ref<FameBar> _fameBar;
    engine::Injected<UnlockService> _unlockService;
};

}  // namespace glitzway::screens

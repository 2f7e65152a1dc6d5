#pragma once

#include "core/views/game_view.h"
#include "data/clock/server_time.h"

namespace glitzway::monetization {

/// Asks for the server's time when the player returns, so that a reward which came due meanwhile is offered.
class RewardButtonView : public core::GameView {
public:
    void Inject(engine::Injector& inject) override {
        GameView::Inject(inject);
        inject(_serverTime);
    }

    void OnApplicationPause(bool paused) override {
        if (paused || !_serverTime) return;
        engine::LogInfo("RewardButtonView - Requesting refresh of server time");
        _serverTime->Refresh();
    }

private:
    engine::Injected<data::ServerTime> _serverTime;
};

}  // namespace glitzway::monetization

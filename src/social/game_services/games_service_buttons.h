#pragma once

#include "core/views/game_view.h"
#include "social/game_services/i_social_service.h"
#include "social/game_services/social_service_signals.h"

namespace glitzway::presentation {
class SoundManager;
}
namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

/// Opens the games service's achievements. The first press only signs in; a later one opens them.
class AchievementsButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<RequestShowAchievementsSignal> _signal;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<ISocialService> _socialService;
    engine::Injected<presentation::SoundManager> _soundManager;
};

/// The same for the leaderboard.
class LeaderboardButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<RequestShowLeaderboardSignal> _signal;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<ISocialService> _socialService;
    engine::Injected<presentation::SoundManager> _soundManager;
};

}  // namespace glitzway::social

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

/// A button that opens a screen of the store's games service. The first press only signs in; a later one asks for the
/// screen with `TShowSignal`.
template <class TShowSignal>
class GamesServiceButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<TShowSignal> _signal;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<ISocialService> _socialService;
    engine::Injected<presentation::SoundManager> _soundManager;
};

extern template class GamesServiceButtonView<RequestShowAchievementsSignal>;
extern template class GamesServiceButtonView<RequestShowLeaderboardSignal>;

/// Opens the achievements.
class AchievementsButtonView : public GamesServiceButtonView<RequestShowAchievementsSignal> {};

/// Opens the leaderboard.
class LeaderboardButtonView : public GamesServiceButtonView<RequestShowLeaderboardSignal> {};

}  // namespace glitzway::social

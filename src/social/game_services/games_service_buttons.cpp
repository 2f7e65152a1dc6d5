/*
 * Handles a press on the achievements or leaderboard button, with one body for both. OnClick plays
 * the click sound, then needs a connection, then a signed-in player, and dispatches its signal
 * only when both hold. The signal type is what tells the two buttons apart.
 */
#include "social/game_services/games_service_buttons.h"

#include <type_traits>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "presentation/sound/sound_manager.h"
#include "server/reachability/network_check.h"

namespace glitzway::social {

template <class TShowSignal>
void GamesServiceButtonView<TShowSignal>::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &GamesServiceButtonView::OnClick);
}

template <class TShowSignal>
void GamesServiceButtonView<TShowSignal>::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_signal, _networkCheck, _socialService, _soundManager);
}

template <class TShowSignal>
void GamesServiceButtonView<TShowSignal>::OnClick() {
    // Known at compile time, and it only picks log texts; both buttons take the same path.
    constexpr bool isLeaderboard = std::is_same_v<TShowSignal, RequestShowLeaderboardSignal>;
    engine::LogInfo(isLeaderboard ? "LeaderBoardButton.OnClick" : "AchievementsButton.OnClick");
    _soundManager->PlayButtonClick();
    // Checked before the sign-in, so an offline press never reaches Authenticate.
    if (!_networkCheck->HasInternetConnection()) return _networkCheck->ShowNoConnectionPopup();
    if (isLeaderboard) engine::LogInfo("PassedConnectionCheck");
    if (_socialService->IsAuthenticated()) {
        if (isLeaderboard) engine::LogInfo("LeaderBoardButton.IsAuthenticated");
        return _signal->Dispatch();
    }
    _socialService->Authenticate();
    if (engine::Application::platform() == engine::Platform::IOS) _networkCheck->ShowNoSocialServicePopup();
}

// The template bodies live in this file, so a further signal type needs its own instantiation here
// and an extern declaration in the header.
template class GamesServiceButtonView<RequestShowAchievementsSignal>;
template class GamesServiceButtonView<RequestShowLeaderboardSignal>;

}  // namespace glitzway::social

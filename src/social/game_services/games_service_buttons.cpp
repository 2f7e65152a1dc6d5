#include "social/game_services/games_service_buttons.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "presentation/sound/sound_manager.h"
#include "server/reachability/network_check.h"

namespace glitzway::social {

namespace {

/// What the achievements and leaderboard buttons share. Answers whether the screen was asked for.
template <class Signal>
void PressGamesServiceButton(server::NetworkCheck& networkCheck, ISocialService& socialService, Signal& signal,
                             bool isLeaderboard) {
    if (!networkCheck.HasInternetConnection()) return networkCheck.ShowNoConnectionPopup();
    if (isLeaderboard) engine::LogInfo("PassedConnectionCheck");
    if (socialService.IsAuthenticated()) {
        if (isLeaderboard) engine::LogInfo("LeaderBoardButton.IsAuthenticated");
        return signal.Dispatch();
    }
    socialService.Authenticate();
    if (engine::Application::platform() == engine::Platform::IOS) networkCheck.ShowNoSocialServicePopup();
}

}  // namespace

void AchievementsButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &AchievementsButtonView::OnClick);
}

void AchievementsButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_signal, _networkCheck, _socialService, _soundManager);
}

void AchievementsButtonView::OnClick() {
    engine::LogInfo("AchievementsButton.OnClick");
    _soundManager->PlayButtonClick();
    PressGamesServiceButton(*_networkCheck, *_socialService, *_signal, false);
}

void LeaderboardButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &LeaderboardButtonView::OnClick);
}

void LeaderboardButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_signal, _networkCheck, _socialService, _soundManager);
}

void LeaderboardButtonView::OnClick() {
    engine::LogInfo("LeaderBoardButton.OnClick");
    _soundManager->PlayButtonClick();
    PressGamesServiceButton(*_networkCheck, *_socialService, *_signal, true);
}

}  // namespace glitzway::social

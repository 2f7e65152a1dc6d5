/*
 * Offers the free video button, requests the advert and pays out when its result arrives. A click
 * mutes the game, subscribes once to the result signal and dispatches the request;
 * OnRewardVideoSignal then pays, marks the day as used and restores the sound. The used day lives
 * in the player state, and the balances, reward panel and back key belong to the HUD.
 */
#include "screens/map/map_gui_daily_video.h"

#include "data/database/unit_of_work.h"
#include "engine/base/time.h"
#include "screens/map/map_gui_control.h"

namespace glitzway::screens {
namespace {

constexpr float kVideoCheckSeconds = 1;

}  // namespace

void MapGuiDailyVideo::Describe(engine::Fields& fields) {
    fields("ButtonFreeVideo", _buttonFreeVideo);
}

void MapGuiDailyVideo::Inject(engine::Injector& inject) {
    inject(_serverTime, _currencyStateModel, _rewardedAds, _requestRewardedAdsSignal, _rewardedAdResultSignal);
}

// Only a hidden button is polled, at most once a second: a check at 10.0 puts the next at 11.0.
// Unscaled time keeps this going even when game time is slowed or stopped.
void MapGuiDailyVideo::Update() {
    if (_buttonFreeVideo && !_buttonFreeVideo->activeSelf() && engine::Time::unscaledTime() >= _nextVideoCheck) {
        _nextVideoCheck = engine::Time::unscaledTime() + kVideoCheckSeconds;
        CheckIfVideoIsAvailable();
    }
}

void MapGuiDailyVideo::StopListening() {
    _rewardedAdResultSignal->RemoveListener({this, &MapGuiDailyVideo::OnRewardVideoSignal});
}

int MapGuiDailyVideo::Today() const {
    return _serverTime->GetLocalTime().dayOfYear();
}

void MapGuiDailyVideo::CheckIfVideoIsAvailable() {
    engine::SetActive(_buttonFreeVideo,
                      !_view.playerState->isRazezVideoUsedToday(Today()) && _rewardedAds->IsAdReady());
}

void MapGuiDailyVideo::ButtonClickedWatchVideo() {
    // Both conditions are tested again because a visible button isn't polled, so the day or the
    // advert may have changed since it was shown.
    if (_view.playerState->isRazezVideoUsedToday(Today()) || !_rewardedAds->IsAdReady())
        return engine::SetActive(_buttonFreeVideo, false);
    _view._settings.DisableSoundForVideoAd();
    // Subscribed before the request goes out, so that even an immediate result is heard. AddOnce
    // drops the listener after one result; StopListening covers a map destroyed while still
    // waiting.
    _rewardedAdResultSignal->AddOnce({this, &MapGuiDailyVideo::OnRewardVideoSignal});
    _requestRewardedAdsSignal->Dispatch(data::GameElementData::CreateCurrency("reward", 1));
}

void MapGuiDailyVideo::OnRewardVideoSignal(bool watched, data::GameElementData reward) {
    if (watched) {
        // The Edgar and the day it was paid for are saved together.
        data::UnitOfWork work(*_currencyStateModel);
        _currencyStateModel->IncreaseCurrency(data::CurrencyKey::HARD, reward.value);
        _view.UpdateBalances();
        _view.logger->Log(_view.Tag(), "Rewarded  " + std::to_string(reward.value) + " edgars");
        _view.playerState->setDayRazezVideoWatched(Today());
        _view.deltaDNAmanager->RVWatchedEvent("On map for 2 free edgars");
        engine::SetActive(_view._razezRewardPanel, true);
        _view.backButtonManager->AddBackButtonHandler({&_view, &MapGuiControl::HandlerRazezRewardBackButton});
        engine::SetActive(_buttonFreeVideo, false);
    }
    // Outside the branch on purpose: the sound was muted for the advert and has to come back even
    // when it wasn't watched through and nothing was paid.
    _view._settings.CheckMusic();
    _view._settings.CheckSound();
}

}  // namespace glitzway::screens

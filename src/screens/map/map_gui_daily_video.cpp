// The map HUD's daily free video, which pays an Edgar.
#include "data/database/unit_of_work.h"
#include "screens/map/map_gui_control.h"

namespace glitzway::screens {

int MapGuiControl::Today() const {
    return _serverTime->GetLocalTime().dayOfYear();
}

void MapGuiControl::CheckIfVideoIsAvailable() {
    engine::SetActive(_buttonFreeVideo, !playerState->isRazezVideoUsedToday(Today()) && _rewardedAds->IsAdReady());
}

void MapGuiControl::ButtonClickedWatchVideo() {
    if (playerState->isRazezVideoUsedToday(Today()) || !_rewardedAds->IsAdReady())
        return engine::SetActive(_buttonFreeVideo, false);
    DisableSoundForVideoAd();
    _rewardedAdResultSignal->AddOnce({this, &MapGuiControl::OnRewardVideoSignal});
    _requestRewardedAdsSignal->Dispatch(data::GameElementData::CreateCurrency("reward", 1));
}

void MapGuiControl::OnRewardVideoSignal(bool watched, data::GameElementData reward) {
    if (watched) {
        // The Edgar and the day it was paid for are saved together.
        data::UnitOfWork work(*_currencyStateModel);
        _currencyStateModel->IncreaseCurrency(data::CurrencyKey::HARD, reward.value);
        UpdateBalances();
        logger->Log(Tag(), "Rewarded  " + std::to_string(reward.value) + " edgars");
        playerState->setDayRazezVideoWatched(Today());
        deltaDNAmanager->RVWatchedEvent("On map for 2 free edgars");
        engine::SetActive(_razezRewardPanel, true);
        backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerRazezRewardBackButton});
        engine::SetActive(_buttonFreeVideo, false);
    }
    CheckMusic();
    CheckSound();
}

}  // namespace glitzway::screens

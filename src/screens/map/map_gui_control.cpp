#include "screens/map/map_gui_control.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "monetization/analytics/build_version.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "presentation/loading/level_loader.h"
#include "screens/map/map_manager.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/zefo_shop.h"
#include "screens/sounds.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kDebugOn = "debug_on";
constexpr float kVideoCheckSeconds = 1;

}  // namespace

void MapGuiControl::Describe(engine::Fields& fields) {
    fields("manager", _manager);
    fields("SettingsPanel", _settingsPanel);
    fields("PleaseLoginIosPanel", _pleaseLoginIosPanel);
    fields("CheatPanel", _cheatPanel);
    fields("UnlockGatePanel", _unlockGatePanel);
    fields("KeyScreenPanel", _keyScreenPanel);
    fields("FriendsLeaderboardPanel", _friendsLeaderboardPanel);
    fields("ExitGamePanel", _exitGamePanel);
    fields("NoInternetConnectionPanel", _noInternetConnectionPanel);
    fields("RazezRewardPanel", _razezRewardPanel);
    fields("ButtonFreeVideo", _buttonFreeVideo);
    fields("ButtonRestorePurchases", _buttonRestorePurchases);
    fields("RedExclamation_Me", _redExclamationMe);
    fields("RedExclamation_Shop", _redExclamationShop);
    fields("mTermsOfUse", _termsOfUse);
    fields("mPrivacyPolicy", _privacyPolicy);
    fields("mPrivacySettings", _privacySettings);
    fields("UI_SoundOn", _soundOn);
    fields("UI_SoundOff", _soundOff);
    fields("UI_MusicOn", _musicOn);
    fields("UI_MusicOff", _musicOff);
    fields("keyObject", keyObject);
    fields("numberOfStarsKey", _numberOfStarsKey);
    fields("numberOfStarsGateLocked", _numberOfStarsGateLocked);
    fields("versionNumber", _versionNumber);
    fields("gateOpenTsunamiEffect", _gateOpenTsunamiEffect);
    fields("contactingStorePanel", _contactingStorePanel);
    fields("currencyPanels", _currencyPanels);
    fields.Handler("buttonSettingsClicked", this, &MapGuiControl::buttonSettingsClicked);
    fields.Handler("buttonCloseSettingsClicked", this, &MapGuiControl::buttonCloseSettingsClicked);
    fields.Handler("soundToggleClicked", this, &MapGuiControl::soundToggleClicked);
    fields.Handler("musicToggleClicked", this, &MapGuiControl::musicToggleClicked);
    fields.Handler("OnPrivacySettingsButtonClicked", this, &MapGuiControl::OnPrivacySettingsButtonClicked);
    fields.Handler("onPolicyButtonClick", this, &MapGuiControl::onPolicyButtonClick);
    fields.Handler("onTermsOfUseButtonClick", this, &MapGuiControl::onTermsOfUseButtonClick);
    fields.Handler("onCreditsButtonClick", this, &MapGuiControl::onCreditsButtonClick);
    fields.Handler("OnButtonRestorePurchase", this, &MapGuiControl::OnButtonRestorePurchase);
    fields.Handler("onButtonCharacterSelectionTap", this, &MapGuiControl::onButtonCharacterSelectionTap);
    fields.Handler("ButtonClickedWatchVideo", this, &MapGuiControl::ButtonClickedWatchVideo);
    fields.Handler("ButtonOkRazezRewardClicked", this, &MapGuiControl::ButtonOkRazezRewardClicked);
    fields.Handler("buttonFriendsClicked", this, &MapGuiControl::buttonFriendsClicked);
    fields.Handler("buttonBackFriendsClicked", this, &MapGuiControl::buttonBackFriendsClicked);
    fields.Handler("ClickedUnlockGateForEdgars", this, &MapGuiControl::ClickedUnlockGateForEdgars);
    fields.Handler("buttonCloseGateLockedClicked", this, &MapGuiControl::buttonCloseGateLockedClicked);
    fields.Handler("Key_Clicked", this, &MapGuiControl::Key_Clicked);
    fields.Handler("ButtonClickedAreYouSure_NO", this, &MapGuiControl::ButtonClickedAreYouSure_NO);
    fields.Handler("ButtonClickedAreYouSure_YES", this, &MapGuiControl::ButtonClickedAreYouSure_YES);
    fields.Handler("ButtonOkNoInternetClicked", this, &MapGuiControl::ButtonOkNoInternetClicked);
    fields.Handler("cheatButtonClicked", this, &MapGuiControl::cheatButtonClicked);
}

void MapGuiControl::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(playerState, deltaDNAmanager, backButtonManager, _settingState, _interstitialDoneSignal,
           _requestRewardedAdsSignal, _rewardedAds, _rewardedAdResultSignal, _currencyStateModel, _serverTime,
           _networkCheck, _progressStateModel, _signalBlackboardHax, _modelSyncCompletedSignal, _itemConfigModel,
           _itemGroupConfigModel, _inventoryStateModel, _mysteryBoxOpenedSignal, _openMysteryBoxSignal, _billingService,
           _purchasesRestoredSignal, _socialSync);
}

void MapGuiControl::Awake() {
    GameView::Awake();
    backButtonManager->clearAll();
}

void MapGuiControl::Start() {
    GameView::Start();
    engine::SetActive(_buttonRestorePurchases, false);
    UpdateView();
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady += {this, &MapGuiControl::OnOvraReady};
    engine::AudioManager::StartPlaylist(sounds::kMusic, sounds::kMenuMusic);
    setAndCheck();
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerMapBackButton});
    CheckIfVideoIsAvailable();
    CheckExclamation_Me();
    CheckExclamation_Shop();
    _interstitialDoneSignal->AddOnce({this, &MapGuiControl::AdClosedOrFailed});
    RefreshScoreDataOnSceneLoad();
    _modelSyncCompletedSignal->AddListener({this, &MapGuiControl::SyncComplete});
    if (auto shop = ZefoShop::instance()) {
        for (auto refresh : {&MapGuiControl::CheckExclamation_Shop, &MapGuiControl::CheckExclamation_Me,
                             &MapGuiControl::CheckIfVideoIsAvailable, &MapGuiControl::ReEnableCamera,
                             &MapGuiControl::UpdateBalances}) {
            shop->onShopClosedEvent += {this, refresh};
        }
        shop->onShopOpenEvent += {this, &MapGuiControl::DisableCameraForShop};
    }
    if (_versionNumber) _versionNumber->SetText(monetization::BuildVersion::displayVersion());
}

void MapGuiControl::OnDestroy() {
    for (auto handler : {&MapGuiControl::HandlerMapBackButton, &MapGuiControl::HandlerExitGameBackButton,
                         &MapGuiControl::HandlerSettingsBackButton, &MapGuiControl::HandlerGateLockedBackButton,
                         &MapGuiControl::HandlerNoInternetBackButton, &MapGuiControl::HandlerRazezRewardBackButton,
                         &MapGuiControl::HandlerFriendsBackButton, &MapGuiControl::HandlerDoNothing}) {
        backButtonManager->RemoveBackButtonHandler({this, handler});
    }
    _interstitialDoneSignal->RemoveListener({this, &MapGuiControl::AdClosedOrFailed});
    _rewardedAdResultSignal->RemoveListener({this, &MapGuiControl::OnRewardVideoSignal});
    _modelSyncCompletedSignal->RemoveListener({this, &MapGuiControl::SyncComplete});
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady -= {this, &MapGuiControl::OnOvraReady};
    GameView::OnDestroy();
}

void MapGuiControl::Update() {
    // The video service may come up after the map: a hidden video button looks again now and then.
    if (_buttonFreeVideo && !_buttonFreeVideo->activeSelf() && engine::Time::unscaledTime() >= _nextVideoCheck) {
        _nextVideoCheck = engine::Time::unscaledTime() + kVideoCheckSeconds;
        CheckIfVideoIsAvailable();
    }
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    const int edgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    if (coins != _shownCoins || edgars != _shownEdgars) UpdateBalances();
}

void MapGuiControl::UpdateBalances() {
    _shownCoins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    _shownEdgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    if (!_currencyPanels) return;
    _currencyPanels->UpdateCoins();
    _currencyPanels->UpdateEdgars();
}

void MapGuiControl::SyncComplete() {
    _manager->ResetLocalVariables();
    _manager->setupButtonsAndGates();
}

void MapGuiControl::ReEnableCamera() {
    engine::SetActive(_manager->camera, true);
}

void MapGuiControl::DisableCameraForShop() {
    engine::SetActive(_manager->camera, false);
}

void MapGuiControl::cheatButtonClicked() {
    if (!_cheatPanel) return;
    const bool shown = !_cheatPanel->activeSelf();
    _cheatPanel->SetActive(shown);
    engine::Preferences::SetInt(kDebugOn, shown);
}

void MapGuiControl::onButtonCharacterSelectionTap() {
    deltaDNAmanager->ShopEnteredEvent("0", "CharacterSelection", "Item", engine::Scenes::activeName());
    presentation::LevelLoader::LoadCustomScene("CharacterSelection");
}

void MapGuiControl::RefreshScoreDataOnSceneLoad() {
    _socialSync->RefreshRelationsScores(std::to_string(std::max(1, _progressStateModel->GetMaxLevel())));
}

}  // namespace glitzway::screens

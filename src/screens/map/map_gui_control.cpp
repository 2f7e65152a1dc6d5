/*
 * Ties the map's interface to its scene and services and runs it from load to teardown. Describe
 * binds scene fields and button names, Inject fetches the shared models, and both pass the call on
 * to the view parts, which work on the panels and state kept here. Awake empties the back-key list
 * before Start adds the map's own handler, refreshes the parts and subscribes to the sync signal
 * and the shop. After that Update polls the balances, while the shop's events switch the map's
 * camera and interface off and on.
 */
#include "screens/map/map_gui_control.h"

#include "engine/audio/audio_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "monetization/analytics/build_version.h"
#include "presentation/loading/level_loader.h"
#include "screens/map/map_manager.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/zefo_shop.h"
#include "screens/sounds.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kDebugOn = "debug_on";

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
    fields("keyObject", keyObject);
    fields("versionNumber", _versionNumber);
    fields("currencyPanels", _currencyPanels);
    fields("hiddenUnderShop", _hiddenUnderShop);
    // The parts are plain members rather than scene components, so they get their fields and
    // handlers only through this call. A part missing from Panels() would be neither described nor
    // injected.
    for (ViewPart<MapGuiControl>* panel : Panels()) panel->Describe(fields);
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
    inject(playerState, deltaDNAmanager, backButtonManager, _currencyStateModel, _progressStateModel,
           _modelSyncCompletedSignal, _socialSync);
    for (ViewPart<MapGuiControl>* panel : Panels()) panel->Inject(inject);
}

void MapGuiControl::Awake() {
    GameView::Awake();
    // Drops whatever handlers were registered before this map. It has to come ahead of Start, or
    // it would also remove the handler that Start adds for the exit question.
    backButtonManager->clearAll();
}

void MapGuiControl::Start() {
    GameView::Start();
    _restore.HideButton();
    _settings.UpdateView();
    _settings.ListenForSdk();
    engine::AudioManager::StartPlaylist(sounds::kMusic, sounds::kMenuMusic);
    _settings.setAndCheck();
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerMapBackButton});
    _dailyVideo.CheckIfVideoIsAvailable();
    _shopBadges.CheckExclamation_Me();
    _shopBadges.CheckExclamation_Shop();
    _settings.ListenForInterstitial();
    RefreshScoreDataOnSceneLoad();
    _modelSyncCompletedSignal->AddListener({this, &MapGuiControl::SyncComplete});
    // Without a shop instance the map runs on with none of these subscriptions. Closing the shop
    // brings the camera and interface back and works out the badges, the video button and the
    // balances again, as a visit may have changed what they show.
    if (auto shop = ZefoShop::instance()) {
        shop->onShopClosedEvent += {&_shopBadges, &MapGuiShopBadges::CheckExclamation_Shop};
        shop->onShopClosedEvent += {&_shopBadges, &MapGuiShopBadges::CheckExclamation_Me};
        shop->onShopClosedEvent += {&_dailyVideo, &MapGuiDailyVideo::CheckIfVideoIsAvailable};
        shop->onShopClosedEvent += {this, &MapGuiControl::ReEnableCamera};
        shop->onShopClosedEvent += {this, &MapGuiControl::UpdateBalances};
        shop->onShopOpenEvent += {this, &MapGuiControl::DisableCameraForShop};
    }
    if (_versionNumber) _versionNumber->SetText(monetization::BuildVersion::displayVersion());
}

void MapGuiControl::OnDestroy() {
    // Any panel may be showing when the map goes, so every handler is withdrawn, open or not. Each
    // is bound to this object and must not outlive it; a new back-key handler has to be added to
    // this list too.
    for (auto handler : {&MapGuiControl::HandlerMapBackButton, &MapGuiControl::HandlerExitGameBackButton,
                         &MapGuiControl::HandlerSettingsBackButton, &MapGuiControl::HandlerGateLockedBackButton,
                         &MapGuiControl::HandlerNoInternetBackButton, &MapGuiControl::HandlerRazezRewardBackButton,
                         &MapGuiControl::HandlerFriendsBackButton, &MapGuiControl::HandlerDoNothing}) {
        backButtonManager->RemoveBackButtonHandler({this, handler});
    }
    _settings.StopListening();
    _dailyVideo.StopListening();
    _modelSyncCompletedSignal->RemoveListener({this, &MapGuiControl::SyncComplete});
    GameView::OnDestroy();
}

// Balances are compared each frame instead of being announced by whoever changes them. The shown
// values start at -1, so even a player with 0 coins and 0 Edgars gets a first refresh, because 0
// differs from -1.
void MapGuiControl::Update() {
    _dailyVideo.Update();
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    const int edgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    if (coins != _shownCoins || edgars != _shownEdgars) UpdateBalances();
}

// The shown amounts are recorded before the panels are checked. With no panels in the scene,
// Update then still sees matching numbers and doesn't call this again on every frame.
void MapGuiControl::UpdateBalances() {
    _shownCoins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    _shownEdgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    if (!_currencyPanels) return;
    _currencyPanels->UpdateCoins();
    _currencyPanels->UpdateEdgars();
}

// A finished sync may have replaced the progress the map was drawn from, so the manager's local
// values are reset first and the buttons and gates are then set up from the new state.
void MapGuiControl::SyncComplete() {
    _manager->ResetLocalVariables();
    _manager->setupButtonsAndGates();
}

// Exact reverse of DisableCameraForShop: both walk the same groups and must change the same two
// properties, or part of the interface would stay invisible or deaf to taps.
void MapGuiControl::ReEnableCamera() {
    engine::SetActive(_manager->camera, true);
    for (const engine::Ref<engine::CanvasGroup>& group : _hiddenUnderShop) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
}

// Alpha 0 only makes a group invisible; it would still catch taps, so raycasts are switched off as
// well. The objects themselves stay active.
void MapGuiControl::DisableCameraForShop() {
    engine::SetActive(_manager->camera, false);
    for (const engine::Ref<engine::CanvasGroup>& group : _hiddenUnderShop) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

// Flips the panel and stores the new state under the debug key, 1 when it is now shown and 0 when
// hidden. A scene without the panel leaves the preference untouched.
void MapGuiControl::cheatButtonClicked() {
    if (!_cheatPanel) return;
    const bool shown = !_cheatPanel->activeSelf();
    _cheatPanel->SetActive(shown);
    engine::Preferences::SetInt(kDebugOn, shown);
}

void MapGuiControl::onButtonCharacterSelectionTap() {
    // Sent before the load begins, while the active scene's name is still the one the player
    // tapped in.
    deltaDNAmanager->ShopEnteredEvent("0", "CharacterSelection", "Item", engine::Scenes::activeName());
    presentation::LevelLoader::LoadCustomScene("CharacterSelection");
}

// Levels are asked for from 1 up: a new player whose highest level is 0 requests the scores of
// level "1", while one at level 12 requests "12".
void MapGuiControl::RefreshScoreDataOnSceneLoad() {
    _socialSync->RefreshRelationsScores(std::to_string(std::max(1, _progressStateModel->GetMaxLevel())));
}

}  // namespace glitzway::screens

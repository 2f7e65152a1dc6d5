#include "screens/map/map_gui_control.h"

#include "data/database/unit_of_work.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "monetization/analytics/build_version.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "presentation/loading/level_loader.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_manager.h"
#include "screens/popups/credits_panel.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/zefo_shop.h"
#include "screens/sounds.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

using presentation::BackButtonHandlerDelegate;

constexpr std::string_view kSoundBus = "Sound";
constexpr std::string_view kPurchasesRestored = "PurchasesRestored";
constexpr std::string_view kDebugOn = "debug_on";
constexpr std::string_view kPremiumMysteryBox = "PremiumMysteryBox";
constexpr std::string_view kCharacters = "char";
constexpr float kKeyTurnSeconds = 0.35f;
constexpr float kVideoCheckSeconds = 1;
constexpr std::string_view kPolicyPage = "/privacy-policy.html";
constexpr std::string_view kTermsPage = "/terms-of-use.html";
constexpr std::string_view kPublisherHost = "https://www.norvik-games.example";

void ShowStars(const engine::Ref<engine::Text>& label, int collected, int required) {
    if (label) label->SetText(std::to_string(collected) + "/" + std::to_string(required));
}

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

// Back key and panels.

bool MapGuiControl::HandlerMapBackButton() {
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerExitGameBackButton});
    engine::SetActive(_exitGamePanel, true);
    return false;
}

bool MapGuiControl::HandlerExitGameBackButton() {
    engine::SetActive(_exitGamePanel, false);
    return true;
}

bool MapGuiControl::HandlerSettingsBackButton() {
    engine::SetActive(_settingsPanel, false);
    return true;
}

bool MapGuiControl::HandlerGateLockedBackButton() {
    engine::SetActive(_unlockGatePanel, false);
    return true;
}

bool MapGuiControl::HandlerNoInternetBackButton() {
    engine::SetActive(_noInternetConnectionPanel, false);
    return true;
}

bool MapGuiControl::HandlerRazezRewardBackButton() {
    engine::SetActive(_razezRewardPanel, false);
    return true;
}

bool MapGuiControl::HandlerFriendsBackButton() {
    engine::SetActive(_friendsLeaderboardPanel, false);
    return true;
}

void MapGuiControl::Close(engine::Ref<engine::GameObject>& panel, bool (MapGuiControl::*handler)()) {
    backButtonManager->RemoveBackButtonHandler({this, handler});
    engine::SetActive(panel, false);
}

void MapGuiControl::buttonSettingsClicked() {
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerSettingsBackButton});
    engine::SetActive(_settingsPanel, true);
}

void MapGuiControl::buttonCloseSettingsClicked() {
    Close(_settingsPanel, &MapGuiControl::HandlerSettingsBackButton);
}

void MapGuiControl::buttonCloseGateLockedClicked() {
    Close(_unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton);
}

void MapGuiControl::ButtonOkNoInternetClicked() {
    Close(_noInternetConnectionPanel, &MapGuiControl::HandlerNoInternetBackButton);
}

void MapGuiControl::ButtonOkRazezRewardClicked() {
    Close(_razezRewardPanel, &MapGuiControl::HandlerRazezRewardBackButton);
}

void MapGuiControl::ButtonClickedAreYouSure_NO() {
    Close(_exitGamePanel, &MapGuiControl::HandlerExitGameBackButton);
}

void MapGuiControl::ButtonClickedAreYouSure_YES() {
    engine::Application::Quit();
}

void MapGuiControl::OpenNoInternetConnectionPanel() {
    engine::SetActive(_noInternetConnectionPanel, true);
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerNoInternetBackButton});
}

// The back key closes the friends too, as it does every other panel.
void MapGuiControl::buttonFriendsClicked() {
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerFriendsBackButton});
    engine::SetActive(_friendsLeaderboardPanel, true);
}

void MapGuiControl::buttonBackFriendsClicked() {
    Close(_friendsLeaderboardPanel, &MapGuiControl::HandlerFriendsBackButton);
}

void MapGuiControl::DisablePleaseLoginPanelOnMapMove() {
    engine::SetActive(_pleaseLoginIosPanel, false);
}

void MapGuiControl::cheatButtonClicked() {
    if (!_cheatPanel) return;
    const bool shown = !_cheatPanel->activeSelf();
    _cheatPanel->SetActive(shown);
    engine::Preferences::SetInt(kDebugOn, shown);
}

void MapGuiControl::ReEnableCamera() {
    engine::SetActive(_manager->camera, true);
}

void MapGuiControl::DisableCameraForShop() {
    engine::SetActive(_manager->camera, false);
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

// Settings.

void MapGuiControl::UpdateView() {
    engine::Ref<monetization::IOvraConsent> consent = monetization::OVRAMgr::Instance().GetConsentService();
    const bool choiceMade = consent && consent->ShouldShowPrivacyPolicyOption();
    engine::SetActive(_privacySettings, choiceMade);
    engine::SetActive(_termsOfUse, !choiceMade);
    engine::SetActive(_privacyPolicy, !choiceMade);
}

void MapGuiControl::OnOvraReady() {
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady -= {this, &MapGuiControl::OnOvraReady};
    UpdateView();
}

void MapGuiControl::OnPrivacySettingsButtonClicked() {
    if (auto consent = monetization::OVRAMgr::Instance().GetConsentService()) consent->ShowPrivacySettings();
}

void MapGuiControl::onPolicyButtonClick() {
    engine::Application::OpenUrl(std::string(kPublisherHost) + std::string(kPolicyPage));
}

void MapGuiControl::onTermsOfUseButtonClick() {
    engine::Application::OpenUrl(std::string(kPublisherHost) + std::string(kTermsPage));
}

void MapGuiControl::onCreditsButtonClick() {
    CreditsPanelManager::OpenCreditsPanel();
}

void MapGuiControl::onButtonCharacterSelectionTap() {
    deltaDNAmanager->ShopEnteredEvent("0", "CharacterSelection", "Item", engine::Scenes::activeName());
    presentation::LevelLoader::LoadCustomScene("CharacterSelection");
}

void MapGuiControl::RefreshScoreDataOnSceneLoad() {
    _socialSync->RefreshRelationsScores(std::to_string(std::max(1, _progressStateModel->GetMaxLevel())));
}

void MapGuiControl::setAndCheck() {
    if (_signalBlackboardHax->state() == runner::SignalBlackboardHax::State::REQUESTED_AD)
        return DisableSoundForVideoAd();
    CheckSound();
    CheckMusic();
}

void MapGuiControl::CheckSound() {
    const bool on = _settingState->SoundOn();
    engine::SetActive(_soundOn, on);
    engine::SetActive(_soundOff, !on);
    engine::AudioManager::SetBusMuted(kSoundBus, !on);
}

void MapGuiControl::CheckMusic() {
    const bool on = _settingState->MusicOn();
    engine::SetActive(_musicOn, on);
    engine::SetActive(_musicOff, !on);
    engine::AudioManager::SetPlaylistsMuted(!on);
}

void MapGuiControl::DisableSoundForVideoAd() {
    engine::AudioManager::SetBusMuted(kSoundBus, true);
    engine::AudioManager::SetPlaylistsMuted(true);
}

void MapGuiControl::soundToggleClicked() {
    _settingState->ToggleSound();
    CheckSound();
}

void MapGuiControl::musicToggleClicked() {
    _settingState->ToggleMusic();
    CheckMusic();
}

void MapGuiControl::AdClosedOrFailed(const monetization::LocationResult& /*result*/) {
    CheckSound();
    CheckMusic();
}

// The daily free video.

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

// Marks on the store buttons.

void MapGuiControl::CheckExclamation_Me() {
    engine::SetActive(_redExclamationMe, CheckMeIfYouCanBuyCharacter());
}

bool MapGuiControl::CheckMeIfYouCanBuyCharacter() const {
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    const int edgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    const std::vector<data::ItemConfigData> characters = _itemConfigModel->GetItemsByCategory(kCharacters);
    for (auto item = characters.rbegin(); item != characters.rend(); ++item) {
        if (item->costs.empty() || _inventoryStateModel->GetItem(item->id)) continue;
        const data::GameElementData& cost = item->costs.front();
        const bool coinCost = cost.key == engine::EnumName(data::CurrencyKey::SOFT);
        const bool edgarCost = cost.key == engine::EnumName(data::CurrencyKey::HARD);
        if ((coinCost && coins >= cost.value) || (edgarCost && edgars >= cost.value)) return true;
    }
    return false;
}

void MapGuiControl::CheckExclamation_Shop() {
    engine::SetActive(_redExclamationShop, CheckShopIfYouCanBuyUpgrade());
}

bool MapGuiControl::CheckShopIfYouCanBuyUpgrade() const {
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    return std::ranges::any_of(_itemGroupConfigModel->GetAllGroups(), [&](const data::ItemGroupConfigData& group) {
        const std::optional<data::ItemConfigData> next = _itemGroupConfigModel->GetUpgradeOnSale(group);
        return next && !next->costs.empty() && coins >= next->costs.front().value;
    });
}

// Gates.

void MapGuiControl::ClickedOnLockedGate(int collected, int required) {
    ShowStars(_numberOfStarsGateLocked, collected, required);
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerGateLockedBackButton});
    engine::SetActive(_unlockGatePanel, true);
}

void MapGuiControl::ClickedUnlockGateForEdgars() {
    if (!_currencyStateModel->SufficientCurrency(data::CurrencyKey::HARD, kGatePrice)) {
        return ZefoShop::OpenShopStorePanel(data::CurrencyKey::HARD);
    }
    // The price, the open gate and what the map marks for it are saved together.
    data::UnitOfWork work(*_currencyStateModel);
    _currencyStateModel->DecreaseCurrency(data::CurrencyKey::HARD, kGatePrice);
    UpdateBalances();
    Close(_unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton);
    playerState->SetGateUnlockedWithRazez(keyUnlocksGateIndex);
    _manager->setupButtonsAndGates();
    unlockGateAndStartEffects();
}

void MapGuiControl::ActivateKeyPanel() {
    engine::SetActive(_keyScreenPanel, true);
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerDoNothing});
}

void MapGuiControl::setKeyPanelStarNumbers(int collected, int required) {
    ShowStars(_numberOfStarsKey, collected, required);
}

void MapGuiControl::Key_Clicked() {
    if (auto animator = keyObject ? keyObject->GetComponentInChildren<engine::Animator>() : nullptr) {
        animator->SetTrigger("GateKey_ClickedTrigger");
    }
    util::RoutineManager::Core().startRoutine(*this, [](engine::Ref<MapGuiControl> gui) -> engine::Coroutine {
        co_yield engine::Seconds{kKeyTurnSeconds};
        if (!gui) co_return;
        gui->Close(gui->_keyScreenPanel, &MapGuiControl::HandlerDoNothing);
        gui->unlockGateAndStartEffects();
    }(this));
}

void MapGuiControl::unlockGateAndStartEffects() {
    const int gate = keyUnlocksGateIndex;
    deltaDNAmanager->GateUnlocekdEvent(gate);
    playerState->unlockGate(gate);
    if (gate < 1 || gate >= std::ssize(_manager->gateObjects)) return;
    if (const auto& object = _manager->gateObjects[gate]) {
        if (auto animator = object->GetComponentInChildren<engine::Animator>())
            animator->SetTrigger("GateMap_CutTrigger");
    }
    if (_manager->PlaceholderOfGate(gate)) _manager->ShowGateOpened(gate);
    if (!_gateOpenTsunamiEffect) return;
    const engine::Ref<engine::GameObject>& object = _manager->gateObjects[gate];
    engine::Ref<engine::GameObject> effect = engine::Instantiate(
        _gateOpenTsunamiEffect,
        {.position = object ? object->transform().position() : _gateOpenTsunamiEffect->transform().position()});
    if (auto particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

// Restoring purchases.

void MapGuiControl::OnButtonRestorePurchase() {
    if (!_networkCheck->HasInternetConnection()) return;
    engine::SetActive(_contactingStorePanel, true);
    _purchasesRestoredSignal->AddOnce({this, &MapGuiControl::RestorePurchaseComplete});
    _billingService->RestorePurchases();
}

void MapGuiControl::RestorePurchaseComplete(bool /*done*/) {
    engine::Preferences::SetInt(kPurchasesRestored, 1);
    engine::SetActive(_contactingStorePanel, false);
}

// The map's mystery boxes.

std::optional<data::GameElementData> MapGuiControl::OpenPremiumBox() {
    const std::optional<data::ItemConfigData> box = _itemConfigModel->GetItem(kPremiumMysteryBox);
    if (!box) return std::nullopt;
    std::optional<data::GameElementData> reward;
    const auto token = _mysteryBoxOpenedSignal->AddOnce([&reward](const data::MysteryBoxData& opened) {
        if (!opened.rewards.empty()) reward = opened.rewards.front();
    });
    _openMysteryBoxSignal->Dispatch(*box);
    // A box that the command did not answer must not leave a listener for the next one.
    _mysteryBoxOpenedSignal->RemoveListener(token);
    return reward;
}

data::GameElementData MapGuiControl::CollectMysteryBoxStuff() {
    return OpenPremiumBox().value_or(data::GameElementData{});
}

data::GameElementData MapGuiControl::CollectMysteryBoxStuffFirstHardcode() {
    OpenPremiumBox();
    _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, kFirstBoxCoins);
    return data::GameElementData::CreateCurrency(data::CurrencyKey::SOFT, kFirstBoxCoins);
}

void MapGuiControl::RevealMapMysteryBox(int level) {
    engine::Ref<UnlockScreen> screen = UnlockScreen::Create();
    if (!screen) return;
    // The box counts as opened only once its reward is drawn: a reveal closed unopened leaves it on the map.
    screen->UnlockRareMysteryBox(
        [gui = engine::Ref<MapGuiControl>(this), level]() -> std::optional<data::GameElementData> {
            if (!gui) return std::nullopt;
            constexpr int kFirstBoxLevels = 10;
            data::UnitOfWork work(*gui->playerState);
            gui->playerState->SetMysteryBoxOpened(level);
            if (LevelNumberScipt* place = gui->_manager->PlaceholderOfLevel(level)) place->destroyMysteryBox();
            data::GameElementData reward =
                level <= kFirstBoxLevels ? gui->CollectMysteryBoxStuffFirstHardcode() : gui->CollectMysteryBoxStuff();
            gui->UpdateBalances();
            if (reward.key.empty()) return std::nullopt;
            return reward;
        });
}

}  // namespace glitzway::screens

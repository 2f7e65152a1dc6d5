#pragma once

#include <optional>

#include "core/views/game_view.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/clock/server_time.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/ui/text/text.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/rewards/mystery_box.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/store_signals.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "runner/progress/player_state_model.h"
#include "server/reachability/network_check.h"
#include "server/sync/model_sync_signals.h"
#include "social/friends/social_sync.h"

namespace glitzway::screens {

class CurrencyPanels;
class MapManager;

/// The map's interface layer: settings with sound and music, the gate and key panels, the daily free video, the
/// exit question on the back key, the marks on the store buttons, and the rewards of the map's mystery boxes. Each
/// panel it opens holds one back-key handler while it shows, which also keeps the map below from hearing taps.
/// Spread over map_gui_*.cpp, one file a concern.
class MapGuiControl : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    /// Keeps the balances at the top in step with whatever pays or charges: reveals, the daily reward, videos.
    void Update() override;
    void OnDestroy() override;

    // Called by the map.
    void ClickedOnLockedGate(int collected, int required);
    void ActivateKeyPanel();
    void setKeyPanelStarNumbers(int collected, int required);
    void DisablePleaseLoginPanelOnMapMove();
    data::GameElementData CollectMysteryBoxStuff();
    data::GameElementData CollectMysteryBoxStuffFirstHardcode();
    /// Shows the reward of a level's box, which counts as opened once its reward is drawn.
    void RevealMapMysteryBox(int level);

    // Wired to the scene's buttons.
    void buttonSettingsClicked();
    void buttonCloseSettingsClicked() { Close(_settingsPanel, &MapGuiControl::HandlerSettingsBackButton); }
    void soundToggleClicked();
    void musicToggleClicked();
    void OnPrivacySettingsButtonClicked();
    void onPolicyButtonClick();
    void onTermsOfUseButtonClick();
    void onCreditsButtonClick();
    void OnButtonRestorePurchase();
    void onButtonCharacterSelectionTap();
    void ButtonClickedWatchVideo();
    void ButtonOkRazezRewardClicked() { Close(_razezRewardPanel, &MapGuiControl::HandlerRazezRewardBackButton); }
    void buttonFriendsClicked();
    void buttonBackFriendsClicked() { Close(_friendsLeaderboardPanel, &MapGuiControl::HandlerFriendsBackButton); }
    void ClickedUnlockGateForEdgars();
    void buttonCloseGateLockedClicked() { Close(_unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton); }
    void Key_Clicked();
    void ButtonClickedAreYouSure_NO() { Close(_exitGamePanel, &MapGuiControl::HandlerExitGameBackButton); }
    void ButtonClickedAreYouSure_YES();
    void ButtonOkNoInternetClicked() { Close(_noInternetConnectionPanel, &MapGuiControl::HandlerNoInternetBackButton); }
    void cheatButtonClicked();
    void OpenNoInternetConnectionPanel();

    static constexpr int kGatePrice = 20;

    // Read by the map.
    engine::Injected<runner::PlayerStateModel> playerState;
    engine::Injected<monetization::DeltaDNAManagerEvents> deltaDNAmanager;
    engine::Injected<presentation::BackButtonManager> backButtonManager;
    engine::Ref<engine::GameObject> keyObject;
    int keyUnlocksGateIndex = -1;

private:
    /// The exit question's; every other handler hides its panel and is done, but the key panel's, which holds the back
    /// key.
    bool HandlerMapBackButton();
    bool HandlerExitGameBackButton() { return Hidden(_exitGamePanel); }
    bool HandlerSettingsBackButton() { return Hidden(_settingsPanel); }
    bool HandlerGateLockedBackButton() { return Hidden(_unlockGatePanel); }
    bool HandlerNoInternetBackButton() { return Hidden(_noInternetConnectionPanel); }
    bool HandlerRazezRewardBackButton() { return Hidden(_razezRewardPanel); }
    bool HandlerFriendsBackButton() { return Hidden(_friendsLeaderboardPanel); }
    bool HandlerDoNothing() { return false; }
    static bool Hidden(const engine::Ref<engine::GameObject>& panel);
    /// Shows a panel with its back-key handler, or hides it and drops the handler.
    void Open(engine::Ref<engine::GameObject>& panel, bool (MapGuiControl::*handler)());
    void Close(engine::Ref<engine::GameObject>& panel, bool (MapGuiControl::*handler)());

    void UpdateView();
    void OnOvraReady();
    void setAndCheck();
    void CheckSound();
    void CheckMusic();
    void DisableSoundForVideoAd();
    void AdClosedOrFailed(const monetization::LocationResult& result);
    void CheckIfVideoIsAvailable();
    void OnRewardVideoSignal(bool watched, data::GameElementData reward);
    void CheckExclamation_Me();
    bool CheckMeIfYouCanBuyCharacter() const;
    void CheckExclamation_Shop();
    bool CheckShopIfYouCanBuyUpgrade() const;
    void RestorePurchaseComplete(bool done);
    /// Those of the highest level reached, which the run's next-friend indicator reads, whether or not there are
    /// friends yet: at most once an interval.
    void RefreshScoreDataOnSceneLoad();
    void SyncComplete();
    void ReEnableCamera();
    void DisableCameraForShop();
    void UpdateBalances();
    void unlockGateAndStartEffects();
    int Today() const;
    std::optional<data::GameElementData> OpenPremiumBox();

    engine::Ref<MapManager> _manager;
    engine::Ref<engine::GameObject> _settingsPanel, _pleaseLoginIosPanel, _cheatPanel, _unlockGatePanel,
        _keyScreenPanel, _friendsLeaderboardPanel, _exitGamePanel, _noInternetConnectionPanel, _razezRewardPanel;
    engine::Ref<engine::GameObject> _buttonFreeVideo, _buttonRestorePurchases, _redExclamationMe, _redExclamationShop,
        _termsOfUse, _privacyPolicy, _privacySettings, _contactingStorePanel;
    engine::Ref<engine::GameObject> _soundOn, _soundOff, _musicOn, _musicOff;
    engine::Ref<engine::Text> _numberOfStarsKey, _numberOfStarsGateLocked, _versionNumber;
    engine::Ref<engine::GameObject> _gateOpenTsunamiEffect;
    engine::Ref<CurrencyPanels> _currencyPanels;
    int _shownCoins = -1, _shownEdgars = -1;
    float _nextVideoCheck = 0;

    engine::Injected<data::SettingsStateModel> _settingState;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<data::ProgressStateModel> _progressStateModel;
    engine::Injected<runner::SignalBlackboardHax> _signalBlackboardHax;
    engine::Injected<server::ModelSyncCompletedSignal> _modelSyncCompletedSignal;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<monetization::MysteryBoxOpenedSignal> _mysteryBoxOpenedSignal;
    engine::Injected<monetization::OpenMysteryBoxSignal> _openMysteryBoxSignal;
    engine::Injected<monetization::IBillingService> _billingService;
    engine::Injected<monetization::PurchasesRestoredSignal> _purchasesRestoredSignal;
    engine::Injected<social::ISocialSync> _socialSync;
};

}  // namespace glitzway::screens

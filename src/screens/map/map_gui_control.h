#pragma once

#include <array>
#include <vector>

#include "core/views/game_view.h"
#include "data/economy/currency_state_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/progress/player_state_model.h"
#include "screens/map/map_gui_daily_video.h"
#include "screens/map/map_gui_gates.h"
#include "screens/map/map_gui_mystery_boxes.h"
#include "screens/map/map_gui_restore.h"
#include "screens/map/map_gui_settings.h"
#include "screens/map/map_gui_shop_badges.h"
#include "server/sync/model_sync_signals.h"
#include "social/friends/social_sync.h"

namespace glitzway::screens {

class CurrencyPanels;
class MapManager;

/// The map's interface layer: settings with sound and music, the gate and key panels, the daily free video, the
/// exit question on the back key, the marks on the store buttons, and the rewards of the map's mystery boxes. It is the
/// one component of the map's scene that the buttons call; each concern is a panel of its own (map_gui_*.h) that
/// injects what it uses. The HUD keeps the panels' frames and the back key: each panel it opens holds one back-key
/// handler while it shows, which also keeps the map below from hearing taps.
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
    void ClickedOnLockedGate(int collected, int required) { _gates.ClickedOnLockedGate(collected, required); }
    void ActivateKeyPanel();
    void setKeyPanelStarNumbers(int collected, int required) { _gates.setKeyPanelStarNumbers(collected, required); }
    void DisablePleaseLoginPanelOnMapMove();
    data::GameElementData CollectMysteryBoxStuff() { return _mysteryBoxes.CollectMysteryBoxStuff(); }
    data::GameElementData CollectMysteryBoxStuffFirstHardcode() {
        return _mysteryBoxes.CollectMysteryBoxStuffFirstHardcode();
    }
    /// Shows the reward of a level's box, which counts as opened once its reward is drawn.
    void RevealMapMysteryBox(int level) { _mysteryBoxes.RevealMapMysteryBox(level); }

    // Wired to the scene's buttons.
    void buttonSettingsClicked();
    void buttonCloseSettingsClicked() { Close(_settingsPanel, &MapGuiControl::HandlerSettingsBackButton); }
    void soundToggleClicked() { _settings.soundToggleClicked(); }
    void musicToggleClicked() { _settings.musicToggleClicked(); }
    void OnPrivacySettingsButtonClicked() { _settings.OnPrivacySettingsButtonClicked(); }
    void onPolicyButtonClick() { _settings.onPolicyButtonClick(); }
    void onTermsOfUseButtonClick() { _settings.onTermsOfUseButtonClick(); }
    void onCreditsButtonClick() { _settings.onCreditsButtonClick(); }
    void OnButtonRestorePurchase() { _restore.OnButtonRestorePurchase(); }
    void onButtonCharacterSelectionTap();
    void ButtonClickedWatchVideo() { _dailyVideo.ButtonClickedWatchVideo(); }
    void ButtonOkRazezRewardClicked() { Close(_razezRewardPanel, &MapGuiControl::HandlerRazezRewardBackButton); }
    void buttonFriendsClicked();
    void buttonBackFriendsClicked() { Close(_friendsLeaderboardPanel, &MapGuiControl::HandlerFriendsBackButton); }
    void ClickedUnlockGateForEdgars() { _gates.ClickedUnlockGateForEdgars(); }
    void buttonCloseGateLockedClicked() { Close(_unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton); }
    void Key_Clicked() { _gates.Key_Clicked(); }
    void ButtonClickedAreYouSure_NO() { Close(_exitGamePanel, &MapGuiControl::HandlerExitGameBackButton); }
    void ButtonClickedAreYouSure_YES();
    void ButtonOkNoInternetClicked() { Close(_noInternetConnectionPanel, &MapGuiControl::HandlerNoInternetBackButton); }
    void cheatButtonClicked();
    void OpenNoInternetConnectionPanel();

    // Read by the map and the panels.
    engine::Injected<runner::PlayerStateModel> playerState;
    engine::Injected<monetization::DeltaDNAManagerEvents> deltaDNAmanager;
    engine::Injected<presentation::BackButtonManager> backButtonManager;
    engine::Ref<engine::GameObject> keyObject;
    int keyUnlocksGateIndex = -1;

private:
    friend class MapGuiDailyVideo;
    friend class MapGuiGates;
    friend class MapGuiMysteryBoxes;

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

    /// Those of the highest level reached, which the run's next-friend indicator reads, whether or not there are
    /// friends yet: at most once an interval.
    void RefreshScoreDataOnSceneLoad();
    void SyncComplete();
    /// The shop covers the whole map: while it is open, the map's camera is off and its interface hidden, so that
    /// none of it shows through the shop as that fades in.
    void ReEnableCamera();
    void DisableCameraForShop();
    void UpdateBalances();
    std::array<ViewPart<MapGuiControl>*, 6> Panels() {
        return {&_settings, &_gates, &_mysteryBoxes, &_dailyVideo, &_shopBadges, &_restore};
    }

    engine::Ref<MapManager> _manager;
    engine::Ref<engine::GameObject> _settingsPanel, _pleaseLoginIosPanel, _cheatPanel, _unlockGatePanel,
        _keyScreenPanel, _friendsLeaderboardPanel, _exitGamePanel, _noInternetConnectionPanel, _razezRewardPanel;
    engine::Ref<engine::Text> _versionNumber;
    engine::Ref<CurrencyPanels> _currencyPanels;
    std::vector<engine::Ref<engine::CanvasGroup>> _hiddenUnderShop;
    int _shownCoins = -1, _shownEdgars = -1;

    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<data::ProgressStateModel> _progressStateModel;
    engine::Injected<server::ModelSyncCompletedSignal> _modelSyncCompletedSignal;
    engine::Injected<social::ISocialSync> _socialSync;

    MapGuiSettings _settings{*this};
    MapGuiGates _gates{*this};
    MapGuiMysteryBoxes _mysteryBoxes{*this};
    MapGuiDailyVideo _dailyVideo{*this};
    MapGuiShopBadges _shopBadges{*this};
    MapGuiRestore _restore{*this};
};

}  // namespace glitzway::screens

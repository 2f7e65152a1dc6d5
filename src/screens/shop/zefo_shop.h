#pragma once

#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/economy/currency_key.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "engine/animation/tween.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/i_store_manager.h"
#include "presentation/back_key/back_button_manager.h"
#include "screens/shop/free_list_item.h"
#include "screens/shop/list_item.h"
#include "screens/shop/store_list_item.h"
#include "screens/shop/upgrade_list_item.h"
#include "screens/shop/zefo_shop_free_video.h"
#include "screens/shop/zefo_shop_mystery_box.h"
#include "screens/shop/zefo_shop_scroll.h"
#include "screens/unlocks/unlock_signals.h"
#include "server/reachability/network_check.h"
#include "server/sync/model_sync_signals.h"
#include "util/routines/routine.h"

namespace glitzway::screens {

/// The shop over the map and the character store: upgrades for coins, packs for real money and a free video, on three
/// tabs that slide side by side under the player's balances. Its rows are built once, when it starts, and refreshed in
/// place. Only the first shop of a scene lives; the class-wide operations reach it, and do nothing without it. Its
/// motion, its free video and its mystery box are parts of it (zefo_shop_*.h) that inject what they use.
class ZefoShop : public core::GameView {
public:
    enum class FreeListItemType { VIDEO, OTHER };
    friend void DescribeEnum(engine::EnumNames<FreeListItemType>& names) { names.InOrder({"VIDEO", "OTHER"}); }

    static constexpr std::string_view normalMysteryBoxId = "NormalMysteryBox";
    static constexpr float kTabSpacing = 1500;
    static constexpr float kCoinPacksHeight = 400;
    static constexpr float kEdgarPacksHeight = 2550;
    /// Room for the box and the doubler above the upgrades.
    static constexpr float kUpgradeListOffset = 350;

    static engine::Ref<ZefoShop> instance();
    /// True while a shop is open.
    static bool screenActive();
    /// Set after a server sync: the next opening refreshes every list.
    static void SetShopNeedsUpdate();

    static void OpenShop();
    static void OpenShopStorePanel(data::CurrencyKey whichType);
    static void CloseShop();
    static void CreatePrizeList(const std::string& mysteryBoxId);

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The map's arrow asks for the tutorial before the first visit.
    void TutorialModeOn() { _tutorialMode = true; }
    /// "--" when billing fails to answer.
    std::string GetLocalizedPrice(const std::string& itemConfigId) const;

    void UpdateShopAfterUnlock();
    void UpdateUpgradeListView();
    void UpdateStoreListView();
    void UpdateFreeListView();
    void InitPermaDouble();
    void UpdatePermaDouble() { InitPermaDouble(); }
    void UpdateEdgarsPanel();
    void UpdateGoldPanel();

    void OnBTNUpgradesTap() { SelectTab(kUpgrades); }
    void OnBTNStoreTap() { SelectTab(kStore); }
    void OnBTNFreeTap() { SelectTab(kFree); }
    void OnButtonBackTap();
    bool OnButtonBackTapAndroid();
    void LateUpdate() override { _scroller.DimTheJumpInView(); }
    void SlideToCoinsStorePanel() { _scroller.SlideStoreTo(kCoinPacksHeight); }
    void SlideToEdgarsStorePanel() { _scroller.SlideStoreTo(kEdgarPacksHeight); }
    void OnButtonNoInternetTap() { _noInternetPanel->SetActive(false); }
    void ShowPrizes() { CreatePrizeList(std::string(normalMysteryBoxId)); }

    // Buying and claiming.
    void OnUpgradePowerupTap(engine::Ref<UpgradeListItem> row);
    void BuyItem(const data::ItemConfigData& icd);
    void BuyGroupItem(const data::ItemGroupConfigData& igcd);
    void OnButtonBuyPermaDoubleTap();
    void OnMysteryBoxBuy() { _mysteryBox.OnMysteryBoxBuy(); }
    void OnBTNVideoRewardTap() { _freeVideo.OnBTNVideoRewardTap(); }
    void OnBTNLinkRewardTap(engine::Ref<FreeListItem> item);
    void OnBTNLinkClaimedTap(engine::Ref<FreeListItem> item);
    /// Opens one box, and answers what the reveal shows; none when the box did not open.
    std::optional<data::GameElementData> CollectMysteryBoxStuff() { return _mysteryBox.CollectMysteryBoxStuff(); }

    engine::Event<> onShopOpenEvent;
    engine::Event<> onShopClosedEvent;

    /// Lays rows out one under the other, as the lists are, from the top.
    void SortListView(std::vector<engine::Ref<ListItem>>& whichList, float itemSpacing) const;

    /// For tests and tools that look at a tab.
    const ListView& listView(int tab) const { return *_views[static_cast<std::size_t>(tab)]; }
    int whichTabIsActive() const { return _whichTabIsActive; }
    bool tutorialMode() const { return _tutorialMode; }

    static constexpr int kUpgrades = 0;
    static constexpr int kStore = 1;
    static constexpr int kFree = 2;

protected:
    void RemoveListeners() override;

private:
    friend class ShopFreeVideo;
    friend class ShopMysteryBox;
    friend class ShopScroller;

    struct Statics;
    static Statics& statics();

    void Open();
    void Close();
    void ShowBalances();
    void SelectTab(int tab);

    void BuildUpgradeList();
    void BuildStoreList();
    void BuildFreeList();
    void SortListView(ListView& listView, float offset) const;
    void SetUpgradeRow(UpgradeListItem& row);
    /// Puts the row's chain at a level: its item, its top, and the next level's item.
    void ShowLevel(UpgradeListItem& row, int level) const;

    ListView* currentView();

    void OnGotInternetConnection(bool connected);
    /// A shop built in a later scene reads the synced catalogue anyway; this one refreshes at its next opening.
    void OnModelSyncCompleted() { SetShopNeedsUpdate(); }
    bool PassesNetworkGate(const std::string& itemName);
    monetization::RealMoneyData RealMoneyPaid(const data::ItemConfigData& item,
                                              const monetization::PurchaseIAPResult& purchase) const;
    void OnBuyUpgradeResolved(const monetization::BuyItemResult& result, engine::Ref<UpgradeListItem> row);
    /// After a purchase undone, since its handlers showed it as it went.
    void ShowWhatTheModelsHold();
    void OnIAPStoreItemResolved(const monetization::BuyItemResult& result, const data::ItemConfigData& icd);
    void OnResolvedPermaDoubleUpgrade(const monetization::BuyItemResult& result);

    void TutorialCheck();
    engine::Coroutine OpenTutorial();
    bool MagnetUpgradeAffordable() const;
    void UpgradedMagnetTutorial();
    engine::Coroutine TutorialDelay();
    /// The tutorial mask's darkness as a share of the darkness that content gives it.
    void SetMaskShade(float share);
    engine::Coroutine ArrowRoutine(engine::Ref<engine::Transform> arrow);
    void RestartArrow(const engine::Ref<engine::Transform>& arrow);
    void CompleteTutorial();

    engine::Injected<UnlockScreenCompletedSignal> _unlockScreenCompletedSignal;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<monetization::IBillingService> _billingService;
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<server::NetworkConnectionChangedSignal> _networkConnectionChangedSignal;
    engine::Injected<server::ModelSyncCompletedSignal> _modelSyncCompletedSignal;
    engine::Injected<monetization::IStoreManager> _storeManager;

    engine::Ref<engine::GameObject> _shopCanvas, _holder;
    ListView _upgradeListView, _storeListView, _freeListView;
    std::array<ListView*, 3> _views{&_upgradeListView, &_storeListView, &_freeListView};
    engine::Ref<engine::Text> _edgarsAmount, _coinsAmount;
    engine::Ref<engine::GameObject> _edgarsButton, _coinsButton;
    std::vector<engine::Ref<engine::GameObject>> _buttonUpgrades, _buttonStore, _buttonFree;
    engine::Ref<engine::GameObject> _upgradeListItemTemplate, _storeListItemTemplate;
    std::vector<engine::Ref<engine::GameObject>> _freeListItemTemplate;
    engine::Ref<engine::GameObject> _contactingStorePanel, _noInternetPanel;
    engine::Ref<engine::Button> _doubleCoinListButton;
    engine::Ref<engine::GameObject> _buttonBuy, _buttonActive;
    engine::Ref<engine::Text> _buttonBuyText, _permaDoubleDescription, _permaDoubleName;
    engine::Ref<engine::Transform> _backButton;
    engine::Ref<engine::GameObject> _tutorialMask, _magnetTutorialDesc, _backTutorialDesc;
    engine::Ref<engine::Image> _tutorialMaskImage;
    float _tutorialMaskAlpha = -1;
    engine::Ref<engine::Transform> _magnetArrow, _backArrow;

    int _currentView = -1;
    int _whichTabIsActive = kUpgrades;

    engine::Ref<UpgradeListItem> _magnetButton;
    bool _tutorialMode = false;
    engine::Ref<engine::Transform> _magnetPrevParent, _backBtnPrevParent;
    engine::Ref<engine::Button> _btnMagnetUpgrade;
    engine::Delegate<> _magnetTutorialTap;
    /// The magnet's level when the lesson asked for the next one.
    int _magnetLevelAsked = 0;
    util::RoutineHandle _openTutorialRoutine, _arrowRoutine, _tutorialDelay;

    ShopScroller _scroller{*this};
    ShopFreeVideo _freeVideo{*this};
    ShopMysteryBox _mysteryBox{*this};
    std::array<ViewPart<ZefoShop>*, 3> Parts() { return {&_scroller, &_freeVideo, &_mysteryBox}; }
};

}  // namespace glitzway::screens

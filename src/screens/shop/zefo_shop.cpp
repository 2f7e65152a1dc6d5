/*
 * Runs the shop screen, with its upgrade, store and free tabs, for a single registered instance
 * that other code reaches through static calls. Awake registers the instance, Start builds and
 * sorts the lists and then subscribes to signals, and opening or closing moves the canvas between
 * the shop and its holder. A request to refresh is only a shared flag, which the next opening uses
 * up by updating the lists. The static calls that open, close or add a prize list do nothing while
 * no shop is registered.
 */
#include "screens/shop/zefo_shop.h"

#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/base/statics.h"
#include "engine/input/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "presentation/gestures/zefo_touch_kit.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/format_utility.h"
#include "screens/shop/prize_list.h"
#include "screens/sounds.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

// The three strings that are reported to analytics when a tab is selected.
struct Tab {
    const char* shopID;
    const char* shopName;
    const char* shopType;
};
// SelectTab uses the tab number as an index here, so the order of the entries has to follow the
// tab constants.
constexpr std::array<Tab, 3> kTabs{
    {{"1", "ZefoShop-Upgrade", "Item"}, {"2", "ZefoShop-Store", "Real"}, {"3", "ZefoShop-Free", "Virtual"}}};

// The first look is for an unselected tab and the second for the selected one. A button with fewer
// than two looks is left unchanged.
void ShowLook(const std::vector<engine::Ref<engine::GameObject>>& looks, bool selected) {
    if (looks.size() < 2) return;
    looks[0]->SetActive(!selected);
    looks[1]->SetActive(selected);
}

}  // namespace

// State that the static calls share. The refresh flag can be set while the shop is closed or not
// there at all, and it waits for the next opening.
struct ZefoShop::Statics {
    engine::Ref<ZefoShop> instance;
    bool screenActive = false;
    bool shopNeedsUpdate = false;
};

ZefoShop::Statics& ZefoShop::statics() {
    return engine::Static<Statics>();
}

engine::Ref<ZefoShop> ZefoShop::instance() {
    return statics().instance;
}

bool ZefoShop::screenActive() {
    return statics().screenActive;
}

void ZefoShop::SetShopNeedsUpdate() {
    statics().shopNeedsUpdate = true;
}

void ZefoShop::OpenShop() {
    if (auto shop = instance()) shop->Open();
}

// Follows the same steps as Open, but goes to the store tab whatever was selected before, scrolls
// to the packs of the wanted currency, and does not check the tutorial.
void ZefoShop::OpenShopStorePanel(data::CurrencyKey whichType) {
    auto shop = instance();
    if (!shop) return;
    shop->_holder->SetActive(true);
    statics().screenActive = true;
    // Takes the canvas out of the holder for as long as the shop is open; Close puts it back.
    shop->_shopCanvas->transform().SetParent(shop->transform(), engine::Keep::LocalPose);
    shop->onShopOpenEvent();
    shop->ShowBalances();
    shop->SelectTab(kStore);
    shop->_backButtonManager->AddBackButtonHandler({shop.get(), &ZefoShop::OnButtonBackTapAndroid});
    shop->_storeListView.ScrollTo(whichType == data::CurrencyKey::SOFT ? kCoinPacksHeight : kEdgarPacksHeight);
    // Reads and clears the flag in one step, so one request leads to one refresh, and a request
    // made during the refresh is kept for the next opening.
    if (std::exchange(statics().shopNeedsUpdate, false)) {
        shop->UpdateUpgradeListView();
        shop->UpdateStoreListView();
        shop->UpdateFreeListView();
        shop->InitPermaDouble();
    }
}

void ZefoShop::CloseShop() {
    if (auto shop = instance()) shop->Close();
}

void ZefoShop::CreatePrizeList(const std::string& mysteryBoxId) {
    if (!instance()) return;
    const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadTemplate(PrizeList::kTemplate);
    if (!prefab) {
        engine::LogError("ZefoShop - no template {}", PrizeList::kTemplate);
        return;
    }
    engine::Ref<engine::GameObject> list = engine::Instantiate(prefab);
    // The id is set before the list is made active, so a list that starts on activation finds this
    // box and not its default one.
    if (auto prizes = list->GetComponent<PrizeList>()) prizes->mysteryBoxId = mysteryBoxId;
    list->SetActive(true);
}

void ZefoShop::Describe(engine::Fields& fields) {
    fields("shopCanvas", _shopCanvas);
    fields("holder", _holder);
    fields("upgradeListView", _upgradeListView);
    fields("storeListView", _storeListView);
    fields("freeListView", _freeListView);
    fields("edgarsAmount", _edgarsAmount);
    fields("coinsAmount", _coinsAmount);
    fields("edgarsButton", _edgarsButton);
    fields("coinsButton", _coinsButton);
    fields("buttonUpgrades", _buttonUpgrades);
    fields("buttonStore", _buttonStore);
    fields("buttonFree", _buttonFree);
    fields("upgradeListItemTemplate", _upgradeListItemTemplate);
    fields("storeListItemTemplate", _storeListItemTemplate);
    fields("freeListItemTemplate", _freeListItemTemplate);
    fields("ContactingStorePanel", _contactingStorePanel);
    fields("noInternetPanel", _noInternetPanel);
    fields("doubleCoinListButton", _doubleCoinListButton);
    fields("buttonBuy", _buttonBuy);
    fields("buttonBuyText", _buttonBuyText);
    fields("buttonActive", _buttonActive);
    fields("permaDoubleDescription", _permaDoubleDescription);
    fields("permaDoubleName", _permaDoubleName);
    fields("backButton", _backButton);
    fields("tutorialMask", _tutorialMask);
    fields("magnetTutorialDesc", _magnetTutorialDesc);
    fields("backTutorialDesc", _backTutorialDesc);
    fields("magnetArrow", _magnetArrow);
    fields("backArrow", _backArrow);
    // The parts register their fields in the same set as the shop's own, so a name used here must
    // not be reused by a part for something else.
    for (ViewPart<ZefoShop>* part : Parts()) part->Describe(fields);
    fields.Handler("OnBTNUpgradesTap", this, &ZefoShop::OnBTNUpgradesTap);
    fields.Handler("OnBTNStoreTap", this, &ZefoShop::OnBTNStoreTap);
    fields.Handler("OnBTNFreeTap", this, &ZefoShop::OnBTNFreeTap);
    fields.Handler("OnButtonBackTap", this, &ZefoShop::OnButtonBackTap);
    fields.Handler("SlideToCoinsStorePanel", this, &ZefoShop::SlideToCoinsStorePanel);
    fields.Handler("SlideToEdgarsStorePanel", this, &ZefoShop::SlideToEdgarsStorePanel);
    fields.Handler("OnButtonNoInternetTap", this, &ZefoShop::OnButtonNoInternetTap);
    fields.Handler("ShowPrizes", this, &ZefoShop::ShowPrizes);
    fields.Handler("OnMysteryBoxBuy", this, &ZefoShop::OnMysteryBoxBuy);
    fields.Handler("OnButtonBuyPermaDoubleTap", this, &ZefoShop::OnButtonBuyPermaDoubleTap);
    // The handler called "OpenShop" leads to the member Open on this object, not to the static
    // OpenShop.
    fields.Handler("OpenShop", this, &ZefoShop::Open);
}

void ZefoShop::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_unlockScreenCompletedSignal, _inventoryStateModel, _itemGroupConfigModel, _itemConfigModel,
           _currencyStateModel, _billingService, _rewardedAds, _backButtonManager, _dnaEvents, _networkCheck,
           _networkConnectionChangedSignal, _modelSyncCompletedSignal, _storeManager);
    for (ViewPart<ZefoShop>* part : Parts()) part->Inject(inject);
}

void ZefoShop::Awake() {
    // A second shop destroys itself and returns before it registers or runs the base Awake, so the
    // first one stays in charge.
    if (instance() && instance().get() != this) {
        engine::Destroy(engine::Ref(gameObject()));
        return;
    }
    statics().instance = this;
    GameView::Awake();
}

void ZefoShop::Start() {
    GameView::Start();
    _scroller.ListenToTheFinger();

    BuildUpgradeList();
    BuildStoreList();
    BuildFreeList();
    InitPermaDouble();
    // Sorting needs the rows in place, so the lists are built first, and their heights are updated
    // last.
    SortListView(_upgradeListView, kUpgradeListOffset);
    SortListView(_storeListView, 0);
    SortListView(_freeListView, 0);
    for (ListView* view : _views) view->UpdateListSizeY();

    // Comes before the two panels, which read the balances straight away.
    EnsureBalanceRecords(*_currencyStateModel);
    UpdateEdgarsPanel();
    UpdateGoldPanel();
    // Subscribing comes last, so no signal can ask for a list update before the lists have been
    // built. A listener added here needs its counterpart in RemoveListeners.
    _networkConnectionChangedSignal->AddListener({this, &ZefoShop::OnGotInternetConnection});
    _unlockScreenCompletedSignal->AddListener({this, &ZefoShop::UpdateShopAfterUnlock});
    _modelSyncCompletedSignal->AddListener({this, &ZefoShop::OnModelSyncCompleted});
}

void ZefoShop::OnDestroy() {
    // A duplicate that Awake has turned away is destroyed too, and it must not mark the registered
    // shop as closed.
    if (instance().get() == this) statics().screenActive = false;
    GameView::OnDestroy();
}

void ZefoShop::RemoveListeners() {
    _freeVideo.Forget();
    _networkConnectionChangedSignal->RemoveListener({this, &ZefoShop::OnGotInternetConnection});
    // This handler is added on opening and not in Start, unlike the three signal listeners around
    // it.
    _backButtonManager->RemoveBackButtonHandler({this, &ZefoShop::OnButtonBackTapAndroid});
    _unlockScreenCompletedSignal->RemoveListener({this, &ZefoShop::UpdateShopAfterUnlock});
    _modelSyncCompletedSignal->RemoveListener({this, &ZefoShop::OnModelSyncCompleted});
}

std::string ZefoShop::GetLocalizedPrice(const std::string& itemConfigId) const {
    try {
        return _billingService->GetLocalizedPriceString(itemConfigId);
    } catch (const std::exception& error) {
        engine::LogWarning("There was an exception while getting localized price: {}", error.what());
        return "--";
    }
}

void ZefoShop::Open() {
    _holder->SetActive(true);
    statics().screenActive = true;
    _shopCanvas->transform().SetParent(transform(), engine::Keep::LocalPose);
    onShopOpenEvent();
    ShowBalances();
    // The shop reopens on the tab that was last selected. Any value other than the free or store
    // tab, such as one from before the first selection, leads to the upgrades.
    SelectTab(_whichTabIsActive == kFree ? kFree : _whichTabIsActive == kStore ? kStore : kUpgrades);
    _backButtonManager->AddBackButtonHandler({this, &ZefoShop::OnButtonBackTapAndroid});
    if (std::exchange(statics().shopNeedsUpdate, false)) {
        UpdateUpgradeListView();
        UpdateStoreListView();
        UpdateFreeListView();
        InitPermaDouble();
    }
    TutorialCheck();
}

void ZefoShop::Close() {
    // The canvas returns to the holder before the holder is switched off, so that it is hidden
    // along with it.
    _shopCanvas->transform().SetParent(_holder->transform(), engine::Keep::LocalPose);
    _holder->SetActive(false);
    statics().screenActive = false;
    _freeVideo.Forget();
    engine::AudioManager::PlaySound(sounds::kBack);
    onShopClosedEvent();
    // Closing the shop ends a running tutorial, whichever way the close was asked for, since the
    // test sits here and not in the button handlers.
    if (_tutorialMode) {
        CompleteTutorial();
        _dnaEvents->TutorialStepCompleteEvent("ExitShop");
    }
}

void ZefoShop::OnButtonBackTap() {
    Close();
    _backButtonManager->RemoveBackButtonHandler({this, &ZefoShop::OnButtonBackTapAndroid});
}

bool ZefoShop::OnButtonBackTapAndroid() {
    Close();
    return true;
}

void ZefoShop::ShowBalances() {
    UpdateGoldPanel();
    UpdateEdgarsPanel();
}

// The HARD currency is the one shown as Edgars, and SOFT is the one shown as coins.
void ZefoShop::UpdateEdgarsPanel() {
    _edgarsAmount->SetText(
        FormatUtility::GetCommaFormatedPrice(_currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD)));
}

void ZefoShop::UpdateGoldPanel() {
    _coinsAmount->SetText(
        FormatUtility::GetCommaFormatedPrice(_currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT)));
}

// Brings the tab buttons, the balance buttons, analytics and the scroller into line with one tab
// number. That number has to be a valid index into kTabs, as it is not checked. The event is sent
// on every call, even when the same tab is chosen again, so each opening of the shop is reported.
void ZefoShop::SelectTab(int tab) {
    ShowLook(_buttonUpgrades, tab == kUpgrades);
    ShowLook(_buttonStore, tab == kStore);
    ShowLook(_buttonFree, tab == kFree);
    _edgarsButton->SetActive(tab != kStore);
    _coinsButton->SetActive(tab != kStore);
    _whichTabIsActive = tab;
    const Tab& names = kTabs[static_cast<std::size_t>(tab)];
    _dnaEvents->ShopEnteredEvent(names.shopID, names.shopName, names.shopType, engine::Scenes::activeName());
    // Set before the slide starts, so currentView() already returns the new list while the panels
    // move.
    _currentView = tab;
    _scroller.SlidePanelsTo(tab);
}

ListView* ZefoShop::currentView() {
    // A negative number means that no list is in view. It is tested before the cast, which would
    // turn -1 into a huge index.
    return _currentView < 0 ? nullptr : _views[static_cast<std::size_t>(_currentView)];
}

// The argument is ignored, so the lists are updated whichever value the signal brings.
void ZefoShop::OnGotInternetConnection(bool /*connected*/) {
    UpdateUpgradeListView();
    UpdateFreeListView();
    UpdateStoreListView();
    InitPermaDouble();
}

// Unlike the connection handler, this one also reads the balances again. It leaves the refresh
// flag alone, so a request already waiting still leads to an update at the next opening.
void ZefoShop::UpdateShopAfterUnlock() {
    ShowBalances();
    UpdateUpgradeListView();
    UpdateStoreListView();
    UpdateFreeListView();
    InitPermaDouble();
}

}  // namespace glitzway::screens

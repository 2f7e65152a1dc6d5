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

using engine::Ease;

constexpr float kSlideSecondsPerPanel = 0.17f;
constexpr float kShortestFling = 0.15f;
/// A flick is measured in points of a phone screen this high, whatever the window.
constexpr float kFlingScreenPoints = 960;
constexpr float kEdgeSettleSeconds = 0.2f;
constexpr float kJumpSeconds = 0.5f;
/// The store list shows the Edgar packs once it is scrolled past halfway from the coin packs to them.
constexpr float kEdgarsInViewHeight = (ZefoShop::kCoinPacksHeight + ZefoShop::kEdgarPacksHeight) / 2;
/// A flung list settles in a thirtieth of the fling's step in seconds, kept between a quick settle and a second.
constexpr float kFlingStepsPerSecond = 30;
constexpr float kQuickestFlingSettle = 0.2f;
constexpr float kSlowestFlingSettle = 1;

struct Tab {
    const char* shopID;
    const char* shopName;
    const char* shopType;
};
constexpr std::array<Tab, 3> kTabs{
    {{"1", "ZefoShop-Upgrade", "Item"}, {"2", "ZefoShop-Store", "Real"}, {"3", "ZefoShop-Free", "Virtual"}}};

void ShowLook(const std::vector<engine::Ref<engine::GameObject>>& looks, bool selected) {
    if (looks.size() < 2) return;
    looks[0]->SetActive(!selected);
    looks[1]->SetActive(selected);
}

}  // namespace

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

void ZefoShop::OpenShopStorePanel(data::CurrencyKey whichType) {
    auto shop = instance();
    if (!shop) return;
    shop->_holder->SetActive(true);
    statics().screenActive = true;
    shop->_shopCanvas->transform().SetParent(shop->transform(), engine::Keep::LocalPose);
    shop->onShopOpenEvent();
    shop->ShowBalances();
    shop->SelectTab(kStore);
    shop->_backButtonManager->AddBackButtonHandler({shop.get(), &ZefoShop::OnButtonBackTapAndroid});
    shop->_storeListView.ScrollTo(whichType == data::CurrencyKey::SOFT ? kCoinPacksHeight : kEdgarPacksHeight);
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
    if (auto prizes = list->GetComponent<PrizeList>()) prizes->mysteryBoxId = mysteryBoxId;
    list->SetActive(true);
}

void ZefoShop::Describe(engine::Fields& fields) {
    fields("shopCanvas", _shopCanvas);
    fields("holder", _holder);
    fields("panelsHolder", _panelsHolder);
    fields("upgradeListView", _upgradeListView);
    fields("storeListView", _storeListView);
    fields("coinsJumpDim", _coinsJumpDim);
    fields("edgarsJumpDim", _edgarsJumpDim);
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
    fields("slidePower", _slidePower);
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
    fields.Handler("OpenShop", this, &ZefoShop::Open);
}

void ZefoShop::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_unlockScreenCompletedSignal, _inventoryStateModel, _itemGroupConfigModel, _itemConfigModel,
           _currencyStateModel, _billingService, _requestRewardedAdsSignal, _rewardedAdResultSignal, _rewardedAds,
           _backButtonManager, _dnaEvents, _playerStateModel, _networkCheck, _networkConnectionChangedSignal,
           _modelSyncCompletedSignal, _storeManager, _openMysteryBoxSignal, _mysteryBoxOpenedSignal);
}

void ZefoShop::Awake() {
    if (instance() && instance().get() != this) {
        engine::Destroy(engine::Ref(gameObject()));
        return;
    }
    statics().instance = this;
    GameView::Awake();
}

void ZefoShop::Start() {
    GameView::Start();
    presentation::ZefoTouchKit& touch = presentation::ZefoTouchKit::instance();
    touch.DragGestureEvent += {this, &ZefoShop::OnDragGesture};
    touch.DragGestureEndEvent += {this, &ZefoShop::OnDragEnd};

    BuildUpgradeList();
    BuildStoreList();
    BuildFreeList();
    InitPermaDouble();
    SortListView(_upgradeListView, kUpgradeListOffset);
    SortListView(_storeListView, 0);
    SortListView(_freeListView, 0);
    for (ListView* view : _views) view->UpdateListSizeY();

    EnsureBalanceRecords(*_currencyStateModel);
    UpdateEdgarsPanel();
    UpdateGoldPanel();
    _networkConnectionChangedSignal->AddListener({this, &ZefoShop::OnGotInternetConnection});
    _unlockScreenCompletedSignal->AddListener({this, &ZefoShop::UpdateShopAfterUnlock});
    _modelSyncCompletedSignal->AddListener({this, &ZefoShop::OnModelSyncCompleted});
}

void ZefoShop::OnDestroy() {
    if (instance().get() == this) statics().screenActive = false;
    GameView::OnDestroy();
}

void ZefoShop::RemoveListeners() {
    _rewardedAdResultSignal->RemoveListener({this, &ZefoShop::OnRewardVideoSignal});
    _networkConnectionChangedSignal->RemoveListener({this, &ZefoShop::OnGotInternetConnection});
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
    _shopCanvas->transform().SetParent(_holder->transform(), engine::Keep::LocalPose);
    _holder->SetActive(false);
    statics().screenActive = false;
    // An answer that comes after this is not the shop's to pay.
    _rewardedAdResultSignal->RemoveListener({this, &ZefoShop::OnRewardVideoSignal});
    _videoPending = false;
    engine::AudioManager::PlaySound(sounds::kBack);
    onShopClosedEvent();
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

void ZefoShop::UpdateEdgarsPanel() {
    _edgarsAmount->SetText(
        FormatUtility::GetCommaFormatedPrice(_currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD)));
}

void ZefoShop::UpdateGoldPanel() {
    _coinsAmount->SetText(
        FormatUtility::GetCommaFormatedPrice(_currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT)));
}

void ZefoShop::SelectTab(int tab) {
    ShowLook(_buttonUpgrades, tab == kUpgrades);
    ShowLook(_buttonStore, tab == kStore);
    ShowLook(_buttonFree, tab == kFree);
    _edgarsButton->SetActive(tab != kStore);
    _coinsButton->SetActive(tab != kStore);
    _whichTabIsActive = tab;
    const Tab& names = kTabs[static_cast<std::size_t>(tab)];
    _dnaEvents->ShopEnteredEvent(names.shopID, names.shopName, names.shopType, engine::Scenes::activeName());
    _currentView = tab;
    SlidePanelsTo(tab);
}

void ZefoShop::SlidePanelsTo(int whichPanel) {
    if (whichPanel == _currentPanel) return;
    _sliding = true;
    const float seconds = static_cast<float>(std::abs(_currentPanel - whichPanel)) * kSlideSecondsPerPanel;
    _slideTween.Destroy();
    _slideTween = engine::Tweens::LocalPosition(*_panelsHolder, {static_cast<float>(whichPanel) * -kTabSpacing, 0, 0},
                                                {.duration = seconds, .ease = Ease::SineOut});
    util::RoutineManager::destroyRoutine(_slideRoutine);
    _slideRoutine = util::RoutineManager::Core().startRoutine(*this, EndSlide(seconds));
    _currentPanel = whichPanel;
}

engine::Coroutine ZefoShop::EndSlide(float seconds) {
    co_yield engine::Seconds{seconds};
    _sliding = false;
}

void ZefoShop::SlideStoreTo(float height) {
    _bounceTween.Destroy();
    engine::Transform& root = *_storeListView.rootPanel;
    _bounceTween = engine::Tweens::LocalPosition(root, {root.localPosition().x, height, 0},
                                                 {.duration = kJumpSeconds, .ease = Ease::BackOut});
}

ListView* ZefoShop::currentView() {
    return _currentView < 0 ? nullptr : _views[static_cast<std::size_t>(_currentView)];
}

bool ZefoShop::CanScroll() const {
    return screenActive() && !PrizeList::prizeListActive() && !_sliding && !_tutorialMode;
}

void ZefoShop::OnDragGesture(engine::Vec2 current, engine::Vec2 previous) {
    ListView* view = currentView();
    if (!CanScroll() || !view) return;
    // The finger takes the list from a settle that is still under way.
    _bounceTween.Destroy();
    engine::Transform& root = *view->rootPanel;
    engine::Vec3 position = root.localPosition();
    position.y += (current.y - previous.y) / static_cast<float>(engine::Screen::height()) * _slidePower;
    root.SetLocalPosition(position);
}

void ZefoShop::OnDragEnd(engine::Vec2 current, engine::Vec2 previous, float /*duration*/) {
    if (!CanScroll()) return;
    const float gesture = presentation::ZefoTouchKit::instance().gestureDuration();
    if (gesture > kShortestFling) _bounceTween.Destroy();
    ListView* view = currentView();
    if (!view) return;
    engine::Transform& root = *view->rootPanel;
    const float y = root.localPosition().y;
    const auto settle = [&](float target, float seconds) {
        _bounceTween = engine::Tweens::LocalPosition(root, {root.localPosition().x, target, 0},
                                                     {.duration = seconds, .ease = Ease::BackOut});
    };
    if (gesture <= kShortestFling) {
        // Too short to fling; a list that the finger left beyond an end still goes back to it.
        if (view->Settled(y) != y && !_bounceTween.isRunning()) settle(view->Settled(y), kEdgeSettleSeconds);
        return;
    }
    // The throw is reckoned in points of a screen 960 high, not in pixels, so that the same flick throws a list as
    // far on any window.
    const float points = kFlingScreenPoints / static_cast<float>(engine::Screen::height());
    const float step = presentation::ZefoTouchKit::instance().GetAverageY() * points;
    const float target = view->Settled((current.y - previous.y) * points * step * 2 + y);
    settle(target, std::clamp(step / kFlingStepsPerSecond, kQuickestFlingSettle, kSlowestFlingSettle));
}

void ZefoShop::LateUpdate() {
    if (!_storeListView.rootPanel) return;
    const bool edgarsInView = _storeListView.rootPanel->localPosition().y >= kEdgarsInViewHeight;
    engine::SetActive(_coinsJumpDim, edgarsInView);
    engine::SetActive(_edgarsJumpDim, !edgarsInView);
}

void ZefoShop::OnGotInternetConnection(bool /*connected*/) {
    UpdateUpgradeListView();
    UpdateFreeListView();
    UpdateStoreListView();
    InitPermaDouble();
}

void ZefoShop::UpdateShopAfterUnlock() {
    ShowBalances();
    UpdateUpgradeListView();
    UpdateStoreListView();
    UpdateFreeListView();
    InitPermaDouble();
}

}  // namespace glitzway::screens

/*
 * Drives the two store buttons, one that buys an item and one that restores earlier purchases. The
 * buy button resolves its item to a store product when it registers, shows the price, and switches
 * itself off when the billing service or the advert setting says there is nothing left to buy. The
 * restore button only raises a signal and leaves the work to whoever handles it. Both check the
 * connection before acting and listen to PurchasesRestoredSignal between registering and
 * unregistering.
 */
#include "monetization/store/store_buttons.h"

#include "data/catalog/iap_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/base/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/restore_commands.h"
#include "presentation/sound/sound_manager.h"
#include "server/reachability/network_check.h"

namespace glitzway::monetization {

using namespace engine;

namespace {

// An object without a Button component is left alone.
void SetButtonInteractable(GameObject& object, bool interactable) {
    if (const Ref<Button> button = object.GetComponent<Button>()) button->SetInteractable(interactable);
}

}  // namespace

void BuyItemButtonView::Describe(Fields& fields) {
    fields("itemID", _itemID);
    fields("price", _price);
    fields("hideOnPurchase", _hideOnPurchase);
    fields.Handler("OnClick", this, &BuyItemButtonView::OnClick);
}

void BuyItemButtonView::Inject(Injector& inject) {
    GameView::Inject(inject);
    inject(_billingService, _itemConfigModel, _iapConfigModel, _soundManager, _networkCheck, _storeManager,
           _settingsStateModel, _purchasesRestoredSignal);
}

// The ids must be resolved first, because IsOwned, SetPrice and Refresh all work from them. An
// item without an IAP config keeps an empty _storeSpecificId.
void BuyItemButtonView::OnRegister() {
    GameView::OnRegister();
    _itemConfig = _itemConfigModel->GetItem(_itemID).value_or(data::ItemConfigData());
    _iapConfigId = _itemConfigModel->GetIAPConfigID(_itemID);
    if (!_iapConfigId.empty()) _storeSpecificId = _iapConfigModel->GetIAPId(_iapConfigId);
    if (!IsOwned()) SetPrice();
    _purchasesRestoredSignal->AddListener({this, &BuyItemButtonView::OnRestored});
    _registered = true;
    Refresh();
}

void BuyItemButtonView::OnUnRegister() {
    _purchasesRestoredSignal->RemoveListener({this, &BuyItemButtonView::OnRestored});
    GameView::OnUnRegister();
}

// Enabling can come before registration, when the ids are not yet looked up. That call is skipped,
// and OnRegister does the first Refresh itself.
void BuyItemButtonView::OnEnable() {
    if (_registered) Refresh();
}

bool BuyItemButtonView::IsConsumable() const {
    return !_iapConfigId.empty() && _billingService->IsConsumable(_storeSpecificId);
}

// A purchased consumable does not count as owned, so its price is still shown.
bool BuyItemButtonView::IsOwned() const {
    return _billingService->IsPurchased(_storeSpecificId) && !IsConsumable();
}

void BuyItemButtonView::SetPrice() {
    const std::string price = _billingService->GetLocalizedPriceString(_storeSpecificId);
    // An empty price string leaves the label's present text in place instead of blanking it.
    if (_price && !price.empty()) _price->SetText(price);
}

// Works in one direction only: it can disable or hide the button but never turns it back on.
// Consumables leave at once, so a bought pack stays on sale.
void BuyItemButtonView::Refresh() {
    if (IsConsumable()) return;
    // Covers adverts that are off although the billing service does not list this product as
    // purchased. With _itemID equal to NO_ADS_ID, IsPurchased false and ShowingAds false, the
    // button is still disabled.
    const bool adsAreOff = _itemID == data::ItemConfigModel::NO_ADS_ID && !_settingsStateModel->ShowingAds();
    if (!_billingService->IsPurchased(_storeSpecificId) && !adsAreOff) return;
    SetButtonInteractable(gameObject(), false);
    if (_hideOnPurchase) gameObject().SetActive(false);
}

void BuyItemButtonView::OnClick() {
    LogInfo("BuyItemButton itemId:{} click", _itemID);
    _soundManager->PlayButtonClick();
    // Checked before the kind of price is known, so items sold for in-game currency need a
    // connection as well.
    if (!_networkCheck->HasInternetConnection()) return _networkCheck->ShowNoConnectionPopup();
    _storeManager->BuyItem(_itemID, CurrencyType::AutoDetect).Then({this, &BuyItemButtonView::OnBought});
}

void BuyItemButtonView::OnBought(const BuyItemResult& result) {
    // A failed or refused purchase leaves the button as it was, so the player can tap again.
    if (result.succeeded()) Refresh();
}

void RestoreButtonView::Describe(Fields& fields) {
    fields("hideOnAndroid", _hideOnAndroid);
    fields.Handler("OnClick", this, &RestoreButtonView::OnClick);
}

void RestoreButtonView::Inject(Injector& inject) {
    MainView::Inject(inject);
    inject(_requestRestoreSignal, _networkCheck, _purchasesRestoredSignal, _soundManager);
}

void RestoreButtonView::Start() {
    MainView::Start();
    // Returns before the preference is read, since a hidden button needs no further state.
    if (Application::platform() == Platform::Android && _hideOnAndroid) return gameObject().SetActive(false);
    // Covers restores that ended before this button existed, whose signal it could not hear.
    // Starting a purchase sets the value back to 0.
    if (Preferences::GetInt(kRestoredPurchasesKey) == 1) SetInteractable(false);
}

void RestoreButtonView::OnRegister() {
    MainView::OnRegister();
    _purchasesRestoredSignal->AddListener({this, &RestoreButtonView::OnPurchasesRestored});
}

void RestoreButtonView::OnUnRegister() {
    _purchasesRestoredSignal->RemoveListener({this, &RestoreButtonView::OnPurchasesRestored});
    MainView::OnUnRegister();
}

void RestoreButtonView::OnPurchasesRestored(bool success) {
    // After a failed restore the button on screen keeps its present state.
    if (success) SetInteractable(false);
}

void RestoreButtonView::OnClick() {
    _soundManager->PlayButtonClick();
    if (_networkCheck->HasInternetConnection()) {
        _requestRestoreSignal->Dispatch();
    } else {
        _networkCheck->ShowNoConnectionPopup();
    }
}

void RestoreButtonView::SetInteractable(bool interactable) {
    SetButtonInteractable(gameObject(), interactable);
}

}  // namespace glitzway::monetization

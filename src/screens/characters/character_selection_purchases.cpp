// The character store's purchases: buying the star in the middle, its answer, the reveal of the star that was bought,
// the report of what it cost, and the shop for a currency that the player is short of.
#include "data/database/unit_of_work.h"
#include "engine/base/log.h"
#include "screens/characters/character_selection.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {

// Does nothing while a reveal is up or when the current star has no catalogue entry. The outcome
// is handled in OnUnlockResolved, which may run after this call has returned.
void CharacterSelection::OnUnlockCharacter() {
    if (UnlockScreen::screenActive() || !_currentCharacter || !_currentCharacter->itemConfigData) return;
    // A copy, because another star may be current when the answer arrives; the callback carries
    // the item that was bought.
    const data::ItemConfigData item = *_currentCharacter->itemConfigData;
    engine::LogWarning("DEBUG>>>> Unlocking character {}", item.id);
    data::UnitOfWork work(*_inventoryStateModel);
    _storeManager->BuyItem(item.id, monetization::CurrencyType::AutoDetect)
        .Then({this, [this, item](const monetization::BuyItemResult& result) { OnUnlockResolved(result, item); }});
}

// A real-money result is judged by its own code, and resultCode is then used for the log alone.
// Without one, resultCode decides: success reveals and reports, too little currency leads to the
// shop, and other codes change nothing here.
void CharacterSelection::OnUnlockResolved(const monetization::BuyItemResult& result,
                                          const data::ItemConfigData& itemConfigData) {
    engine::LogWarning("DEBUG>>>> Unlocking resolved {} for {} ({})", engine::EnumName(result.resultCode),
                       itemConfigData.id, result.purchaseIAPResult ? "real money" : "currency");
    if (result.purchaseIAPResult) {
        if (result.purchaseIAPResult->result != monetization::PurchaseIAPResultCode::Success)
            return engine::LogWarning("DEBUG>>>> Unlocking resolved was success and it was BAD iap");
        UnlockSequence(itemConfigData.id);
        return SendTransaction(result, itemConfigData);
    }
    switch (result.resultCode) {
        case monetization::BuyItemResultCode::Success:
            UnlockSequence(itemConfigData.id);
            SendTransaction(result, itemConfigData);
            break;
        case monetization::BuyItemResultCode::InsufficientCurrency:
            // The panel opened is that of the item's own currency; an item with no currency cost
            // opens none.
            if (const std::optional<data::GameElementData> cost = CharacterOffer::CurrencyCost(itemConfigData))
                ZefoShop::OpenShopStorePanel(data::CurrencyKeyOf(cost->key));
            UpdateCurrencyPanels();
            break;
        default: break;
    }
}

void CharacterSelection::OnUnlockResolved(const monetization::BuyItemResult& result, const std::string& id,
                                          data::CurrencyKey curType) {
    switch (result.resultCode) {
        case monetization::BuyItemResultCode::Success:
            if (_currentCharacter) UpdateCharacterInfo(*_currentCharacter);
            UpdateCurrencyPanels();
            onButtonSelectTap();
            if (engine::Ref<UnlockScreen> reveal = UnlockScreen::Create()) reveal->UnlockCharacter(id);
            break;
        case monetization::BuyItemResultCode::InsufficientCurrency:
            ZefoShop::OpenShopStorePanel(curType);
            UpdateCurrencyPanels();
            break;
        default: break;
    }
}

// The steps below work on _currentCharacter, so the bought star is made current first. The
// refresh, the selection, the reveal and the lifting of the mystery then apply to it.
void CharacterSelection::UnlockSequence(const std::string& boughtId) {
    // A real-money answer can come back after the player has browsed on: the star that was bought is the one to show.
    auto bought =
        std::ranges::find(_characters, boughtId, [](const auto& character) { return character->itemConfigID; });
    if (bought != _characters.end() && *bought != _currentCharacter) {
        _characterSlider->feelGoodScroller().SlideToNode(static_cast<int>(bought - _characters.begin()));
        // The slide does not set _currentCharacter itself, so the star is made current at once
        // instead of when it reaches the trigger.
        MakeCurrent(**bought);
    }
    if (!_currentCharacter) return;
    UpdateCharacterInfo(*_currentCharacter);
    UpdateCurrencyPanels();
    onButtonSelectTap();
    if (engine::Ref<UnlockScreen> reveal = UnlockScreen::Create())
        reveal->UnlockCharacter(_currentCharacter->itemConfigID);
    // For an owned star UpdateCharacterInfo returns before it sets the look, so the cover is taken
    // off here. The name is filled in again because the earlier call still saw the flag set.
    if (_currentCharacter->mystery) {
        _currentCharacter->mystery = false;
        SetLook(*_currentCharacter, false);
        _charSelectionUI->PopulateCharName(*_currentCharacter);
    }
}

// The share button is hidden before the selection, not after: for a star still unowned,
// onButtonSelectTap only refreshes the buttons, and a login offer then shows the share button
// again.
void CharacterSelection::OnUnlockDone() {
    if (!_currentCharacter) return;
    const auto& item = _currentCharacter->itemConfigData;
    engine::LogError("[][][]   {}", item ? item->ToLogString() : _currentCharacter->itemConfigID);
    engine::SetActive(_charSelectionUI->btnShare, false);
    onButtonSelectTap();
}

void CharacterSelection::onButtonOpenShopEdgars() {
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::HARD);
}

void CharacterSelection::onButtonOpenShopCoins() {
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
}

// Sends one report at most: real money when the result holds a purchase, otherwise currency. An
// item with no currency cost sends none in the second case.
void CharacterSelection::SendTransaction(const monetization::BuyItemResult& result, const data::ItemConfigData& item) {
    if (result.purchaseIAPResult) {
        const std::optional<data::IAPConfigData> iap = _iapConfigModel->GetIAP(item.iapConfigId);
        // Falls back to the item's own id when the model has no such entry. Both choices are
        // existing strings, so the reference copies nothing, and iap has to outlive productId.
        const std::string& productId = iap ? iap->id : item.iapConfigId;
        const monetization::InAppPurchasableItem& bought = result.purchaseIAPResult->purchasedItem;
        // The price goes out in minor units with two decimals, so 4.99 becomes 499. A missing
        // receipt or transaction id goes out as an empty string.
        _deltaDNAManagerEvents->RealMoneyItemTransactionEvenet(
            item.id, {item.quantity, item.name, "ITEM"},
            {_billingService->GetPriceInLocalCurrency(productId).ToMinorUnits(2),
             _billingService->GetISOCurrencySymbol(productId), bought.receipt.value_or(""),
             bought.transactionId.value_or("")},
            item.name);
        return;
    }
    if (const std::optional<data::GameElementData> cost = CharacterOffer::CurrencyCost(item))
        _deltaDNAManagerEvents->TransactionEvent(item.id, {1, item.name, "character"}, {cost->value, cost->key},
                                                 "character");
}

}  // namespace glitzway::screens

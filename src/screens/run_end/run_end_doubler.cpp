/*
 * Sells the permanent coin doubler from the run's result. One button opens the offer, the next
 * locks the HUD and sends the purchase to the store manager, and the answer comes back to
 * OnDoubleCoinsDone. A paid answer gives the button its owned look, credits the run's coins once
 * more and counts the label up to the doubled sum.
 */
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/run_end/doubler_credit.h"
#include "screens/run_end/run_end_screen.h"

namespace glitzway::screens {

using runner::GameRuntime;

namespace {

constexpr std::string_view kDoubledUp = "DOUBLED UP!";

}  // namespace

std::string RunEndScreen::InitPermaDouble(bool& inInventory) const {
    inInventory = _inventoryStateModel->HasItem(data::ItemConfigModel::kCoinDoublerId);
    return GetLocalizedPrice(data::ItemConfigModel::kCoinDoublerId);
}

std::string RunEndScreen::GetLocalizedPrice(std::string_view itemConfigId) const {
    // An item missing from the catalogue and an exception from the billing side both end as "--",
    // so OnEnable can go on filling the screen.
    try {
        const std::optional<data::ItemConfigData> item = _itemConfigModel->GetItem(itemConfigId);
        if (!item) return "--";
        return _billingService->GetLocalizedPriceString(_iapConfigModel->GetIAPId(item->iapConfigId));
    } catch (const std::exception& error) {
        engine::LogWarning("There was an exception while getting localized price: {}", error.what());
        return "--";
    }
}

void RunEndScreen::ShowDoubledUp() {
    _doubleUpLabel->SetText(kDoubledUp);
    _tick->gameObject().SetActive(true);
    _doubleUpButton->SetInteractable(false);
}

void RunEndScreen::ButtonDoubleUp() {
    _buyPermaDoublerScreen->SetActive(true);
    _deltaDNAManagerEvents->ShopEnteredEvent("5", "EndScreen-DoubleUp", "Real", engine::Scenes::activeName());
}

void RunEndScreen::ButtonBuyPermaDoubler() {
    _deltaDNAManagerEvents->UIInteractionEvent(std::string(data::ItemConfigModel::kCoinDoublerId),
                                               "EndScreen-DoubleUp");
    if (const engine::Ref<LevelUI> hud = LevelUI::instance()) hud->ScreenLock(true);
    _storeManager->BuyItem(std::string(data::ItemConfigModel::kCoinDoublerId), monetization::CurrencyType::AutoDetect)
        .Then({this, &RunEndScreen::OnDoubleCoinsDone});
}

void RunEndScreen::OnDoubleCoinsDone(const monetization::BuyItemResult& result) {
    // Unlocks before the payment is checked, because an unpaid answer returns early below and
    // would leave the HUD locked.
    if (const engine::Ref<LevelUI> hud = LevelUI::instance()) hud->ScreenUnlock();
    const std::optional<DoublerCredit> credit =
        DoublerCredit::For(result, GameRuntime::Runtime->softCurrencyCollected());
    if (!credit) return;
    ShowDoubledUp();
    HideDoublerOffer();
    _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, credit->coins);
    // With 120 coins collected, 120 more are credited and the label runs from 120 to 240,
    // replacing any count still under way.
    EnterCountUpCoinsState(credit->countTo, credit->countFrom);
}

}  // namespace glitzway::screens

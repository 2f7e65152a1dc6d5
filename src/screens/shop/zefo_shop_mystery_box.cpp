/*
 * Buys the box inside a unit of work and, once it is bought, hands the reveal a callback, so that
 * paying and opening are two separate steps. Opening sends the box out on one signal and takes its
 * content from another, which a one-shot listener turns into the gift to show. Balance, catalogue
 * and analytics are the shop's own.
 */
#include "screens/shop/zefo_shop_mystery_box.h"

#include "data/database/unit_of_work.h"
#include "monetization/rewards/first_mystery_box.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {

using monetization::BuyItemResult;
using monetization::CurrencyType;
using monetization::FirstMysteryBox;

void ShopMysteryBox::Inject(engine::Injector& inject) {
    inject(_storeManager, _playerStateModel, _openMysteryBoxSignal, _mysteryBoxOpenedSignal);
}

void ShopMysteryBox::OnMysteryBoxBuy() {
    data::UnitOfWork work(*_view._currencyStateModel);
    _storeManager->BuyItem(std::string(ZefoShop::normalMysteryBoxId), CurrencyType::AutoDetect)
        .Then({this, &ShopMysteryBox::OnResolvedMysteryBoxPurchase});
    // The answer may already have changed what is on screen, so a purchase that was undone needs a
    // redraw.
    if (!work.Commit() && work.Undone()) _view.ShowWhatTheModelsHold();
}

void ShopMysteryBox::OnResolvedMysteryBoxPurchase(const BuyItemResult& result) {
    if (!result.succeeded()) {
        ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
        return;
    }
    if (const engine::Ref<UnlockScreen> reveal = UnlockScreen::Create()) {
        // The box opens when the player taps it, which may be after the shop has gone.
        reveal->UnlockMysteryBox([box = engine::Ref<ShopMysteryBox>(this)]() -> std::optional<data::GameElementData> {
            return box ? box->CollectMysteryBoxStuff() : std::nullopt;
        });
    }
    const std::optional<data::ItemConfigData> box = _view._itemConfigModel->GetItem(ZefoShop::normalMysteryBoxId);
    if (!box) return;
    // Only the first cost is reported, and a box without costs is reported with an empty one.
    const data::GameElementData cost = box->costs.empty() ? data::GameElementData{} : box->costs[0];
    _view._dnaEvents->TransactionEvent(
        box->id, {.itemAmount = box->quantity, .itemName = box->name, .itemType = "Item"},
        {.virtualCurrencyAmount = cost.value, .virtualCurrencyName = cost.key}, "mysterybox");
}

std::optional<data::GameElementData> ShopMysteryBox::CollectMysteryBoxStuff() {
    const std::optional<data::ItemConfigData> box = _view._itemConfigModel->GetItem(ZefoShop::normalMysteryBoxId);
    if (!box) {
        engine::LogError("ZefoShop - there is no item {}", ZefoShop::normalMysteryBoxId);
        return std::nullopt;
    }
    // The draw, the box spent and the first box's coins are saved together.
    data::UnitOfWork work(*_view._currencyStateModel);
    // Shared with the listener, so the place it writes to lives as long as either of them. It
    // stays empty until a box opens.
    auto gift = std::make_shared<std::optional<data::GameElementData>>();
    const monetization::MysteryBoxOpenedSignal::Listener onOpened = _mysteryBoxOpenedSignal->AddOnce(
        {this, [this, gift](const data::MysteryBoxData& content) {
             // The first box's coins are added to the balance here. For other boxes this only
             // picks the first reward to show, and a box without rewards leaves the answer empty.
             if (FirstMysteryBox::InShop(_playerStateModel->BoughtFirstMysteryBox())) {
                 *gift = FirstMysteryBox::Gift();
                 _view._currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, (*gift)->value);
             } else if (!content.rewards.empty()) {
                 *gift = content.rewards.front();
             }
             _view.ShowBalances();
         }});
    // The content must arrive during this call, since the listener is removed and the gift read
    // straight after it.
    _openMysteryBoxSignal->Dispatch(*box);
    // A box that did not open answers nothing, and must not leave the listener for the next one.
    _mysteryBoxOpenedSignal->RemoveListener(onOpened);
    return *gift;
}

}  // namespace glitzway::screens

/*
 * Turns a finished real-money purchase into items or currency, choosing the grant by the item's
 * category, and suggests a currency pack for a revive. Init has to run before a pack is asked for,
 * because the search goes through the list it filters and finds nothing in an empty one.
 */
#include "screens/shop/store_resolver.h"

#include "data/database/unit_of_work.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "screens/shop/currency_amount.h"

namespace glitzway::screens {

void StoreResolver::Inject(engine::Injector& inject) {
    inject(_itemConfigModel, _inventoryStateModel, _currencyStateModel, _deltaDNAManagerEvents);
}

void StoreResolver::Init() {
    _hardCurrencyPacks = _itemConfigModel->GetAllConfigs();
    // An item without a "type" is dropped as well, and that test comes before the value is read.
    std::erase_if(_hardCurrencyPacks, [](const data::ItemConfigData& item) {
        const data::GenericPropertyData* type = data::FindProperty(item.properties, "type");
        return item.category != "STORE" || !type || type->value != "RAZEZ";
    });
}

void StoreResolver::OnPurchaseSuccesfullResolve(const std::string& iapConfigId) {
    const std::optional<data::ItemConfigData> item = _itemConfigModel->GetItemByIapConfigId(iapConfigId);
    if (!item) {
        engine::LogError("StoreResolver - no item is sold as {}", iapConfigId);
        return;
    }
    // The object lives until the function returns, so it spans the grants below, and the early
    // returns end it too.
    data::UnitOfWork work(*_inventoryStateModel);
    if (item->category == "char") {
        if (!_inventoryStateModel->HasItem(item->id)) _inventoryStateModel->IncreaseQuantity(item->id, 1);
    } else if (item->category == "PERMANENT_UPGRADE") {
        // Returning here also skips the event, so an upgrade that is already owned is not reported
        // as a new transaction.
        if (_inventoryStateModel->HasItem(item->id)) return;
        _inventoryStateModel->IncreaseQuantity(item->id, 1);
        const int cost = item->costs.empty() ? 0 : item->costs[0].value;
        _deltaDNAManagerEvents->TransactionEvent(
            item->id, {.itemAmount = 1, .itemName = item->name, .itemType = "PermanentUpgrade"},
            {.virtualCurrencyAmount = cost, .virtualCurrencyName = "Edgars"}, "PermanentUpgrade");
    } else if (item->category == "STORE") {
        const data::GenericPropertyData* property = data::FindProperty(item->properties, "amount");
        const std::optional<CurrencyAmount> amount = property ? CurrencyAmount::Read(*property) : std::nullopt;
        // A missing property and one that Read cannot turn into an amount both end here, with no
        // currency added.
        if (!amount) return;
        if (amount->coins > 0) _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, amount->coins);
        if (amount->edgars > 0) _currencyStateModel->IncreaseCurrency(data::CurrencyKey::HARD, amount->edgars);
    }
}

std::string StoreResolver::GetFirstReviveCurrencyRecomendedPack(int amount) {
    for (const data::ItemConfigData& pack : _hardCurrencyPacks) {
        const data::GenericPropertyData* given = data::FindProperty(pack.properties, "amount");
        const std::optional<int> value = given ? engine::ParseInt(given->value) : std::nullopt;
        // Takes the first pack that is large enough, in catalog order, and not the closest fit:
        // for an amount of 15, packs of 10, 50 and 20 give the pack of 50. The shop event is sent
        // only when a pack is found.
        if (!value || *value < amount) continue;
        _deltaDNAManagerEvents->ShopEnteredEvent("4", "ReviveShop", "Real", engine::Scenes::activeName());
        return pack.id;
    }
    return "";
}

}  // namespace glitzway::screens

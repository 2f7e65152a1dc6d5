#include "screens/shop/store_resolver.h"

#include "data/database/unit_of_work.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace glitzway::screens {
namespace {

const data::GenericPropertyData* FindProperty(const data::Properties& properties, std::string_view id) {
    for (const data::GenericPropertyData& property : properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

}  // namespace

void StoreResolver::Inject(engine::Injector& inject) {
    inject(_itemConfigModel, _inventoryStateModel, _currencyStateModel, _deltaDNAManagerEvents);
}

void StoreResolver::Init() {
    _hardCurrencyPacks = _itemConfigModel->GetAllConfigs();
    std::erase_if(_hardCurrencyPacks, [](const data::ItemConfigData& item) {
        const data::GenericPropertyData* type = FindProperty(item.properties, "type");
        return item.category != "STORE" || !type || type->value != "RAZEZ";
    });
}

void StoreResolver::OnPurchaseSuccesfullResolve(const std::string& iapConfigId) {
    const std::optional<data::ItemConfigData> item = _itemConfigModel->GetItemByIapConfigId(iapConfigId);
    if (!item) {
        engine::LogError("StoreResolver - no item is sold as {}", iapConfigId);
        return;
    }
    data::UnitOfWork work(*_inventoryStateModel);
    if (item->category == "char") {
        if (!_inventoryStateModel->HasItem(item->id)) _inventoryStateModel->IncreaseQuantity(item->id, 1);
    } else if (item->category == "PERMANENT_UPGRADE") {
        if (_inventoryStateModel->HasItem(item->id)) return;
        _inventoryStateModel->IncreaseQuantity(item->id, 1);
        const int cost = item->costs.empty() ? 0 : item->costs[0].value;
        _deltaDNAManagerEvents->TransactionEvent(
            item->id, {.itemAmount = 1, .itemName = item->name, .itemType = "PermanentUpgrade"},
            {.virtualCurrencyAmount = cost, .virtualCurrencyName = "Edgars"}, "PermanentUpgrade");
    } else if (item->category == "STORE") {
        const data::GenericPropertyData* amount = FindProperty(item->properties, "amount");
        if (!amount) return;
        const std::vector<std::string> pieces = engine::Split(amount->value, ",");
        const auto piece = [&](std::size_t i) {
            return i < pieces.size() ? engine::ParseInt(pieces[i]).value_or(0) : 0;
        };
        int soft = 0;
        int hard = 0;
        switch (amount->type) {
            case data::PropertyType::Bool: soft = piece(0); break;
            case data::PropertyType::Float: hard = piece(0); break;
            case data::PropertyType::Image:
                if (pieces.size() < 2) engine::LogWarning("StoreResolver - '{}' names no Edgars", amount->value);
                soft = piece(0);
                hard = piece(1);
                break;
            default: return;
        }
        if (soft > 0) _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, soft);
        if (hard > 0) _currencyStateModel->IncreaseCurrency(data::CurrencyKey::HARD, hard);
    }
}

std::string StoreResolver::GetFirstReviveCurrencyRecomendedPack(int amount) {
    for (const data::ItemConfigData& pack : _hardCurrencyPacks) {
        const data::GenericPropertyData* given = FindProperty(pack.properties, "amount");
        const std::optional<int> value = given ? engine::ParseInt(given->value) : std::nullopt;
        if (!value || *value < amount) continue;
        _deltaDNAManagerEvents->ShopEnteredEvent("4", "ReviveShop", "Real", engine::Scenes::activeName());
        return pack.id;
    }
    return "";
}

}  // namespace glitzway::screens

/*
 * Serves the item catalogue: finds items by id, by category or by the real-money product they are
 * sold as, and turns an item into the game element that a grant of it gives. Product details are
 * not kept here; an item's `iapConfigId` is the link that `GetIAPConfigData` follows into the
 * injected IAP model. The results are copies, so callers can change them without touching the
 * rows.
 */
#include "data/catalog/item_config_model.h"

namespace glitzway::data {

void ItemConfigModel::Inject(engine::Injector& inject) {
    // This override hides the base's version, so the base has to be called by hand for its own
    // injection to happen.
    ConfigModel::Inject(inject);
    inject(_iapConfigModel);
}

std::optional<ItemConfigData> ItemConfigModel::GetItem(std::string_view itemId) const {
    return CopyOf(FindRow(itemId));
}

std::optional<ItemConfigData> ItemConfigModel::GetItemByIapConfigId(std::string_view iapconfigId) const {
    return CopyOf(FindBy(_configs, &ItemConfigData::iapConfigId, iapconfigId));
}

std::optional<ItemConfigData> ItemConfigModel::GetNoAdsItem() const {
    return GetItemByIapConfigId(NO_ADS_ID);
}

// Takes two steps, item to `iapConfigId` and then to the product, and gives none when either
// lookup fails. It needs the IAP model injected.
std::optional<IAPConfigData> ItemConfigModel::GetIAPConfigData(std::string_view itemId) const {
    const ItemConfigData* item = FindRow(itemId);
    return item ? _iapConfigModel->GetIAP(item->iapConfigId) : std::nullopt;
}

// Goes through the item on purpose of the lookup chain: the product is found only if the catalogue
// also has an item that points to it.
std::optional<IAPConfigData> ItemConfigModel::GetNoAdsIAPItem() const {
    const std::optional<ItemConfigData> item = GetNoAdsItem();
    return item ? GetIAPConfigData(item->id) : std::nullopt;
}

// Filters the list that `GetAllItems` has already sorted, which is where the index order of the
// result comes from.
std::vector<ItemConfigData> ItemConfigModel::GetItemsByCategory(const Key& category) const {
    return FindAllBy(GetAllItems(), &ItemConfigData::category, category.name);
}

std::vector<ItemConfigData> ItemConfigModel::GetAllItems() const {
    return SortedBy(_configs, &ItemConfigData::index);
}

std::string ItemConfigModel::GetName(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::name);
}

std::string ItemConfigModel::GetIAPConfigID(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::iapConfigId);
}

int ItemConfigModel::GetQuantity(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::quantity);
}

std::string ItemConfigModel::GetCategory(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::category);
}

int ItemConfigModel::GetIndex(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::index);
}

std::string ItemConfigModel::GetCurrencyKey(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::currencyKey);
}

ItemType ItemConfigModel::GetItemType(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::itemType);
}

std::string ItemConfigModel::GetItemTypeKey(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::itemTypeKey);
}

GameElements ItemConfigModel::GetCosts(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::costs);
}

GameElements ItemConfigModel::GetAlternativeCosts(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::alternativeCosts);
}

GameElements ItemConfigModel::GetRestrictions(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::restrictions);
}

Properties ItemConfigModel::GetProperties(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::properties);
}

Assets ItemConfigModel::GetAssets(std::string_view itemId) const {
    return FieldOf(FindRow(itemId), &ItemConfigData::assets);
}

Assets ItemConfigModel::GetAssets(std::string_view itemId, AssetType assetType) const {
    return FindAllBy(GetAssets(itemId), &AssetData::assetType, assetType);
}

// `FindBy` points into the row's own assets, so the match is copied before it leaves. An unknown
// item and an unknown asset both give none.
std::optional<AssetData> ItemConfigModel::GetAsset(std::string_view itemId, std::string_view assetId) const {
    const ItemConfigData* item = FindRow(itemId);
    return item ? CopyOf(FindBy(item->assets, &AssetData::id, assetId)) : std::nullopt;
}

bool ItemConfigModel::HasAnyCosts(const ItemConfigData& item) {
    return !item.costs.empty() || !item.alternativeCosts.empty();
}

// A Currency item with `itemTypeKey` "gems" and quantity 50 becomes 50 of "gems", not an item. A
// PackCost item only carries a price, so it becomes zero soft currency. Item and Reward share the
// default, as would any type added later without its own case.
GameElementData ItemConfigModel::ToGameElement(const ItemConfigData& item) {
    switch (item.itemType) {
        case ItemType::PackCost: return GameElementData::CreateCurrency(CurrenciesType::soft, 0);
        case ItemType::Currency: return GameElementData::CreateCurrency(item.itemTypeKey, item.quantity);
        default: return GameElementData::CreateItem(item.id, item.quantity);
    }
}

}  // namespace glitzway::data

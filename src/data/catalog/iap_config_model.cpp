/*
 * Looks up real-money products and works out which id each one has in the store the game runs on.
 * `GetStoreSpecificIapId` makes that choice, and both `GetIAPId` and `GetIAPByPurchaseId` go
 * through it, so a product maps to its purchase id and back by the same rule.
 */
#include "data/catalog/iap_config_model.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void IAPData::Describe(engine::Fields& fields) {
    fields("store", store);
    fields("iapId", iapId);
}

std::string IAPData::ToString() const {
    return fmt::format("[IAPData: Store={}, iapId={}]", store, iapId);
}

void IAPConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("description", description);
    fields("iapData", iapData);
    fields("consumable", consumable);
    fields("noAdsIap", noAdsIap);
    fields("isSubscription", isSubscription);
    fields("store", store);
    fields("iapId", iapId);
}

// Leaves out `isSubscription`, `store` and `iapId`, so the text does not tell a subscription from
// other products.
std::string IAPConfigData::ToLogString() const {
    return fmt::format("IAPConfigData: Id:{}, Name:{}, Description:{}, IapData:{}, Consumable:{}, NoAdsIAP:{}", id,
                       name, description, ArrayString(iapData), engine::BoolText(consumable),
                       engine::BoolText(noAdsIap));
}

std::optional<IAPConfigData> IAPConfigModel::GetIAP(std::string_view id) const {
    return CopyOf(FindRow(id));
}

// Compares the id that each product has in the current store, so an id used only in another store
// finds nothing. Products without a usable entry are passed over with no error logged here, and
// the first match in table order wins.
std::optional<IAPConfigData> IAPConfigModel::GetIAPByPurchaseId(std::string_view purchaseId) const {
    for (const IAPConfigData& iap : _configs) {
        const std::optional<IAPData> entry = GetStoreSpecificIapId(iap);
        if (entry && entry->iapId == purchaseId) return iap;
    }
    return std::nullopt;
}

std::string IAPConfigModel::GetName(std::string_view id) const {
    return FieldOf(FindRow(id), &IAPConfigData::name);
}

std::string IAPConfigModel::GetDescription(std::string_view id) const {
    return FieldOf(FindRow(id), &IAPConfigData::description);
}

bool IAPConfigModel::IsSubscription(std::string_view id) const {
    return FieldOf(FindRow(id), &IAPConfigData::isSubscription);
}

bool IAPConfigModel::GetConsumable(std::string_view id) const {
    return FieldOf(FindRow(id), &IAPConfigData::consumable);
}

bool IAPConfigModel::GetNoAdsIAP(std::string_view id) const {
    return FieldOf(FindRow(id), &IAPConfigData::noAdsIap);
}

std::string IAPConfigModel::GetIAPId(std::string_view id) const {
    if (const IAPConfigData* iap = FindRow(id)) return GetIAPId(*iap);
    engine::LogError("IAPConfigModel - Cannot find IAP with id: {}", id);
    return {};
}

std::string IAPConfigModel::GetIAPId(const IAPConfigData& iap) {
    if (std::optional<IAPData> entry = GetStoreSpecificIapId(iap)) return entry->iapId;
    engine::LogError("IAPConfigModel - Cannot find current store iap data for iap id: {}", iap.id);
    return {};
}

// An entry for the current store wins wherever it stands in the list: with All "x" first and the
// current store's "y" second, the answer is "y"; with All alone it is "x". The result is a copy,
// not a pointer into `iap`.
std::optional<IAPData> IAPConfigModel::GetStoreSpecificIapId(const IAPConfigData& iap) {
    const IAPData* entry = FindBy(iap.iapData, &IAPData::store, StoreInfo::CurrentStoreType());
    return CopyOf(entry ? entry : FindBy(iap.iapData, &IAPData::store, StoreType::All));
}

}  // namespace glitzway::data

#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/records/store_info.h"

namespace glitzway::data {

/// A product's id in one app store.
struct IAPData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    StoreType store = StoreType::All;
    std::string iapId;
};

/// A product sold for real money.
struct IAPConfigData : ConfigRow<IAPConfigData> {
    static constexpr std::string_view GetServerTableName() { return "IAP"; }
    static constexpr std::string_view GetTableName() { return "iap_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    std::string description;
    std::vector<IAPData> iapData;
    bool consumable = false;
    bool noAdsIap = false;
    bool isSubscription = false;
    /// The server's rows carry these two. The game goes by `iapData`.
    std::optional<std::string> store;
    std::optional<std::string> iapId;
};

/// The real-money products, and their ids in the store that the game runs on. An unknown id gives an empty answer.
class IAPConfigModel : public ConfigModel<IAPConfigData> {
public:
    std::optional<IAPConfigData> GetIAP(std::string_view id) const;
    std::optional<IAPConfigData> GetIAPByPurchaseId(std::string_view purchaseId) const;

    std::string GetName(std::string_view id) const;
    std::string GetDescription(std::string_view id) const;
    bool IsSubscription(std::string_view id) const;
    bool GetConsumable(std::string_view id) const;
    bool GetNoAdsIAP(std::string_view id) const;

    /// The product's id in the current store. Empty, with an error in the log, when it has none.
    std::string GetIAPId(std::string_view id) const;
    static std::string GetIAPId(const IAPConfigData& iap);
    /// The entry for the current store, or else the one for all stores.
    static std::optional<IAPData> GetStoreSpecificIapId(const IAPConfigData& iap);
};

}  // namespace glitzway::data

#pragma once

#include "data/catalog/iap_config_model.h"
#include "data/catalog/item_config_data.h"
#include "data/models/config_model.h"

namespace glitzway::data {

/// The catalogue of items. An unknown id gives none, or the empty value of the field asked for.
class ItemConfigModel : public ConfigModel<ItemConfigData> {
public:
    /// The `iapConfigId` of the item that removes adverts.
    static constexpr std::string_view NO_ADS_ID = "NoAds";
    /// The item that, once bought, counts every coin of every run twice.
    static constexpr std::string_view kCoinDoublerId = "double.coins";

    void Inject(engine::Injector& inject) override;

    std::optional<ItemConfigData> GetItem(std::string_view itemId) const;
    std::optional<ItemConfigData> GetItemByIapConfigId(std::string_view iapconfigId) const;
    std::optional<ItemConfigData> GetNoAdsItem() const;
    std::optional<IAPConfigData> GetIAPConfigData(std::string_view itemId) const;
    std::optional<IAPConfigData> GetNoAdsIAPItem() const;
    /// Both are sorted by index.
    std::vector<ItemConfigData> GetItemsByCategory(const Key& category) const;
    std::vector<ItemConfigData> GetAllItems() const;

    std::string GetName(std::string_view itemId) const;
    std::string GetIAPConfigID(std::string_view itemId) const;
    int GetQuantity(std::string_view itemId) const;
    std::string GetCategory(std::string_view itemId) const;
    int GetIndex(std::string_view itemId) const;
    std::string GetCurrencyKey(std::string_view itemId) const;
    ItemType GetItemType(std::string_view itemId) const;
    std::string GetItemTypeKey(std::string_view itemId) const;
    GameElements GetCosts(std::string_view itemId) const;
    GameElements GetAlternativeCosts(std::string_view itemId) const;
    GameElements GetRestrictions(std::string_view itemId) const;
    Properties GetProperties(std::string_view itemId) const;
    Assets GetAssets(std::string_view itemId) const;
    Assets GetAssets(std::string_view itemId, AssetType assetType) const;
    std::optional<AssetData> GetAsset(std::string_view itemId, std::string_view assetId) const;

    static bool IsInAppItem(const ItemConfigData& item) { return !item.iapConfigId.empty(); }
    static bool HasAnyCosts(const ItemConfigData& item);
    /// What one grant of the item gives.
    static GameElementData ToGameElement(const ItemConfigData& item);

private:
    engine::Injected<IAPConfigModel> _iapConfigModel;
};

}  // namespace glitzway::data

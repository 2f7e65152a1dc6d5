#pragma once

#include <optional>
#include <string>

#include "engine/events/promise.h"
#include "monetization/billing/purchase_result.h"

namespace glitzway::monetization {

/// How to pay: with the game's currencies or with real money. AutoDetect takes currency if the item has costs.
enum class CurrencyType { AutoDetect, VirtualCurrency, HardCurrency };

inline void DescribeEnum(engine::EnumNames<CurrencyType>& names) {
    names.InOrder({"AutoDetect", "VirtualCurrency", "HardCurrency"});
}

enum class BuyItemResultCode { Success, RestrictionsNotMet, InsufficientCurrency, InAppPurchaseFailed, Error };

inline void DescribeEnum(engine::EnumNames<BuyItemResultCode>& names) {
    names.InOrder({"Success", "RestrictionsNotMet", "InsufficientCurrency", "InAppPurchaseFailed", "Error"});
}

struct BuyItemResult {
    bool succeeded() const { return resultCode == BuyItemResultCode::Success; }

    BuyItemResultCode resultCode = BuyItemResultCode::Success;
    /// Set when the app store was asked.
    std::optional<PurchaseIAPResult> purchaseIAPResult;
};

/// The one place where the game buys things. Every promise is resolved, never rejected: within the call for currency,
/// and when the app store has answered for real money. Unless it is a success, nothing was taken and nothing granted.
class IStoreManager {
public:
    virtual ~IStoreManager() = default;

    virtual engine::Promise<BuyItemResult> BuyItem(const std::string& itemId, CurrencyType currencyType) = 0;
    /// All of a pack, or the next level of an upgrade.
    virtual engine::Promise<BuyItemResult> BuyItemGroup(const std::string& itemGroupId) = 0;
    /// Whether the player can afford an item that they have never owned.
    virtual bool AnyItemAvailableToBuy(CurrencyType currencyType) = 0;
};

}  // namespace glitzway::monetization

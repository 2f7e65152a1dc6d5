#pragma once

#include <optional>
#include <string>

#include "engine/types/enum_names.h"

namespace glitzway::monetization {

/// A product as the store reports it.
struct InAppPurchasableItem {
    /// The store's id of the product.
    std::string id;
    std::string name;
    std::string description;
    /// A plain decimal number: "4.99".
    std::string localizedPrice;
    /// Holds the purchase token, so it must never reach a log.
    std::optional<std::string> receipt;
    std::optional<std::string> transactionId;
    /// The ISO 4217 code.
    std::string currency;
    bool isSubscription = false;
};

enum class PurchaseIAPResultCode { Success, Cancelled, Failed };

inline void DescribeEnum(engine::EnumNames<PurchaseIAPResultCode>& names) {
    names.InOrder({"Success", "Cancelled", "Failed"});
}

enum class BillerErrors {
    NO_ERROR,
    PURCHASING_UNAVAILABLE,
    ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT,
    PAYMENT_DECLINED,
    PRODUCT_UNAVAILABLE,
    APP_NOT_KNOWN = 6,
    NO_PRODUCTS_AVAILABLE,
    UNKNOWN
};

inline void DescribeEnum(engine::EnumNames<BillerErrors>& names) {
    names.InOrder({"NO_ERROR", "PURCHASING_UNAVAILABLE", "ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT",
                   "PAYMENT_DECLINED", "PRODUCT_UNAVAILABLE"});
    names("APP_NOT_KNOWN", BillerErrors::APP_NOT_KNOWN);
    names.InOrder({"NO_PRODUCTS_AVAILABLE", "UNKNOWN"});
}

/// How one real-money purchase ended.
struct PurchaseIAPResult {
    InAppPurchasableItem purchasedItem;
    PurchaseIAPResultCode result = PurchaseIAPResultCode::Success;
    BillerErrors error = BillerErrors::NO_ERROR;
};

}  // namespace glitzway::monetization

#pragma once

#include <string>

#include "engine/base/decimal.h"

namespace glitzway::monetization {

/// The app store. A product goes by its store id or its game id; an unknown one gets empty answers.
class IBillingService {
public:
    virtual ~IBillingService() = default;

    virtual bool IsInitialised() const = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsRestoreInProgress() const = 0;

    virtual void InitBilling() = 0;
    /// Ends in `PurchasesRestoredSignal` on the platforms that restore on request.
    virtual void RestorePurchases() = 0;
    /// Ends in one `PurchasedIAPSignal`, perhaps at once. Ignored while another purchase is in progress.
    virtual void PurchaseItem(const std::string& itemId) = 0;
    /// For a delivered purchase whose grant is saved: the store stops delivering it again.
    virtual void FinishPurchase(const std::string& itemId) = 0;
    virtual void ClearTransactions() = 0;

    virtual bool IsPurchased(const std::string& itemId) const = 0;
    virtual bool IsConsumable(const std::string& itemId) const = 0;
    virtual std::string GetLocalizedPriceString(const std::string& itemId) const = 0;
    virtual std::string GetISOCurrencySymbol(const std::string& itemId) const = 0;
    virtual engine::Decimal GetPriceInLocalCurrency(const std::string& itemId) const = 0;
};

}  // namespace glitzway::monetization

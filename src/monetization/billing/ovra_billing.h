#pragma once

#include <optional>
#include <string>

#include "engine/base/decimal.h"
#include "monetization/billing/purchase_result.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// The app store, as the game sees it. An item is named by its game id or its store id. Outcomes arrive as events of
/// `OvraEventSystem`, possibly before the call returns. Until it is initialised, questions get empty answers.
class IOvraBilling : public IOvraService {
public:
    virtual bool IsInitialised() const = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsRestoreInProgress() const = 0;

    virtual void InitBilling() = 0;
    /// Answered on Apple's platform only: Android restores by itself as it initialises.
    virtual void RestorePurchases() = 0;
    /// Ends in one `onBillingPurchased`, unless another purchase is in progress, when it is ignored.
    virtual void PurchaseItem(const std::string& itemId) = 0;
    /// Tells the store that a delivered purchase has been granted and saved. Until then the store holds it, and
    /// delivers it again at the next start.
    virtual void FinishPurchase(const std::string& itemId) = 0;

    virtual bool IsPurchased(const std::string& itemId) const = 0;
    virtual bool IsConsumable(const std::string& itemId) const = 0;
    virtual std::string GetLocalizedPriceString(const std::string& itemId) const = 0;
    virtual std::string GetISOCurrencySymbol(const std::string& itemId) const = 0;
    virtual engine::Decimal GetPriceInLocalCurrency(const std::string& itemId) const = 0;
    /// Forgets the local list of purchases.
    virtual void ClearTransactions() = 0;
    virtual bool IsNoAdsItem(const std::string& itemId) const = 0;
    /// The game id of a store id.
    virtual std::optional<std::string> GetMainId(const std::string& iapId) const = 0;
};

std::unique_ptr<IOvraService> CreateOvraBillingService();

}  // namespace glitzway::monetization

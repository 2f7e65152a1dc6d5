/*
 * Declares the billing service that works through the bridge. Queries answer directly, while the
 * outcome of a purchase or a restore arrives by signal, so callers have to listen before they ask.
 */
#pragma once

#include "engine/injection/injector.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/store_signals.h"

namespace glitzway::monetization {

/// The bridge's billing client, with its reports turned into signals. Without one, answers are empty and purchases
/// fail.
class EngineIAPProvider : public engine::Injectable, public IBillingService {
public:
    // Both signals are needed before the hub reports anything, since the handlers set up in
    // PostConstruct dispatch them.
    void Inject(engine::Injector& inject) override { inject(_purchasedIAPSignal, _purchasesRestoredSignal); }
    void PostConstruct() override;

    bool IsInitialised() const override;
    bool IsPurchaseInProgress() const override;
    bool IsRestoreInProgress() const override;

    void InitBilling() override;
    void RestorePurchases() override;
    // Without a client the failure goes out before this returns, so a listener may run in the
    // middle of the caller's request.
    void PurchaseItem(const std::string& itemId) override;
    void FinishPurchase(const std::string& itemId) override;
    void ClearTransactions() override;

    bool IsPurchased(const std::string& itemId) const override;
    bool IsConsumable(const std::string& itemId) const override;
    std::string GetLocalizedPriceString(const std::string& itemId) const override;
    std::string GetISOCurrencySymbol(const std::string& itemId) const override;
    engine::Decimal GetPriceInLocalCurrency(const std::string& itemId) const override;

private:
    engine::Injected<PurchasedIAPSignal> _purchasedIAPSignal;
    engine::Injected<PurchasesRestoredSignal> _purchasesRestoredSignal;
};

}  // namespace glitzway::monetization

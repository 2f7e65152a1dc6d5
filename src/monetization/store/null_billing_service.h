/*
 * Takes the place of a store where there is none, so that code written against the billing
 * interface can run unchanged. Queries give fixed answers, and the one request that gets a reply
 * is a purchase, which is reported as failed by signal.
 */
#pragma once

#include "engine/base/log.h"
#include "engine/injection/injector.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/store_signals.h"

namespace glitzway::monetization {

/// The result of a purchase for which there is no store.
inline PurchaseIAPResult PurchasingUnavailable(const std::string& itemId) {
    // EngineIAPProvider answers with this too when it has no client, so both fail alike. Of the
    // product, just the id is filled in.
    return {{.id = itemId}, PurchaseIAPResultCode::Failed, BillerErrors::PURCHASING_UNAVAILABLE};
}

/// Has no prices, and fails every purchase at once.
class NullBillingService : public engine::Injectable, public IBillingService {
public:
    void Inject(engine::Injector& inject) override { inject(_purchasedIAPSignal); }

    // Ready from the start, so code that waits for billing can go on.
    bool IsInitialised() const override { return true; }
    bool IsPurchaseInProgress() const override { return false; }
    bool IsRestoreInProgress() const override { return false; }

    void InitBilling() override { engine::LogInfo("Init Billing"); }
    // Sends no signal, so nothing may depend on an answer to a restore.
    void RestorePurchases() override {}
    void PurchaseItem(const std::string& itemId) override {
        _purchasedIAPSignal->Dispatch(PurchasingUnavailable(itemId));
    }
    void FinishPurchase(const std::string&) override {}
    void ClearTransactions() override {}

    bool IsPurchased(const std::string&) const override { return false; }
    bool IsConsumable(const std::string&) const override { return false; }
    std::string GetLocalizedPriceString(const std::string&) const override { return {}; }
    // A currency code is given even though the price is empty.
    std::string GetISOCurrencySymbol(const std::string&) const override { return "USD"; }
    engine::Decimal GetPriceInLocalCurrency(const std::string&) const override { return {}; }

private:
    engine::Injected<PurchasedIAPSignal> _purchasedIAPSignal;
};

}  // namespace glitzway::monetization

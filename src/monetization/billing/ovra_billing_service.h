#pragma once

#include <map>

#include "engine/purchasing/purchasing.h"
#include "monetization/billing/ovra_billing.h"
#include "monetization/billing/product_catalogue.h"
#include "monetization/bridge/services/app_life_cycle.h"

namespace glitzway::monetization {

/// The one object that talks to the device's store. It keeps a local list of what was bought, and keeps the SDK told
/// of the products, of purchases, and of whether the player has paid to be rid of adverts.
class OvraBillingService : public IOvraBilling, public engine::IStoreListener {
public:
    OvraBillingService();

    bool IsInitialised() const override { return bool(_storeController); }
    bool IsPurchaseInProgress() const override { return _isPurchaseInProgress; }
    bool IsRestoreInProgress() const override { return _isRestoreInProgress; }

    void InitBilling() override;
    void RestorePurchases() override;
    void PurchaseItem(const std::string& itemId) override;
    void FinishPurchase(const std::string& itemId) override;

    bool IsPurchased(const std::string& itemId) const override;
    bool IsConsumable(const std::string& itemId) const override;
    std::string GetLocalizedPriceString(const std::string& itemId) const override;
    std::string GetISOCurrencySymbol(const std::string& itemId) const override;
    engine::Decimal GetPriceInLocalCurrency(const std::string& itemId) const override;
    void ClearTransactions() override;
    bool IsNoAdsItem(const std::string& itemId) const override { return _catalogue.RemovesAds(itemId); }
    std::optional<std::string> GetMainId(const std::string& iapId) const override { return _catalogue.GameIdOf(iapId); }

    void OnInitialized(engine::Ref<engine::IStoreController> controller) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override;
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;

private:
    bool CheckInitialised() const;
    /// Null, with `complaint` and the id in the log, for a product that the store was not told of.
    const engine::Product* FindProduct(const std::string& itemId, std::string_view complaint) const;
    engine::ProductMetadata MetadataOf(const std::string& itemId, std::string_view asker) const;

    void ProcessRestored(const engine::Product& product);
    void ProcessNew(const engine::Product& product);
    void Finish(const PurchaseIAPResult& result);
    void OnTransactionsRestored(bool success);

    void OnResume(AppLifeCycleResumeState state);
    void DeterminePurchaseAd() const;
    /// For a product that has just been delivered.
    bool RemovesAdsNow(const engine::Product& product) const;

    ProductCatalogue _catalogue;
    engine::Ref<engine::IStoreController> _storeController;
    /// Delivered and not yet finished, by product id.
    std::map<std::string, engine::Product> _pendingPurchases;
    bool _isPurchaseInProgress = false;
    bool _isRestoreInProgress = false;
};

}  // namespace glitzway::monetization

#pragma once

#include <string>
#include <vector>

#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "monetization/analytics/delta_dna_manager_events.h"

namespace glitzway::screens {

/// Grants what a real-money purchase bought, and finds the pack that covers a revive.
class IZefoStoreResolver {
public:
    virtual ~IZefoStoreResolver() = default;

    virtual void Init() = 0;
    virtual void OnPurchaseSuccesfullResolve(const std::string& iapConfigId) = 0;
    virtual void OnPurchaseCanceledResolve(const std::string& iapConfigId) = 0;
    virtual void OnPurchaseFailedResolve(const std::string& iapConfigId) = 0;
    virtual void OnRestorePurchaseComplete(bool done) = 0;
    /// "" when no pack gives that much.
    virtual std::string GetFirstReviveCurrencyRecomendedPack(int amount) = 0;
};

/// Characters and permanent upgrades are granted once; a "STORE" pack gives the coins and Edgars of its "amount":
/// coins for a Bool property, Edgars for a Float one, and "coins,Edgars" for an Image one. Nothing binds it: the
/// store manager grants purchases itself.
class StoreResolver : public engine::Injectable, public IZefoStoreResolver {
public:
    void Inject(engine::Injector& inject) override;

    void Init() override;
    void OnPurchaseSuccesfullResolve(const std::string& iapConfigId) override;
    void OnPurchaseCanceledResolve(const std::string& /*iapConfigId*/) override {}
    void OnPurchaseFailedResolve(const std::string& /*iapConfigId*/) override {}
    void OnRestorePurchaseComplete(bool /*done*/) override {}
    std::string GetFirstReviveCurrencyRecomendedPack(int amount) override;

private:
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    std::vector<data::ItemConfigData> _hardCurrencyPacks;
};

}  // namespace glitzway::screens

#pragma once

#include "core/views/game_command.h"
#include "data/economy/economy_signals.h"
#include "monetization/store/store_signals.h"

namespace glitzway::data {
class CurrencyStateModel;
class IGameDB;
class GeneralParameterConfigModel;
class ItemConfigModel;
class SettingsStateModel;
}  // namespace glitzway::data

namespace glitzway::presentation {
class IModalHandle;
class IModalityManager;
}  // namespace glitzway::presentation

namespace glitzway::monetization {

class IAnalyticsService;
class IBannerAds;
class IBillingService;

/// Starts a real-money purchase and lives until its result, behind a waiting popup where the store is slow to appear.
class PurchaseInAppItemCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    bool ShowsWaitingModal() const;
    void OnPurchased(const PurchaseIAPResult& result);

    data::IAPConfigData _iap;
    engine::Injected<IBillingService> _billingService;
    engine::Injected<presentation::IModalityManager> _modalityManager;
    engine::Injected<PurchasedIAPSignal> _purchasedIAPSignal;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;

    std::string _productId;
    std::shared_ptr<presentation::IModalHandle> _waitingModal;
};

/// Grants what the store has delivered, once for each of the store's transactions. Whatever happens, it ends in one
/// `IAPPurchaseDoneSignal`. The grant, its record and what the buyer does with the goods are saved together, and only
/// then is the store told that the purchase is done.
class IAPPurchasedCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    /// False for a product that the game does not know.
    bool Grant(const std::string& productId);

    PurchaseIAPResult _result;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::IAPConfigModel> _iapConfigModel;
    engine::Injected<data::SettingsStateModel> _settings;
    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<IBillingService> _billingService;
    engine::Injected<IBannerAds> _bannerAds;
    engine::Injected<data::CollectGameElementsSignal> _collectGameElementsSignal;
    engine::Injected<IAPPurchaseDoneSignal> _iapPurchaseDoneSignal;
};

/// Reports the revenue of a granted purchase, unless it was only restored.
class IAPPurchasedAnalyticsCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    PurchaseIAPResult _result;
    engine::Injected<IBillingService> _billingService;
    engine::Injected<IAnalyticsService> _analyticsService;
};

/// Credits an item's costs to the player.
class PurchaseCurrencyCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    data::ItemConfigData _item;
    engine::Injected<data::CurrencyStateModel> _currency;
};

class OpenShopCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<presentation::IModalityManager> _modalityManager;
};

}  // namespace glitzway::monetization

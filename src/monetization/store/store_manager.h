#pragma once

#include <map>

#include "data/catalog/item_group_config_model.h"
#include "data/economy/economy_signals.h"
#include "monetization/store/i_store_manager.h"
#include "monetization/store/store_signals.h"

namespace glitzway::data {
class CurrencyStateModel;
class RestrictionVerifier;
}  // namespace glitzway::data

namespace glitzway::monetization {

class IBillingService;

/// Takes the price and hands over the goods. What is bought for real money is granted by `IAPPurchasedCommand`, since
/// the app store may also deliver it unasked.
class StoreManager : public engine::Injectable, public IStoreManager {
public:
    using Purchase = engine::Promise<BuyItemResult>;

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    Purchase BuyItem(const std::string& itemId, CurrencyType currencyType) override;
    Purchase BuyItemGroup(const std::string& itemGroupId) override;
    bool AnyItemAvailableToBuy(CurrencyType currencyType) override;
    bool IsPurchaseInProgress() const;

private:
    BuyItemResultCode BuyItemWithVC(const data::ItemConfigData& item);
    BuyItemResultCode BuyItemByCostArray(const data::ItemConfigData& item, const data::GameElements& costs);
    Purchase BuyItemByIAP(const data::ItemConfigData& item);
    void OnIAPPurchaseDone(const PurchaseIAPResult& result);
    Purchase BuyItemPack(const data::ItemGroupConfigData& group);
    void CollectPackContents(const data::ItemGroupConfigData& group);
    Purchase BuyUpgrade(const data::ItemGroupConfigData& group);
    void Collect(const data::ItemConfigData& item);

    engine::Injected<data::IAPConfigModel> _iapConfigModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<data::InventoryStateModel> _inventory;
    engine::Injected<data::CurrencyStateModel> _currency;
    engine::Injected<data::RestrictionVerifier> _restrictionVerifier;
    engine::Injected<IBillingService> _billingService;
    engine::Injected<RequestPurchaseInAppItemSignal> _requestPurchaseInAppItemSignal;
    engine::Injected<data::CollectGameElementsSignal> _collectGameElementsSignal;
    engine::Injected<IAPPurchaseDoneSignal> _iapPurchaseDoneSignal;
    engine::Injected<RewardItemBoughtSignal> _rewardItemBoughtSignal;

    /// By store product id, so that the delivery of another product never settles one.
    std::map<std::string, Purchase> _awaitingStore;
};

}  // namespace glitzway::monetization

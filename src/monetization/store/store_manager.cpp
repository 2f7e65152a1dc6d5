/*
 * Sells items, packs and upgrades, and answers each request with a promise of the result. In-game
 * currency is taken and the goods collected on the spot, so that promise is already resolved when
 * it is returned. A real-money purchase is only requested by signal; its promise waits in a map
 * until the done signal names the same product. Packs and upgrades are built on the single-item
 * purchase, with a callback that hands over the contents or swaps the item in use.
 */
#include "monetization/store/store_manager.h"

#include "data/catalog/item_config_model.h"
#include "data/database/unit_of_work.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/restrictions/restriction_verifier.h"
#include "monetization/store/i_billing_service.h"

namespace glitzway::monetization {
namespace {

using data::GameElements;
using data::ItemConfigData;
using data::ItemConfigModel;
using data::ItemGroupConfigData;
using engine::LogInfo;
using Purchase = StoreManager::Purchase;

// Turns a request that cannot be carried out into a logged error and a resolved promise, so
// callers handle it like any other result.
Purchase Refuse(std::string_view error) {
    engine::Console().LogError("StoreManager", error);
    return Purchase::Resolved({BuyItemResultCode::Error});
}

// True for an empty list, which AnyItemAvailableToBuy relies on for items that have just one of
// their two cost lists.
bool AllPaidIn(const GameElements& costs, std::string_view key) {
    return std::ranges::all_of(costs, [&](const data::GameElementData& cost) { return cost.key == key; });
}

}  // namespace

void StoreManager::Inject(engine::Injector& inject) {
    inject(_iapConfigModel, _itemConfigModel, _itemGroupConfigModel, _inventory, _currency, _restrictionVerifier,
           _billingService);
    inject(_requestPurchaseInAppItemSignal, _collectGameElementsSignal, _iapPurchaseDoneSignal,
           _rewardItemBoughtSignal);
}

void StoreManager::PostConstruct() {
    _iapPurchaseDoneSignal->AddListener({this, &StoreManager::OnIAPPurchaseDone});
}

bool StoreManager::IsPurchaseInProgress() const {
    return _billingService->IsPurchaseInProgress();
}

// AutoDetect prefers in-game currency: an item with both costs and an IAP config is sold for its
// costs, and one with only the IAP config goes to the store. A type named by the caller is kept as
// it is. HardCurrency takes the store route and every other type the cost route, each of which
// reports an error if the item lacks the data it needs.
Purchase StoreManager::BuyItem(const std::string& itemId, CurrencyType currencyType) {
    // The price, the goods and what they put in use are saved together.
    data::UnitOfWork work(*_currency);
    const std::optional<ItemConfigData> item = _itemConfigModel->GetItem(itemId);
    if (!item) return Refuse("Attempted to buy a non existing item with id " + itemId);

    if (currencyType == CurrencyType::AutoDetect) {
        const bool hasCosts = ItemConfigModel::HasAnyCosts(*item);
        if (!hasCosts && !ItemConfigModel::IsInAppItem(*item))
            return Refuse("Attempted to purchase an item with no defined costs");
        currencyType = hasCosts ? CurrencyType::VirtualCurrency : CurrencyType::HardCurrency;
    }
    return currencyType == CurrencyType::HardCurrency ? BuyItemByIAP(*item)
                                                      : Purchase::Resolved({BuyItemWithVC(*item)});
}

BuyItemResultCode StoreManager::BuyItemWithVC(const ItemConfigData& item) {
    // The alternative costs count only when the main list is empty; they are not tried when the
    // player cannot afford the main ones.
    const GameElements& costs = item.costs.empty() ? item.alternativeCosts : item.costs;
    return costs.empty() ? BuyItemResultCode::Error : BuyItemByCostArray(item, costs);
}

// Both checks come before the first change, so a refusal takes nothing from the player.
// Restrictions go first: an item that is both restricted and too expensive yields
// RestrictionsNotMet.
BuyItemResultCode StoreManager::BuyItemByCostArray(const ItemConfigData& item, const GameElements& costs) {
    if (!_restrictionVerifier->VerifyRestrictions(item.restrictions)) {
        LogInfo("StoreManager.BuyItemByCostArray - Restrictions not met for item - {}", item.id);
        return BuyItemResultCode::RestrictionsNotMet;
    }
    if (!_currency->SufficientCurrency(costs)) {
        LogInfo("StoreManager.BuyItemByCostArray - Insufficient currency for item - {}", item.id);
        return BuyItemResultCode::InsufficientCurrency;
    }
    _currency->DecreaseCurrency(costs);
    Collect(item);
    if (item.itemType == data::ItemType::Reward) _rewardItemBoughtSignal->Dispatch(item);
    return BuyItemResultCode::Success;
}

Purchase StoreManager::BuyItemByIAP(const ItemConfigData& item) {
    const std::optional<data::IAPConfigData> iap = _iapConfigModel->GetIAP(item.iapConfigId);
    if (!iap) return Refuse(".PurchaseItemByIAP - Could not find iap data for item : " + item.id);

    const std::string productId = data::IAPConfigModel::GetIAPId(*iap);
    // An entry stays in the map until the done signal for its product, so a second request is
    // refused even if the billing service already reports that it is idle. Without this the two
    // requests would share one promise.
    if (IsPurchaseInProgress() || _awaitingStore.contains(productId)) {
        return Refuse(".PurchaseItemByIAP - Purchase is in progress - ignoring new purchase request for item : " +
                      item.id);
    }
    // The entry must exist before the dispatch, so that a result arriving during it finds a
    // promise to resolve. The copy is taken first because that result removes the entry.
    const Purchase purchase = _awaitingStore[productId];
    _requestPurchaseInAppItemSignal->Dispatch(*iap);
    return purchase;
}

void StoreManager::OnIAPPurchaseDone(const PurchaseIAPResult& result) {
    // Taken out of the map before it is resolved, so a callback that buys the same product again
    // is not refused because of the old entry. A product nobody here asked for, such as a restored
    // one, has no entry and is ignored.
    const auto awaited = _awaitingStore.extract(result.purchasedItem.id);
    if (!awaited) return;
    const bool paid = result.result == PurchaseIAPResultCode::Success;
    // Every code other than Success becomes InAppPurchaseFailed, and the full store result goes
    // along for callers that need the reason.
    awaited.mapped().Resolve({paid ? BuyItemResultCode::Success : BuyItemResultCode::InAppPurchaseFailed, result});
}

Purchase StoreManager::BuyItemGroup(const std::string& itemGroupId) {
    // Opened here as well as in BuyItem, so that it also spans the callbacks that deliver a pack
    // or equip an upgrade bought for currency.
    data::UnitOfWork work(*_currency);
    const std::optional<ItemGroupConfigData> group = _itemGroupConfigModel->GetGroup(itemGroupId);
    if (!group) return Refuse("Attempted to buy a non existing group with id " + itemGroupId);
    return group->type == data::ItemGroupConfigType::Upgrades ? BuyUpgrade(*group) : BuyItemPack(*group);
}

// In this and the next, the store's listener is the promise's first, so a caller's finds the goods handed over.
Purchase StoreManager::BuyItemPack(const ItemGroupConfigData& group) {
    if (group.items.empty()) return Refuse("BuyItemPack - Group contains no items");
    // A single item is sold at its own price, so such a group needs no pack cost item. A group of
    // three is paid for once, through its pack cost item, and its contents follow in the callback.
    if (group.items.size() == 1) return BuyItem(group.items.front(), CurrencyType::AutoDetect);

    const std::optional<ItemConfigData> packCost = _itemGroupConfigModel->GetPackCost(group.id);
    if (!packCost)
        return Refuse("Cannot find Pack cost - item groups with more than one item require a pack cost item");

    // The group is captured by value, because a store purchase may finish long after the caller's
    // local copy is gone.
    const auto deliver = [this, group](const BuyItemResult& result) {
        if (result.succeeded()) return CollectPackContents(group);
        LogInfo("BuyItemPack - Will not collect game elements since buy attempt failed. Result code: {}",
                result.resultCode);
    };
    return BuyItem(packCost->id, CurrencyType::AutoDetect).Then({this, deliver});
}

Purchase StoreManager::BuyUpgrade(const ItemGroupConfigData& group) {
    const std::string current = _itemGroupConfigModel->GetUsedItemId(group);
    // The empty test keeps front() from being called on an empty list. An empty id then runs on to
    // the refusal below.
    const std::string first = group.items.empty() ? "" : group.items.front();
    // With nothing in use yet, the first item of the group is the one to buy. Otherwise the model
    // names the successor, and an empty answer means there is none.
    const std::string next = current.empty() ? first : _itemGroupConfigModel->GetNextUpgradeItemId(current, group.id);
    if (next.empty()) return Refuse("Cannot upgrade item since - no upgrade available for item in group " + group.id);

    // Both ids are fixed when the purchase is requested and copied into the callback. The old item
    // is released only after a successful purchase, so a failed one leaves it in use.
    const auto equip = [this, current, next](const BuyItemResult& result) {
        if (!result.succeeded()) {
            return LogInfo("BuyUpgrade - Will not collect item since buy attempt failed. Result code: {}",
                           result.resultCode);
        }
        if (!current.empty()) _inventory->SetItemUnUsed(current);
        _inventory->SetItemInUse(next);
    };
    return BuyItem(next, CurrencyType::AutoDetect).Then({this, equip});
}

void StoreManager::CollectPackContents(const ItemGroupConfigData& group) {
    for (const std::string& itemId : group.items) {
        const std::optional<ItemConfigData> item = _itemConfigModel->GetItem(itemId);
        if (!item) engine::LogError("BuyItemPack - group {} names the unknown item {}", group.id, itemId);
        // Buying the pack cost item already collects it, so an entry of that type among the
        // contents is passed over. An unknown id is logged and the remaining items are still
        // handed over.
        if (item && item->itemType != data::ItemType::PackCost) Collect(*item);
    }
}

void StoreManager::Collect(const ItemConfigData& item) {
    _collectGameElementsSignal->Dispatch({ItemConfigModel::ToGameElement(item)});
}

// Looks for an item the player lacks and can pay for now. For a named currency both cost lists
// must be wholly in it, so costs in that currency with no alternative qualify, while a list that
// mixes two does not.
bool StoreManager::AnyItemAvailableToBuy(CurrencyType currencyType) {
    const auto isOfType = [&](const GameElements& costs) {
        return currencyType == CurrencyType::AutoDetect || AllPaidIn(costs, engine::EnumName(currencyType));
    };
    const auto canPay = [&](const GameElements& costs) {
        // Empty costs do not count as payable, so items sold only for real money are left out.
        return !costs.empty() && _currency->SufficientCurrency(costs);
    };
    return std::ranges::any_of(_itemConfigModel->GetAllItems(), [&](const ItemConfigData& item) {
        return !_inventory->HasItem(item.id) && isOfType(item.costs) && isOfType(item.alternativeCosts) &&
               (canPay(item.costs) || canPay(item.alternativeCosts));
    });
}

}  // namespace glitzway::monetization

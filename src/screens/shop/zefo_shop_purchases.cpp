/*
 * Sends purchases to the store and turns the answers into rows, balances and analytics. Upgrades
 * run inside a unit of work and need no connection check here, while packs, bundles and the coin
 * doubler first pass a gate that puts up a waiting panel, which the handler of the answer takes
 * down. Claiming a link offer involves no store: it records the offer, pays its currency and opens
 * the link.
 */
#include "data/catalog/upgrade_chain.h"
#include "data/database/unit_of_work.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "monetization/rewards/first_mystery_box.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/currency_amount.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {
namespace {

using monetization::BuyItemResult;
using monetization::BuyItemResultCode;
using monetization::CurrencyType;
using monetization::FirstMysteryBox;

// Success alone is not enough, because an answer may carry no real-money purchase. Callers
// dereference purchaseIAPResult right after this check, so it must go on testing for it.
bool Paid(const BuyItemResult& result) {
    return result.succeeded() && result.purchaseIAPResult &&
           result.purchaseIAPResult->result == monetization::PurchaseIAPResultCode::Success;
}

}  // namespace

// The tap is reported before the connection is checked, so taps made offline are counted too.
// After true the waiting panel is up, and the caller's answer has to hide it.
bool ZefoShop::PassesNetworkGate(const std::string& itemName) {
    _dnaEvents->UIInteractionEvent(itemName, "ZefoShop-Store");
    if (!_networkCheck->HasInternetConnection()) {
        _noInternetPanel->SetActive(true);
        return false;
    }
    _contactingStorePanel->SetActive(true);
    return true;
}

monetization::RealMoneyData ZefoShop::RealMoneyPaid(const data::ItemConfigData& item,
                                                    const monetization::PurchaseIAPResult& purchase) const {
    int cents = 0;
    try {
        // Analytics take whole minor units: a price of 4.99 becomes 499. A price too large for
        // that is logged and reported as 0, so that the transaction itself is still reported.
        cents = _billingService->GetPriceInLocalCurrency(item.iapConfigId).ToMinorUnits(2);
    } catch (const std::overflow_error& error) {
        engine::LogWarning("ZefoShop - the price of {} is out of range: {}", item.id, error.what());
    }
    return {.realMoneyAmount = cents,
            .realMoneyIsoSymbol = _billingService->GetISOCurrencySymbol(item.iapConfigId),
            .transactionReceipt = purchase.purchasedItem.receipt.value_or(""),
            .transacionId = purchase.purchasedItem.transactionId.value_or("")};
}

void ZefoShop::OnUpgradePowerupTap(engine::Ref<UpgradeListItem> row) {
    // A row that reaches its top keeps the handler it was given earlier, so the level is checked
    // again at the tap.
    if (row->level >= row->maxLevel) return;
    _dnaEvents->UIInteractionEvent(row->itemConfigData.name, "ZefoShop-Upgrade");
    // Opened before the store is called, so that what the purchase changes falls within it and can
    // be undone as a whole.
    data::UnitOfWork work(*_currencyStateModel);
    _storeManager->BuyItemGroup(row->itemGroupConfigData.id).Then({this, [this, row](const BuyItemResult& result) {
                                                                       OnBuyUpgradeResolved(result, row);
                                                                   }});
    if (!work.Commit() && work.Undone()) ShowWhatTheModelsHold();
}

void ZefoShop::ShowWhatTheModelsHold() {
    // The rows and balances changed as the purchase went, and the models have gone back on it.
    UpdateUpgradeListView();
    ShowBalances();
}

void ZefoShop::OnBuyUpgradeResolved(const BuyItemResult& result, engine::Ref<UpgradeListItem> row) {
    if (result.resultCode == BuyItemResultCode::InsufficientCurrency) {
        // During the tutorial the player stays on the upgrades, where the lesson's button is;
        // otherwise a lack of currency leads to the store tab.
        if (!_tutorialMode) OnBTNStoreTap();
        return;
    }
    if (!result.succeeded() || !row) return;

    const data::ItemGroupConfigData& group = row->itemGroupConfigData;
    const int before = row->level;
    // The row moves up first, because the item it then holds is the one just bought. Going from
    // level 2 to 3, the cost and name reported below are those of level 3, and the upgrade event
    // gets 2 and 3. The group reference stays valid, as only the level and items change.
    ShowLevel(*row, data::UpgradeChain::After(group, before));

    const data::ItemConfigData& bought = row->itemConfigData;
    const data::GameElementData cost = bought.costs.empty() ? data::GameElementData{} : bought.costs[0];
    _dnaEvents->TransactionEvent(bought.id, {.itemAmount = 1, .itemName = bought.name, .itemType = "powerup"},
                                 {.virtualCurrencyAmount = cost.value, .virtualCurrencyName = cost.key}, "powerup");
    row->Populate();
    row->UpdateMaxLevel();
    row->UpgradeAnimation();
    _dnaEvents->SkillUpgradedEvent(before, row->level, group.id, group.name);
    ShowBalances();
}

void ZefoShop::BuyItem(const data::ItemConfigData& icd) {
    if (!PassesNetworkGate(icd.name)) return;
    // The handler keeps its own copy of the item, since the caller's may be gone when the store
    // answers.
    _storeManager->BuyItem(icd.id, CurrencyType::AutoDetect).Then({this, [this, icd](const BuyItemResult& result) {
                                                                       OnIAPStoreItemResolved(result, icd);
                                                                   }});
}

void ZefoShop::OnIAPStoreItemResolved(const BuyItemResult& result, const data::ItemConfigData& icd) {
    // Done for every answer, failed ones included, so the player is not left behind the waiting
    // panel. Only the analytics below depend on a real payment.
    _contactingStorePanel->SetActive(false);
    ShowBalances();
    if (!Paid(result)) return;
    const monetization::VirtualCurrencyData received{
        .virtualCurrencyAmount = icd.quantity,
        .virtualCurrencyName = monetization::DeltaDNAManagerEvents::CurrencyWord(icd.itemTypeKey)};
    _dnaEvents->RealMoneyTransactionEvent(icd.id, received, RealMoneyPaid(icd, *result.purchaseIAPResult), icd.name);
}

void ZefoShop::BuyGroupItem(const data::ItemGroupConfigData& igcd) {
    if (!PassesNetworkGate(igcd.name)) return;
    // The result is not looked at: the balances are read again from the models, which shows the
    // right amounts whether or not the bundle was bought.
    _storeManager->BuyItemGroup(igcd.id).Then({this, [this](const BuyItemResult&) {
                                                   _contactingStorePanel->SetActive(false);
                                                   ShowBalances();
                                               }});
}

void ZefoShop::OnButtonBuyPermaDoubleTap() {
    const std::string id(data::ItemConfigModel::kCoinDoublerId);
    if (!PassesNetworkGate(_itemConfigModel->GetName(id))) return;
    _storeManager->BuyItem(id, CurrencyType::AutoDetect)
        .Then({this, &ZefoShop::OnResolvedPermaDoubleUpgrade})
        .Catch([](const std::string&) { engine::LogWarning("DEBUG>>>> FailedResolve perma double"); });
}

void ZefoShop::OnResolvedPermaDoubleUpgrade(const BuyItemResult& result) {
    _contactingStorePanel->SetActive(false);
    if (!Paid(result)) return;
    // The same switches that InitPermaDouble makes for an owned doubler, made here so the button
    // changes at once. They come before the catalogue lookup, so a missing item costs only the
    // report.
    _buttonActive->SetActive(true);
    _buttonBuy->SetActive(false);
    _doubleCoinListButton->SetInteractable(false);
    _doubleCoinListButton->SetEnabled(false);
    const std::optional<data::ItemConfigData> doubler =
        _itemConfigModel->GetItem(data::ItemConfigModel::kCoinDoublerId);
    if (!doubler) return;
    _dnaEvents->RealMoneyItemTransactionEvenet(
        doubler->id, {.itemAmount = doubler->quantity, .itemName = doubler->name, .itemType = "ITEM"},
        RealMoneyPaid(*doubler, *result.purchaseIAPResult), doubler->name);
}

void ZefoShop::OnBTNLinkRewardTap(engine::Ref<FreeListItem> item) {
    if (!_networkCheck->HasInternetConnection()) {
        _noInternetPanel->SetActive(true);
        return;
    }
    // The offer claimed and what it pays are saved together.
    data::UnitOfWork work(*_inventoryStateModel);
    // The offer is recorded even if it has no amount to pay.
    _inventoryStateModel->IncreaseQuantity(item->itemConfigData.id, 1);
    if (const data::GenericPropertyData* amount = data::FindProperty(item->itemConfigData.properties, "amount")) {
        const CurrencyAmount given = CurrencyAmount::Read(*amount).value_or(CurrencyAmount{});
        const auto pay = [&](int value, data::CurrencyKey type) {
            // Coins and edgars are paid separately, and an amount of zero or less is skipped. An
            // offer of 100 coins and 0 edgars gives one analytics event and one increase.
            if (value <= 0) return;
            const std::string word = monetization::DeltaDNAManagerEvents::CurrencyWord(type);
            _dnaEvents->RewardCollectedEvent("Link Reward", std::nullopt,
                                             std::vector{monetization::VirtualCurrencyData{value, word}}, false);
            _currencyStateModel->IncreaseCurrency(type, value);
        };
        pay(given.coins, data::CurrencyKey::SOFT);
        pay(given.edgars, data::CurrencyKey::HARD);
        ShowBalances();
    }
    engine::Application::OpenUrl(item->link);
    item->Claim();
}

// Opens the link again without recording or paying anything.
void ZefoShop::OnBTNLinkClaimedTap(engine::Ref<FreeListItem> item) {
    engine::Application::OpenUrl(item->link);
}

}  // namespace glitzway::screens

#include "data/database/unit_of_work.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {
namespace {

using monetization::BuyItemResult;
using monetization::BuyItemResultCode;
using monetization::CurrencyType;

constexpr int kVideoReward = 500;
constexpr int kFirstBoxCoins = 5000;
constexpr int kMaxUpgradeLevel = 5;

bool Paid(const BuyItemResult& result) {
    return result.succeeded() && result.purchaseIAPResult &&
           result.purchaseIAPResult->result == monetization::PurchaseIAPResultCode::Success;
}

const data::GenericPropertyData* FindProperty(const data::Properties& properties, std::string_view id) {
    for (const data::GenericPropertyData& property : properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

}  // namespace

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
    if (row->level >= row->maxLevel) return;
    _dnaEvents->UIInteractionEvent(row->itemConfigData.name, "ZefoShop-Upgrade");
    data::UnitOfWork work(*_currencyStateModel);
    _storeManager->BuyItemGroup(row->itemGroupConfigData.id).Then({this, [this, row](const BuyItemResult& result) {
                                                                       OnBuyUpgradeResolved(result, row);
                                                                   }});
}

void ZefoShop::OnBuyUpgradeResolved(const BuyItemResult& result, engine::Ref<UpgradeListItem> row) {
    if (result.resultCode == BuyItemResultCode::InsufficientCurrency) {
        if (!_tutorialMode) OnBTNStoreTap();
        return;
    }
    if (!result.succeeded() || !row) return;

    const data::ItemGroupConfigData& group = row->itemGroupConfigData;
    const int count = static_cast<int>(group.items.size());
    const auto item = [&](int index) {
        return _itemConfigModel->GetItem(group.items[static_cast<std::size_t>(std::clamp(index, 0, count - 1))])
            .value_or(data::ItemConfigData{});
    };
    row->level = std::min(row->level + 1, kMaxUpgradeLevel);
    row->itemConfigData = item(row->level);
    row->nextUpgrade = item(std::min(row->level + 1, count - 1));

    const data::ItemConfigData& bought = row->itemConfigData;
    const data::GameElementData cost = bought.costs.empty() ? data::GameElementData{} : bought.costs[0];
    _dnaEvents->TransactionEvent(bought.id, {.itemAmount = 1, .itemName = bought.name, .itemType = "powerup"},
                                 {.virtualCurrencyAmount = cost.value, .virtualCurrencyName = cost.key}, "powerup");
    row->Populate();
    row->UpdateMaxLevel();
    row->UpgradeAnimation();
    _dnaEvents->SkillUpgradedEvent(row->level - 1, row->level, group.id, group.name);
    ShowBalances();
}

void ZefoShop::BuyItem(const data::ItemConfigData& icd) {
    if (!PassesNetworkGate(icd.name)) return;
    _storeManager->BuyItem(icd.id, CurrencyType::AutoDetect).Then({this, [this, icd](const BuyItemResult& result) {
                                                                       OnIAPStoreItemResolved(result, icd);
                                                                   }});
}

void ZefoShop::OnIAPStoreItemResolved(const BuyItemResult& result, const data::ItemConfigData& icd) {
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
    _storeManager->BuyItemGroup(igcd.id).Then({this, [this](const BuyItemResult&) {
                                                   _contactingStorePanel->SetActive(false);
                                                   ShowBalances();
                                               }});
}

void ZefoShop::OnButtonBuyPermaDoubleTap() {
    const std::string id(PERMA_DOUBLE_ITEM_CONFIG_ID);
    if (!PassesNetworkGate(_itemConfigModel->GetName(id))) return;
    _storeManager->BuyItem(id, CurrencyType::AutoDetect)
        .Then({this, &ZefoShop::OnResolvedPermaDoubleUpgrade})
        .Catch([](const std::string&) { engine::LogWarning("DEBUG>>>> FailedResolve perma double"); });
}

void ZefoShop::OnResolvedPermaDoubleUpgrade(const BuyItemResult& result) {
    _contactingStorePanel->SetActive(false);
    if (!Paid(result)) return;
    _buttonActive->SetActive(true);
    _buttonBuy->SetActive(false);
    _doubleCoinListButton->SetInteractable(false);
    _doubleCoinListButton->SetEnabled(false);
    const std::optional<data::ItemConfigData> doubler = _itemConfigModel->GetItem(PERMA_DOUBLE_ITEM_CONFIG_ID);
    if (!doubler) return;
    _dnaEvents->RealMoneyItemTransactionEvenet(
        doubler->id, {.itemAmount = doubler->quantity, .itemName = doubler->name, .itemType = "ITEM"},
        RealMoneyPaid(*doubler, *result.purchaseIAPResult), doubler->name);
}

void ZefoShop::OnMysteryBoxBuy() {
    data::UnitOfWork work(*_currencyStateModel);
    _storeManager->BuyItem(std::string(normalMysteryBoxId), CurrencyType::AutoDetect)
        .Then({this, &ZefoShop::OnResolvedMysteryBoxPurchase});
}

void ZefoShop::OnResolvedMysteryBoxPurchase(const BuyItemResult& result) {
    if (!result.succeeded()) {
        OpenShopStorePanel(data::CurrencyKey::SOFT);
        return;
    }
    if (const engine::Ref<UnlockScreen> reveal = UnlockScreen::Create()) {
        // The box opens when the player taps it, which may be after the shop has gone.
        reveal->UnlockMysteryBox([shop = engine::Ref<ZefoShop>(this)]() -> std::optional<data::GameElementData> {
            return shop ? shop->CollectMysteryBoxStuff() : std::nullopt;
        });
    }
    const std::optional<data::ItemConfigData> box = _itemConfigModel->GetItem(normalMysteryBoxId);
    if (!box) return;
    const data::GameElementData cost = box->costs.empty() ? data::GameElementData{} : box->costs[0];
    _dnaEvents->TransactionEvent(box->id, {.itemAmount = box->quantity, .itemName = box->name, .itemType = "Item"},
                                 {.virtualCurrencyAmount = cost.value, .virtualCurrencyName = cost.key}, "mysterybox");
}

std::optional<data::GameElementData> ZefoShop::CollectMysteryBoxStuff() {
    const std::optional<data::ItemConfigData> box = _itemConfigModel->GetItem(normalMysteryBoxId);
    if (!box) {
        engine::LogError("ZefoShop - there is no item {}", normalMysteryBoxId);
        return std::nullopt;
    }
    // The draw, the box spent and the first box's coins are saved together.
    data::UnitOfWork work(*_currencyStateModel);
    auto gift = std::make_shared<std::optional<data::GameElementData>>();
    const monetization::MysteryBoxOpenedSignal::Listener onOpened = _mysteryBoxOpenedSignal->AddOnce(
        {this, [this, gift](const data::MysteryBoxData& content) {
             if (!_playerStateModel->BoughtFirstMysteryBox()) {
                 _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, kFirstBoxCoins);
                 *gift = data::GameElementData::CreateCurrency(data::CurrencyKey::SOFT, kFirstBoxCoins);
             } else if (!content.rewards.empty()) {
                 *gift = content.rewards.front();
             }
             ShowBalances();
         }});
    _openMysteryBoxSignal->Dispatch(*box);
    // A box that did not open answers nothing, and must not leave the listener for the next one.
    _mysteryBoxOpenedSignal->RemoveListener(onOpened);
    return *gift;
}

void ZefoShop::OnBTNVideoRewardTap() {
    if (_videoPending) return;
    if (!_rewardedAds->IsAdReady()) {
        UpdateFreeListView();
        return;
    }
    _videoPending = true;
    _rewardedAdResultSignal->AddOnce({this, &ZefoShop::OnRewardVideoSignal});
    _requestRewardedAdsSignal->Dispatch(data::GameElementData::CreateCurrency("reward", kVideoReward));
}

void ZefoShop::OnRewardVideoSignal(bool watched, const data::GameElementData& reward) {
    _videoPending = false;
    if (watched) {
        _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, reward.value);
        UpdateGoldPanel();
    }
    _dnaEvents->RVWatchedEvent("ZefoShop-FreeVideo");
    _contactingStorePanel->SetActive(false);
}

void ZefoShop::OnBTNLinkRewardTap(engine::Ref<FreeListItem> item) {
    if (!_networkCheck->HasInternetConnection()) {
        _noInternetPanel->SetActive(true);
        return;
    }
    // The offer claimed and what it pays are saved together.
    data::UnitOfWork work(*_inventoryStateModel);
    _inventoryStateModel->IncreaseQuantity(item->itemConfigData.id, 1);
    if (const data::GenericPropertyData* amount = FindProperty(item->itemConfigData.properties, "amount")) {
        int coins = 0;
        int edgars = 0;
        const std::vector<std::string> pieces = engine::Split(amount->value, ",");
        const auto piece = [&](std::size_t i) {
            return i < pieces.size() ? engine::ParseInt(pieces[i]).value_or(0) : 0;
        };
        switch (amount->type) {
            case data::PropertyType::Bool: coins = piece(0); break;
            case data::PropertyType::Float: edgars = piece(0); break;
            case data::PropertyType::Image:
                if (pieces.size() < 2) engine::LogWarning("ZefoShop - '{}' names no Edgars", amount->value);
                coins = piece(0);
                edgars = piece(1);
                break;
            default: break;
        }
        const auto pay = [&](int value, data::CurrencyKey type) {
            if (value <= 0) return;
            const std::string word = monetization::DeltaDNAManagerEvents::CurrencyWord(type);
            _dnaEvents->RewardCollectedEvent("Link Reward", std::nullopt,
                                             std::vector{monetization::VirtualCurrencyData{value, word}}, false);
            _currencyStateModel->IncreaseCurrency(type, value);
        };
        pay(coins, data::CurrencyKey::SOFT);
        pay(edgars, data::CurrencyKey::HARD);
        ShowBalances();
    }
    engine::Application::OpenUrl(item->link);
    item->Claim();
}

void ZefoShop::OnBTNLinkClaimedTap(engine::Ref<FreeListItem> item) {
    engine::Application::OpenUrl(item->link);
}

}  // namespace glitzway::screens

/*
 * Sells the listed products against an account kept on disk and reports each outcome to the
 * listener. Initialize builds the product list, and ShowHoldings then copies the account's
 * transactions into it as receipts, so a receipt is what marks a product as held. A purchase goes
 * from the sheet to OnChosen, which records and saves the transaction before Deliver hands it to
 * the listener. Completing it removes a consumable from the account, but only marks other products
 * in the preferences.
 */
#include "standin/store/test_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_lock.h"
#include "engine/types/json.h"
#include "standin/store/store_sheet.h"

namespace glitzway::standin {
namespace {

using namespace engine;

std::filesystem::path AccountFile() {
    return Application::dataFolder() / "test_store.json";
}

std::string CompletedKey(const Product& product) {
    return "TestStore.completed." + product.definition.storeSpecificId;
}

// The mark is a transaction id rather than a flag, so another transaction for the same product
// counts as not completed. ConfirmPendingPurchase writes it for non-consumables only.
bool IsCompleted(const Product& product) {
    return Preferences::GetString(CompletedKey(product)) == product.transactionId;
}

// MetadataOf leaves the currency code empty for an unlisted product, and that is what this tests.
bool IsOnSale(const Product& product) {
    return !product.metadata.isoCurrencyCode.empty();
}

ProductMetadata MetadataOf(const TestStoreSettings& store, const std::string& id) {
    const auto listing = std::ranges::find(store.products, id, &TestStoreSettings::Listing::id);
    if (listing == store.products.end()) return {};
    // The unchecked dereference relies on TestStoreSettings::OnLoaded, which throws for a price
    // that does not parse. With the sign "$", the price "4.99" is shown as "$4.99".
    return {listing->title, listing->description, store.currencySign + listing->price, *Decimal::Parse(listing->price),
            store.currency};
}

/// What the listener hears of each way in which the sheet can end without a purchase; any other is a cancel.
struct Refusal {
    std::string_view choice;
    PurchaseFailureReason reason;
};
constexpr Refusal kRefusals[] = {{StoreSheet::kDecline, PurchaseFailureReason::PaymentDeclined},
                                 {StoreSheet::kFail, PurchaseFailureReason::Unknown},
                                 {StoreSheet::kOwned, PurchaseFailureReason::DuplicateTransaction},
                                 {StoreSheet::kUnavailable, PurchaseFailureReason::ProductUnavailable}};

PurchaseFailureReason FailureOf(std::string_view choice) {
    const auto refusal = std::ranges::find(kRefusals, choice, &Refusal::choice);
    return refusal == std::end(kRefusals) ? PurchaseFailureReason::UserCancelled : refusal->reason;
}

void SetTransaction(Product& product, const std::optional<std::string>& id) {
    product.transactionId = id;
    // Cleared first, so that a product no longer held is left without a receipt.
    product.receipt.reset();
    product.subscription.isSubscribed = id && product.definition.type == ProductType::Subscription;
    if (!id) return;
    // Each layer becomes text before it goes into the next, so a reader parses the receipt, then
    // its Payload, then the "json" inside that. Transaction TEST-000001 gets the token
    // "token-TEST-000001".
    const Json purchase = {{"productId", product.definition.storeSpecificId}, {"purchaseToken", "token-" + *id}};
    const Json payload = {{"json", JsonText(purchase)}, {"signature", "unsigned"}};
    product.receipt =
        JsonText({{"Store", product.definition.storeName}, {"TransactionID", *id}, {"Payload", JsonText(payload)}});
}

}  // namespace

void TestStoreSettings::Listing::Describe(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("description", description);
    fields("price", price);
}

void TestStoreSettings::Describe(Fields& fields) {
    fields("currency", currency);
    fields("currencySign", currencySign);
    fields("products", products);
}

void TestStoreSettings::OnLoaded() {
    for (const Listing& listing : products) {
        if (!Decimal::Parse(listing.price)) throw JsonError(fmt::format("the price of {} is no amount", listing.id));
    }
}

void TestStore::Account::Describe(Fields& fields) {
    fields("transactionCount", transactionCount);
    fields("held", held);
}

void TestStore::Initialize(Ref<IStoreListener> listener, const std::vector<ProductDefinition>& definitions) {
    const auto settings = Resources::Load<TestStoreSettings>("StandIn/Store");
    if (!settings) return listener->OnInitializeFailed(InitializationFailureReason::AppNotKnown);

    _listener = listener;
    _products.clear();
    for (const ProductDefinition& definition : definitions) {
        Product& product = _products.emplace_back();
        product.definition = definition;
        product.metadata = MetadataOf(*settings, definition.storeSpecificId);
    }
    if (std::ranges::none_of(_products, IsOnSale)) {
        return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    }
    // The account is loaded before the listener hears of success, so the products it sees already
    // carry their receipts. Pending deliveries follow, once it has the controller.
    LoadAccount();
    listener->OnInitialized(this);
    for (const Product& product : _products) {
        if (product.receipt && !IsCompleted(product)) Deliver(product);
    }
}

void TestStore::InitiatePurchase(const std::string& storeSpecificId) {
    const Product* found = WithStoreSpecificId(storeSpecificId);
    // An unknown id gets a blank product that carries only that id. It has no currency code, so
    // the sheet below opens on the "unavailable" refusal.
    Product product = found ? *found : Product();
    if (!found) product.definition.id = storeSpecificId;
    // The sheet stays with the purchase that opened it.
    if (_sheet) return _listener->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);

    _sheet = SystemSheet::Open("StandIn/StoreSheet",
                               {this, [this, product](const std::string& choice) { OnChosen(product, choice); }})
                 .As<StoreSheet>();
    _sheet->SetText("Product", product.metadata.localizedTitle);
    _sheet->SetText("Description", product.metadata.localizedDescription);
    _sheet->SetText("Price", product.metadata.localizedPriceString);
    // After Refuse, the sheet answers every choice with the reason, so not even "buy" can reach
    // the purchase branch of OnChosen.
    if (!IsOnSale(product)) {
        _sheet->Refuse(StoreSheet::kUnavailable);
    } else if (product.receipt) {
        _sheet->Refuse(StoreSheet::kOwned);
    }
}

void TestStore::OnChosen(Product product, const std::string& choice) {
    if (choice != "buy") return _listener->OnPurchaseFailed(product, FailureOf(choice));
    const std::string id = product.definition.storeSpecificId;
    // The count rises before it is formatted, so a new account's first transaction is TEST-000001.
    // Saving before delivery means that a purchase interrupted in between is still held, and is
    // delivered by a later Initialize.
    _account.held[id] = fmt::format("TEST-{:06}", ++_account.transactionCount);
    SaveAccount();
    // Looked up again because SaveAccount has just put the receipt on the product in the list,
    // while the copy passed in dates from when the sheet opened. The lookup succeeds because an
    // unknown id is refused before it can be bought.
    Deliver(*WithStoreSpecificId(id));
}

// Any answer but Complete leaves the transaction pending, until the listener calls
// ConfirmPendingPurchase itself or a later Initialize delivers it again.
void TestStore::Deliver(Product product) {
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
}

void TestStore::ConfirmPendingPurchase(const Product& product) {
    if (product.definition.type != ProductType::Consumable) {
        // The product stays in the account, so its receipt remains and a second purchase is
        // refused as owned. A consumable is erased instead and can be bought again; confirming it
        // twice finds nothing to erase and saves nothing.
        Preferences::SetString(CompletedKey(product), product.transactionId.value_or(""));
    } else if (_account.held.erase(product.definition.storeSpecificId)) {
        SaveAccount();
    }
}

// Unlike Initialize, this also delivers transactions that are already marked as completed. The
// callback runs after the last delivery and hears true even when nothing was held.
void TestStore::RestoreTransactions(Delegate<bool> finished) {
    for (const Product& product : _products) {
        if (product.receipt) Deliver(product);
    }
    finished(true);
}

void TestStore::LoadAccount() {
    try {
        _account = FromJsonText<Account>(ReadFile(AccountFile()).value_or("{}"));
    } catch (const JsonError& error) {
        LogWarning("Test store: starting a new account, since the old one cannot be read: {}", error.what());
    }
    ShowHoldings();
}

void TestStore::SaveAccount() {
    // Done before the checks below, so the products match the account in memory even when nothing
    // can be written.
    ShowHoldings();
    // A folder that another game holds is written by that game alone, as every save of the game keeps it.
    if (!Static<SaveLock>().mayWrite()) return;
    try {
        WriteFileAtomically(AccountFile(), ToJsonText(_account));
    } catch (const std::system_error& error) {
        LogWarning("Test store: the account cannot be saved: {}", error.what());
    }
}

// Changes products in place and must not add or remove any: confirming a consumable gets here
// while Initialize or RestoreTransactions is still looping over the list.
void TestStore::ShowHoldings() {
    for (Product& product : _products) {
        const auto held = _account.held.find(product.definition.storeSpecificId);
        SetTransaction(product, held == _account.held.end() ? std::nullopt : std::optional(held->second));
    }
}

}  // namespace glitzway::standin

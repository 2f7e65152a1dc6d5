/*
 * Carries a purchase from the request to the store's confirmation. InitBilling builds the
 * catalogue and starts the store, and OnInitialized keeps the controller that product questions
 * need. PurchaseItem raises the in-progress flag; ProcessPurchase or OnPurchaseFailed then leads
 * to Finish, which lowers it and tells the listeners. A delivered product waits in
 * _pendingPurchases until FinishPurchase lists it locally and confirms it to the store. The
 * restore flag decides whether a delivery counts as restored or new.
 */
#include "monetization/billing/ovra_billing_service.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "monetization/billing/transaction_report.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using enum BillerErrors;
using enum PurchaseIAPResultCode;

// Holds product ids joined by semicolons, such as "coins;noads;coins". Changing the key would
// orphan the lists already stored on devices.
constexpr std::string_view kPurchasesKey = "OVRABillingIAPs";

Ref<IOvraInAppPurchase> Campaigns() {
    return OVRAMgr::Instance().GetInAppPurchase();
}

bool IsSubscription(const Product& product) {
    return product.definition.type == ProductType::Subscription;
}

void SaveLocally(const Product& product) {
    // Subscriptions stay off the list, because IsPurchased judges them by their receipt.
    if (IsSubscription(product)) return;
    const std::string saved = Preferences::GetString(kPurchasesKey);
    // The separator is added only after an earlier entry: an empty list and "a" give "a", then "b"
    // gives "a;b". Repeats are not filtered out.
    Preferences::SetString(kPurchasesKey, saved + (saved.empty() ? "" : ";") + product.definition.id);
}

bool IsSavedLocally(const Product& product) {
    // Compares whole entries, so "gold" is not found in a list that holds only "gold_big".
    return std::ranges::count(Split(Preferences::GetString(kPurchasesKey), ";"), product.definition.id) > 0;
}

// Copies what a listener needs into a plain item. The price here is the decimal as text, not the
// store's formatted string that GetLocalizedPriceString returns.
InAppPurchasableItem ItemOf(const Product& product) {
    return {.id = product.definition.id,
            .name = product.metadata.localizedTitle,
            .description = product.metadata.localizedDescription,
            .localizedPrice = product.metadata.localizedPrice.ToString(),
            .receipt = product.receipt,
            .transactionId = product.transactionId,
            .currency = product.metadata.isoCurrencyCode,
            .isSubscription = IsSubscription(product)};
}

BillerErrors ErrorOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return PURCHASING_UNAVAILABLE;
        case PurchaseFailureReason::ExistingPurchasePending: return ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT;
        case PurchaseFailureReason::ProductUnavailable: return PRODUCT_UNAVAILABLE;
        case PurchaseFailureReason::PaymentDeclined: return PAYMENT_DECLINED;
        case PurchaseFailureReason::Unknown: return UNKNOWN;
        // A cancellation by the user lands here too, so NO_ERROR does not mean success: the result
        // code that OnPurchaseFailed sends alongside tells the two apart.
        default: return NO_ERROR;
    }
}

std::pair<BillerErrors, std::string_view> Explain(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::NoProductsAvailable:
            return {NO_PRODUCTS_AVAILABLE, "No products available for purchase!"};
        case InitializationFailureReason::AppNotKnown:
            return {APP_NOT_KNOWN, "Is your App correctly uploaded on the relevant publisher console?"};
        default: return {PURCHASING_UNAVAILABLE, "Billing disabled!"};
    }
}

bool OwnsNoAdsProduct(const Product& product) {
    // A subscription needs a receipt and must still be active. Anything else counts with either a
    // receipt or an entry in the local list, so a product whose receipt is absent after a restart
    // can still keep adverts off.
    const bool owned = IsSubscription(product) ? product.receipt && product.subscription.isSubscribed
                                               : product.receipt || IsSavedLocally(product);
    if (!owned) return false;
    LogInfo("Billing::OnInitialized: {} item {} which is defined as noAds. notifying OVRA.{}",
            IsSubscription(product) ? "subscribed to" : "purchased", product.definition.id,
            product.receipt ? "" : " iOS persistency check.");
    return true;
}

}  // namespace

std::unique_ptr<IOvraService> CreateOvraBillingService() {
    return std::make_unique<OvraBillingService>();
}

OvraBillingService::OvraBillingService() {
    // A resume may come before the store has answered; OnResume ignores it until then.
    OvraEventSystem::Instance()->onResumeEvent += {this, &OvraBillingService::OnResume};
}

void OvraBillingService::InitBilling() {
    // Only a successful start blocks another. After a failure the controller is null, so
    // InitBilling can be called again.
    if (IsInitialised()) return LogInfo("Billing::InitBilling already init");
    // Whatever Android's store delivers before the first purchase request is something that the player already owns.
    if (Application::platform() == Platform::Android) _isRestoreInProgress = true;
    // Has to precede Initialize, which takes its definitions from the catalogue; later id lookups
    // use the same entries.
    _catalogue = ProductCatalogue(OVRAMgr::Instance().LocalConfig());
    Purchasing::Initialize(this, _catalogue.Definitions());
}

void OvraBillingService::OnInitialized(Ref<IStoreController> controller) {
    LogInfo("Billing::OnInitialized");
    // Stored before the listeners are told, since they may ask for prices at once and FindProduct
    // answers nothing without it.
    _storeController = controller;
    controller->purchaseDeferred.Set(
        [](const Product& product) { LogInfo("Billing::OnDeferred:Purchase deferred: {}", product.definition.id); });
    if (auto hub = OvraEventSystem::Instance()) hub->NotifyOnBillingInit(NO_ERROR);

    // Gives the campaigns each product with its formatted price and whether it is already owned.
    for (const Product& product : controller->products()) {
        const std::string& id = product.definition.storeSpecificId;
        Campaigns()->AddProduct(id, product.metadata.localizedPriceString, IsPurchased(id));
    }
    DeterminePurchaseAd();
}

void OvraBillingService::OnInitializeFailed(InitializationFailureReason reason) {
    // Makes IsInitialised false, so product questions return empty answers.
    _storeController = nullptr;
    LogInfo("Billing::Engine billing failed to initialize!");
    OVRAMgr::Instance().CancelPurchaseAd();
    const auto [error, explanation] = Explain(reason);
    LogInfo("Billing::Failed to initialize - {}", explanation);
    if (auto hub = OvraEventSystem::Instance()) hub->NotifyOnBillingInit(error);
}

void OvraBillingService::OnResume(AppLifeCycleResumeState state) {
    using enum AppLifeCycleResumeState;
    // Other kinds of resume are ignored. The first test also protects DeterminePurchaseAd, which
    // uses the controller without checking it.
    if (!IsInitialised() || (state != ALCRS_NEW_SESSION && state != ALCRS_RESTART_APP)) return;
    LogInfo("Billing::OnResume: DeterminePurchaseAd called");
    DeterminePurchaseAd();
}

// Needs a controller, which both callers ensure. It ends in exactly one call to the SDK,
// PurchaseAd or CancelPurchaseAd.
void OvraBillingService::DeterminePurchaseAd() const {
    bool adsRemoved = false;
    for (const Product& product : _storeController->products()) {
        LogInfo("Billing::OnInitialized: id = {}", product.definition.id);
        // The loop goes on after a match, so each owned product without adverts gets its log line.
        // The catalogue test comes first and keeps other products away from the ownership test.
        if (IsNoAdsItem(product.definition.id) && OwnsNoAdsProduct(product)) adsRemoved = true;
    }
    if (adsRemoved) return OVRAMgr::Instance().PurchaseAd();
    LogInfo("Billing::OnInitialized: did not find any noAds item subscribed or purchased. Notifying OVRA.");
    OVRAMgr::Instance().CancelPurchaseAd();
}

void OvraBillingService::PurchaseItem(const std::string& itemId) {
    LogInfo("Billing::PurchaseItem:{}", itemId);
    if (_isPurchaseInProgress) {
        // No result: it would be taken for that of the purchase in progress.
        return LogInfo("Billing::PurchaseItem:attempted to buy iap while another purchase is in progress. id: {}",
                       itemId);
    }
    // Raised before the store is asked, because the answer may arrive before InitiatePurchase
    // returns. Raised afterwards, it would stay up and block later purchases.
    _isPurchaseInProgress = true;
    // From the first request on, deliveries are treated as new. On Android this ends the restore
    // phase that InitBilling began.
    _isRestoreInProgress = false;

    const std::optional<std::string> storeId = _catalogue.StoreIdOf(itemId);
    if (_storeController && storeId) return _storeController->InitiatePurchase(*storeId);

    if (_storeController) LogError("Billing::PurchaseItem:{} does not exist as iapId or id", itemId);
    // There is no product to describe, so the result carries only the requested id. With the store
    // ready, an unknown id ends as Failed with PRODUCT_UNAVAILABLE; without the store it is
    // PURCHASING_UNAVAILABLE.
    InAppPurchasableItem requested;
    requested.id = itemId;
    Finish({requested, Failed, _storeController ? PRODUCT_UNAVAILABLE : PURCHASING_UNAVAILABLE});
}

// Pending: the store is told that the purchase is done only once the game has saved its grant (`FinishPurchase`),
// which may happen before this returns. A kill in between leaves the purchase with the store, to be delivered again.
PurchaseProcessingResult OvraBillingService::ProcessPurchase(const Product& product) {
    LogInfo("Billing::Processing Purchase: {}", product.definition.id);
    LogInfo("Billing::Transaction Id: {}", product.transactionId.value_or(""));
    // Stored before the listeners run, since one of them may call FinishPurchase at once and must
    // find the entry. A repeated delivery replaces the older copy.
    _pendingPurchases.insert_or_assign(product.definition.id, product);
    if (_isRestoreInProgress) {
        ProcessRestored(product);
    } else {
        ProcessNew(product);
    }
    return PurchaseProcessingResult::Pending;
}

void OvraBillingService::FinishPurchase(const std::string& itemId) {
    // Accepts a game id or a store id, and falls back to the id as given when the catalogue does
    // not know it. Extracting removes the entry, so a second call for the same delivery stops at
    // the next line, while the node keeps the product alive until this method ends.
    const auto pending = _pendingPurchases.extract(_catalogue.StoreIdOf(itemId).value_or(itemId));
    if (!pending) return LogInfo("Billing::FinishPurchase: nothing of {} waits to be finished", itemId);
    const Product& product = pending.mapped();
    // On the disk before the store forgets the purchase. A kill in between lists it twice, which the list allows.
    SaveLocally(product);
    try {
        Preferences::Save();
    } catch (const PreferencesError& error) {
        LogWarning("Billing::FinishPurchase: the list of purchases cannot be saved: {}", error.what());
    }
    if (_storeController) _storeController->ConfirmPendingPurchase(product);
}

// The SDK learns that adverts are paid off before the listeners hear of the purchase.
void OvraBillingService::ProcessRestored(const Product& product) {
    const bool removesAds = RemovesAdsNow(product);
    LogInfo("Billing::ProcessPurchase : IsNoAdsItem={}", removesAds ? "true calling PurchaseAd" : "false");
    if (removesAds) OVRAMgr::Instance().PurchaseAd();
    Finish({ItemOf(product), Success, NO_ERROR});
    Campaigns()->ItemPurchased(product.definition.storeSpecificId);
}

void OvraBillingService::ProcessNew(const Product& product) {
    // Of new purchases, only active subscriptions are reported from here.
    if (IsSubscription(product) && product.subscription.isSubscribed) SendTransactionReport(product);
    Campaigns()->PurchaseCampaignCompleteTransaction(true);
    if (RemovesAdsNow(product)) OVRAMgr::Instance().PurchaseAd();
    Finish({ItemOf(product), Success, NO_ERROR});
    // A consumable can be bought again, so the campaigns are not told that it is owned.
    if (product.definition.type != ProductType::Consumable) {
        Campaigns()->ItemPurchased(product.definition.storeSpecificId);
    }
}

bool OvraBillingService::RemovesAdsNow(const Product& product) const {
    if (!IsNoAdsItem(product.definition.id)) return false;
    // A one-off product counts on delivery alone, as its local entry is not written until
    // FinishPurchase. A subscription needs a receipt that is present and not empty, and must be
    // active.
    return !IsSubscription(product) || (!product.receipt.value_or("").empty() && product.subscription.isSubscribed);
}

void OvraBillingService::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    LogInfo("Billing::OnPurchaseFailed:{}", product.metadata.localizedTitle);
    // A cancellation gives Cancelled with NO_ERROR, a declined payment Failed with
    // PAYMENT_DECLINED.
    Finish({ItemOf(product), reason == PurchaseFailureReason::UserCancelled ? Cancelled : Failed, ErrorOf(reason)});
    Campaigns()->PurchaseCampaignCompleteTransaction(false);
}

// The one place that lowers the purchase flag. Restored deliveries and requests that never reached
// the store end here too.
void OvraBillingService::Finish(const PurchaseIAPResult& result) {
    // First, because a listener may start the next purchase.
    _isPurchaseInProgress = false;
    if (auto hub = OvraEventSystem::Instance()) hub->NotifyOnBillingPurchased(result);
}

void OvraBillingService::RestorePurchases() {
    if (!CheckInitialised()) return LogInfo("Billing::RestorePurchases: FAIL. Not initialized.");
    if (Application::platform() != Platform::IOS) {
        return LogInfo("Billing::RestorePurchases: FAIL. Not supported on this platform. Current = {}",
                       Application::isEditor() ? "Editor" : "Android");
    }
    LogInfo("Billing::RestorePurchases started ...");
    // Raised before the store is asked, so that the deliveries this causes go to ProcessRestored.
    _isRestoreInProgress = true;
    _storeController->RestoreTransactions({this, &OvraBillingService::OnTransactionsRestored});
}

void OvraBillingService::OnTransactionsRestored(bool success) {
    LogInfo("Billing::TransactionsRestored : {}", BoolText(success));
    // Lowered on failure as well, and before the listeners hear, so that they see the restore as
    // over.
    _isRestoreInProgress = false;
    if (auto hub = OvraEventSystem::Instance()) hub->NotifyOnBillingPurchaseRestored(success);
}

bool OvraBillingService::IsPurchased(const std::string& itemId) const {
    const Product* product = FindProduct(itemId, "Billing::IsPurchased:Error, Cannot find item - ");
    // A one-off product counts only once FinishPurchase has listed it, and no longer after
    // ClearTransactions. Unknown products count as not purchased.
    return product && (IsSubscription(*product) ? product->receipt.has_value() : IsSavedLocally(*product));
}

bool OvraBillingService::IsConsumable(const std::string& itemId) const {
    const Product* product = FindProduct(itemId, "Billing::IsConsumable:Error, cannot find item by id: ");
    return product && product->definition.type == ProductType::Consumable;
}

std::string OvraBillingService::GetLocalizedPriceString(const std::string& itemId) const {
    LogInfo("Billing::GetLocalizedPriceString:{}", itemId);
    return MetadataOf(itemId, "GetLocalizedPriceString").localizedPriceString;
}

std::string OvraBillingService::GetISOCurrencySymbol(const std::string& itemId) const {
    return MetadataOf(itemId, "GetISOCurrencySymbol").isoCurrencyCode;
}

Decimal OvraBillingService::GetPriceInLocalCurrency(const std::string& itemId) const {
    return MetadataOf(itemId, "GetPriceInLocalCurrency").localizedPrice;
}

void OvraBillingService::ClearTransactions() {
    // Clears only the local list; deliveries waiting in _pendingPurchases and the store's own
    // records stay.
    Preferences::DeleteKey(kPurchasesKey);
}

// A product that is not found yields default metadata, so the price questions answer with empty
// values instead of failing. The asker's name goes into the log line.
ProductMetadata OvraBillingService::MetadataOf(const std::string& itemId, std::string_view asker) const {
    const Product* product = FindProduct(itemId, fmt::format("Billing::{}:Error, cannot find item by id: ", asker));
    return product ? product->metadata : ProductMetadata();
}

// Translates the id to a store id, then asks the controller. Before initialisation the general
// message from CheckInitialised is logged instead of the complaint.
const Product* OvraBillingService::FindProduct(const std::string& itemId, std::string_view complaint) const {
    if (!CheckInitialised()) return nullptr;
    const std::optional<std::string> storeId = _catalogue.StoreIdOf(itemId);
    const Product* product = storeId ? _storeController->WithStoreSpecificId(*storeId) : nullptr;
    if (!product) LogInfo("{}{}", complaint, itemId);
    return product;
}

bool OvraBillingService::CheckInitialised() const {
    if (IsInitialised()) return true;
    LogInfo(
        "Attempted to use purchasing api when engine iap is not initialized. check Failed to initialize in the log for "
        "more details");
    return false;
}

}  // namespace glitzway::monetization

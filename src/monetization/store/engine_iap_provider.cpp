/*
 * Joins the game's billing interface to the bridge. Most requests go down through Forward, which
 * looks up the billing client and calls it; the outcomes of purchases and restores come back
 * through the hub's events, which PostConstruct passes on as signals. A purchase without a client
 * is answered from here, since there is nobody to report on it.
 */
#include "monetization/store/engine_iap_provider.h"

#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/store/null_billing_service.h"

namespace glitzway::monetization {
namespace {

/// Calls the billing client, or answers the empty value when there is none.
template <class Operation, class... Arguments>
auto Forward(Operation operation, const Arguments&... arguments) {
    using Result = std::invoke_result_t<Operation, IOvraBilling&, const Arguments&...>;
    // Fetched at each call and not kept, so a client that appears later is used from then on. For
    // operations without a result, Result() is a void expression, which lets one line serve both
    // sorts.
    const engine::Ref<IOvraBilling> billing = OVRAMgr::Instance().GetBilling();
    return billing ? std::invoke(operation, *billing, arguments...) : Result();
}

}  // namespace

void EngineIAPProvider::PostConstruct() {
    engine::LogInfo("EngineIAPProvider.Init");
    // The hub must exist by the time this runs.
    OvraEventSystem& hub = *OvraEventSystem::Instance();
    hub.onBillingPurchaseRestored += {this, [this](bool success) { _purchasesRestoredSignal->Dispatch(success); }};
    hub.onBillingPurchased +=
        {this, [this](const PurchaseIAPResult& result) { _purchasedIAPSignal->Dispatch(result); }};
}

bool EngineIAPProvider::IsInitialised() const {
    // False can also mean that there is no client.
    return Forward(&IOvraBilling::IsInitialised);
}

bool EngineIAPProvider::IsPurchaseInProgress() const {
    return Forward(&IOvraBilling::IsPurchaseInProgress);
}

bool EngineIAPProvider::IsRestoreInProgress() const {
    return Forward(&IOvraBilling::IsRestoreInProgress);
}

void EngineIAPProvider::InitBilling() {
    engine::Console().Log(typeName(), "InitBilling");
    Forward(&IOvraBilling::InitBilling);
}

void EngineIAPProvider::RestorePurchases() {
    Forward(&IOvraBilling::RestorePurchases);
}

void EngineIAPProvider::PurchaseItem(const std::string& itemId) {
    // Does not use Forward, which would drop the request silently: whoever asked waits for a
    // signal, so the failure is dispatched within this call.
    if (const auto billing = OVRAMgr::Instance().GetBilling()) {
        billing->PurchaseItem(itemId);
    } else {
        _purchasedIAPSignal->Dispatch(PurchasingUnavailable(itemId));
    }
}

void EngineIAPProvider::FinishPurchase(const std::string& itemId) {
    Forward(&IOvraBilling::FinishPurchase, itemId);
}

void EngineIAPProvider::ClearTransactions() {
    Forward(&IOvraBilling::ClearTransactions);
}

bool EngineIAPProvider::IsPurchased(const std::string& itemId) const {
    return Forward(&IOvraBilling::IsPurchased, itemId);
}

bool EngineIAPProvider::IsConsumable(const std::string& itemId) const {
    return Forward(&IOvraBilling::IsConsumable, itemId);
}

std::string EngineIAPProvider::GetLocalizedPriceString(const std::string& itemId) const {
    return Forward(&IOvraBilling::GetLocalizedPriceString, itemId);
}

std::string EngineIAPProvider::GetISOCurrencySymbol(const std::string& itemId) const {
    return Forward(&IOvraBilling::GetISOCurrencySymbol, itemId);
}

engine::Decimal EngineIAPProvider::GetPriceInLocalCurrency(const std::string& itemId) const {
    return Forward(&IOvraBilling::GetPriceInLocalCurrency, itemId);
}

}  // namespace glitzway::monetization

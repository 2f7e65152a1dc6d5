/*
 * Maps a button number to one call on the billing service and logs the answer where the call gives
 * one. Requests such as a purchase or a restore return nothing, so their outcome is not logged by
 * the click itself.
 */
#include "monetization/billing/billing_demo.h"

#include "engine/base/text.h"
#include "engine/ui/widgets/input_field.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

using namespace engine;

void BillingDemo::Describe(Fields& fields) {
    fields.Handler("onClick", this, &BillingDemo::onClick);
}

void BillingDemo::onClick(int button) {
    // Without an input field the id is empty, which matters only to the buttons that pass an id.
    const Ref<InputField> input = gameObject().GetComponentInChildren<InputField>();
    const std::string id = input ? input->text() : "";
    const Ref<IOvraBilling> billing = OVRAMgr::Instance().GetBilling();
    // With no billing service a click does nothing and leaves no log line.
    if (!billing) return;
    // Generic, so that one format serves the different answer types: "GetISOCurrencySymbol - EUR".
    auto show = [](std::string_view label, const auto& answer) { LogInfo("{} - {}", label, answer); };
    switch (button) {
        // Returning a void call is legal in a void function and stands in for a break.
        case 0: return billing->InitBilling();
        case 1: return show("IsInitialised", BoolText(billing->IsInitialised()));
        case 2: return show("IsPurchaseInProgress", BoolText(billing->IsPurchaseInProgress()));
        case 3: return show("IsRestoreInProgress", BoolText(billing->IsRestoreInProgress()));
        case 4: return billing->RestorePurchases();
        case 5: return billing->PurchaseItem(id);
        case 6: return show("IsPurchased", BoolText(billing->IsPurchased(id)));
        case 7: return show("IsConsumable", BoolText(billing->IsConsumable(id)));
        case 8: return show("GetLocalizedPriceString", billing->GetLocalizedPriceString(id));
        case 9: return show("GetISOCurrencySymbol", billing->GetISOCurrencySymbol(id));
        case 10: return show("GetPriceInLocalCurrency", billing->GetPriceInLocalCurrency(id).ToString());
        case 11: return billing->ClearTransactions();
        case 12: return show("IsNoAdsItem", BoolText(billing->IsNoAdsItem(id)));
        default: return;
    }
}

void BillingDemo::onBillingPurchased(const PurchaseIAPResult& result) {
    // The error code is not logged, so a declined payment and an unknown product both read as
    // Failed.
    LogInfo("PurchaseResult - {} - {}", result.purchasedItem.id, EnumName(result.result));
}

}  // namespace glitzway::monetization

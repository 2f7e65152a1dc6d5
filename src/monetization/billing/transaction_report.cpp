/*
 * Builds a JSON report of a bought product and passes it as text to the Java service manager. The
 * token is dug out of the receipt, a copy of the report without it is logged, and the full report
 * goes to Java. Logging comes before the lookup of the manager, so the line appears even when the
 * report cannot be delivered.
 */
#include "monetization/billing/transaction_report.h"

#include <nlohmann/json.hpp>

#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/platforms/service_managers.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

/// A receipt is JSON text within JSON text within JSON text.
std::optional<std::string> PurchaseTokenOf(const Product& product) {
    std::optional<std::string> text = product.receipt;
    // Each round opens one layer: {"Payload": P} gives P, P = {"json": J} gives J, and J =
    // {"purchaseToken": "abc"} gives abc.
    for (std::string_view key : {"Payload", "json", "purchaseToken"}) {
        text = OvraUtils::TextAt(OvraUtils::ParseObject(text.value_or("")), key);
    }
    return text;
}

// The key stays in the report, with a JSON null for a missing text.
Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}  // namespace

void SendTransactionReport(const Product& product) {
    const std::optional<bool> trial = product.subscription.isFreeTrial;
    const Json report = {{"trialPeriod", trial.has_value() ? BoolText(*trial) : "Unsupported"},
                         {"productId", product.definition.id},
                         {"transactionId", OrNull(product.transactionId)},
                         {"originalTransactionId", OrNull(PurchaseTokenOf(product))},
                         {"price", product.metadata.localizedPrice.ToString()},
                         {"currency", product.metadata.isoCurrencyCode}};
    Json withoutToken = report;
    withoutToken.erase("originalTransactionId");
    LogInfo("Billing::ProcessPurchase : calling sendTransactionData with params - {}", JsonText(withoutToken));

    const JavaObject type = OVRAMgr::Instance().GetImplementation()->JavaClass();
    // An empty class leads to an empty manager, so the one test below covers both failures.
    const JavaObject serviceManager = type ? type.Call<JavaObject>("instance") : JavaObject();
    if (!serviceManager) return LogInfo("Billing::ProcessPurchase : failed to get service manager instance");
    serviceManager.Call("sendTransactionData", JsonText(report));
}

}  // namespace glitzway::monetization

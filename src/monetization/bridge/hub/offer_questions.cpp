/*
 * Answers the SDK's questions about offers by calling functions that the game has set on the hub.
 * A question is parsed from JSON, passed to the matching function, and its result is wrapped as a
 * JSON object with one text. A purchase goes the other way: it raises an event and has no answer.
 * Sales come in two kinds, for store money or for game currency, told apart by the number of
 * fields.
 */
#include "monetization/bridge/hub/offer_questions.h"

#include <nlohmann/json.hpp>

#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization::OfferQuestions {
namespace {

using namespace engine;
using OvraUtils::DeserializedJsonMessage;
using OvraUtils::TextAt;

/// An item for an amount of one of the game's currencies.
struct CurrencySale {
    std::string itemId;
    int amount;
    std::string currencyId;
};

// {"productId": "x"} has one field and is a store sale. A currency sale needs three, and a null
// message has size 0, so neither is taken for one.
bool IsStoreSale(const Json& sale) {
    return sale.size() == 1;
}

std::optional<CurrencySale> ReadCurrencySale(const Json& sale) {
    const auto itemId = TextAt(sale, "itemId");
    // The amount arrives as text: "50" gives 50, while a missing one becomes an empty text for
    // ParseInt() to reject. Zero is a valid amount, as the test below is for presence and not for
    // value.
    const auto amount = ParseInt(TextAt(sale, "amount").value_or(""));
    const auto currencyId = TextAt(sale, "currencyId");
    if (!itemId || !amount || !currencyId) return std::nullopt;
    return CurrencySale{*itemId, *amount, *currencyId};
}

// Nothing means that the question could not be read, which differs from false, a real refusal.
std::optional<bool> AskAboutSale(const OvraEventSystem& hub, const Json& json) {
    if (IsStoreSale(json)) {
        if (const auto productId = TextAt(json, "productId")) return hub.onIsReadyForStoreSale(*productId);
        LogInfo("OvraEventSystem:: OnIsReadyForSale, could not parse productId for store sale.");
    } else if (const auto sale = ReadCurrencySale(json)) {
        // With no function set for currency sales the answer is false, not nothing.
        return hub.onIsReadyForVCSale && hub.onIsReadyForVCSale(sale->itemId, sale->amount, sale->currencyId);
    } else {
        LogInfo("OvraEventSystem:: OnIsReadyForSale, could not parse itemId, amount or currencyId for vc sale.");
    }
    return std::nullopt;
}

// The scene name Lobby becomes {"sceneName": "Lobby"}; no value gives no answer at all.
Answer AnswerWith(const std::string& key, const std::optional<std::string>& value) {
    return value ? Answer(JsonText(Json::object({{key, *value}}))) : std::nullopt;
}

}  // namespace

Answer OnGetSceneName(OvraEventSystem& hub, const std::string& /*message*/) {
    return hub.onGetSceneName ? AnswerWith("sceneName", hub.onGetSceneName()) : std::nullopt;
}

Answer OnGetPriceString(OvraEventSystem& hub, const std::string& message) {
    if (!hub.onGetPriceString) return std::nullopt;
    const auto productId = TextAt(DeserializedJsonMessage(message), "productId");
    return productId ? AnswerWith("priceString", hub.onGetPriceString(*productId)) : std::nullopt;
}

Answer OnGetCurrencyBalance(OvraEventSystem& hub, const std::string& message) {
    if (!hub.onGetCurrencyBalance) return std::nullopt;
    const auto currencyId = TextAt(DeserializedJsonMessage(message), "currencyId");
    if (!currencyId) return std::nullopt;
    // The balance is sent as text too, so 250 becomes "250".
    return AnswerWith("currencyBalance", std::to_string(hub.onGetCurrencyBalance(*currencyId)));
}

Answer OnIsReadyForSale(OvraEventSystem& hub, const std::string& message) {
    // AskAboutSale() calls this function without a test of its own, so the check has to come
    // first.
    if (!hub.onIsReadyForStoreSale) return std::nullopt;
    if (const auto ready = AskAboutSale(hub, DeserializedJsonMessage(message))) {
        return AnswerWith("result", std::string(BoolText(*ready)));
    }
    LogInfo("OnIsReadyForSale:: internal error: failed to parse action - {}", message);
    return std::nullopt;
}

void OnPurchase(OvraEventSystem& hub, const std::string& message) {
    const Json json = DeserializedJsonMessage(message);
    // Tested before the kind of sale, because a null would otherwise be treated as a currency
    // sale.
    if (json.is_null()) return LogInfo("OnPurchase:: internal error: failed to parse action - {}", message);
    if (IsStoreSale(json)) {
        if (const auto productId = TextAt(json, "productId")) hub.onStorePurchase(*productId);
    } else if (const auto sale = ReadCurrencySale(json)) {
        hub.onVCPurchase(sale->itemId, sale->amount, sale->currencyId);
    }
}

}  // namespace glitzway::monetization::OfferQuestions

// The platform-neutral half of analytics: the events that have a fixed shape.
#include "monetization/bridge/services/analytics.h"

#include <nlohmann/json.hpp>

#include "monetization/analytics/analytics_targets.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/support/currencies.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using namespace AnalyticsTargets;

// Takes `own` by value, so the caller's object stays as it was. emplace refuses a key that exists,
// and that refusal becomes the exception. Null `additional` has nothing to iterate over and gives
// `own` back unchanged.
Json Joined(Json own, const Json& additional) {
    for (const auto& [key, value] : additional.items()) {
        if (!own.emplace(key, Json(value)).second) throw std::invalid_argument("the event already has the key " + key);
    }
    return own;
}

// Makes a transaction without products carry {} instead of null.
Json OrEmpty(const Json& map) {
    return map.is_null() ? Json::object() : map;
}

// Assignment overwrites an "isTutorial" given by the caller, where Joined would throw. Null
// parameters turn into an object here, so they end up as {"isTutorial": false}.
Json OutsideTutorial(Json params) {
    params["isTutorial"] = false;
    return params;
}

/// {"item": {"itemAmount": 1, "itemName": "Magnet", "itemType": "PowerUp"}}
Json Product(const std::string& kind, int amount, const IOvraAnalytics::Text& name, const IOvraAnalytics::Text& type) {
    // Only an absent name or type is refused; an empty text passes. The null answer can go
    // straight to generateProductsReceived, which leaves null parts out.
    if (!name || !type) {
        LogError("no {0}Name or {0}Type", kind);
        return nullptr;
    }
    return {{kind, {{kind + "Amount", amount}, {kind + "Name", *name}, {kind + "Type", *type}}}};
}

}  // namespace

void IOvraAnalytics::LogEvent(const std::string& eventName, const TextMap& eventParams, bool timed) {
    Json params = Json::object();
    // A key that occurs twice keeps its last value. An empty list still sends {}, since `params`
    // starts as an object.
    for (const auto& [key, value] : eventParams) params[key] = value;
    LogEvent(ANALYTICS_OVRA_INTERNAL_TARGETS, eventName, params, timed);
}

void IOvraAnalytics::LogTransaction(const Text& transactionName, const Json& productsReceived,
                                    const Json& productsSpent, const Json& otherEventParams) {
    LogInfo("OvraAnalyticsService::LogTransaction was called");
    Json params = {{"transactionName", transactionName.value_or("transaction")},
                   {"transactionType", "PURCHASE"},
                   {"productsReceived", OrEmpty(productsReceived)},
                   {"productsSpent", OrEmpty(productsSpent)}};
    const auto hub = OvraEventSystem::Instance();
    // A negative score means that there is none to report, and a missing hub counts as -1. A score
    // of 0 is real and is sent.
    if (const int score = hub ? hub->CallGetPlayerScore() : -1; score >= 0) params["userScore"] = score;
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "transaction", Joined(params, otherEventParams), false, true);
}

void IOvraAnalytics::TutorialStep(bool isMandatory, int tutorialStepID, const std::string& tutorialName,
                                  const std::string& tutorialStepName, const Json& additionalParams) {
    const Json step = {{"stepType", isMandatory ? "mandatory" : "optional"},
                       {"tutorialStepID", tutorialStepID},
                       {"tutorialName", tutorialName},
                       {"tutorialStepName", tutorialStepName}};
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "tutorialStep", Joined(step, additionalParams), false, false);
}

void IOvraAnalytics::ReachedMainScreen(const Json& additionalParams) {
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "mainScreen", additionalParams, false, false);
}

void IOvraAnalytics::LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
                             const Json& additionalParams) {
    // Joined before the extras are touched: if a key clashes, the exception leaves them as they
    // were.
    const Json params = Joined({{"levelUpName", levelUpName}, {"skinName", skinName}}, additionalParams);
    AddExtras("LevelUp", {{"userLevel", level}});
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "levelUp", params, false, false);
}

void IOvraAnalytics::MissionStarted(int id, const std::string& name, const std::string& type,
                                    const Json& additionalParams) {
    const Json mission = {{"missionID", std::to_string(id)}, {"missionName", name}, {"missionType", type}};
    // "isTutorial" is set after the join, so a caller's own value for it is replaced and does not
    // clash.
    const Json params = OutsideTutorial(Joined(mission, additionalParams));
    // Only the three mission fields become extras. The caller's additional parameters go out with
    // this one event.
    AddExtras("MissionStarted", mission);
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "missionStarted", params, false, false);
}

void IOvraAnalytics::MissionComplete(const Json& additionalParams) {
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, "missionCompleted", OutsideTutorial(additionalParams), false, false);
    // Removed after the event is sent, so that "missionCompleted" still goes out while the
    // mission's extras are set. The names must match the keys that MissionStarted adds.
    RemoveExtras("MissionCompleted", "missionID;missionName;missionType");
}

Json IOvraAnalytics::generateProductsReceived(const Json& items, const Json& realCurrency,
                                              const Json& virtualCurrencies) {
    // Null parts are left out, so three nulls give {}.
    Json products = Json::object();
    if (!items.is_null()) products["items"] = items;
    if (!realCurrency.is_null()) products["realCurrency"] = realCurrency;
    if (!virtualCurrencies.is_null()) products["virtualCurrencies"] = virtualCurrencies;
    return products;
}

Json IOvraAnalytics::generateProductsSpent(const Json& items, const Json& realCurrency, const Json& virtualCurrencies) {
    return generateProductsReceived(items, realCurrency, virtualCurrencies);
}

Json IOvraAnalytics::generateItem(int itemAmount, const Text& itemName, const Text& itemType) {
    return Product("item", itemAmount, itemName, itemType);
}

Json IOvraAnalytics::generateVirtualCurrency(int amount, const Text& name, const Text& type) {
    return Product("virtualCurrency", amount, name, type);
}

Json IOvraAnalytics::generateRealCurrency(const std::string& realCurrencyAmount, const Text& realCurrencyType) {
    // Checked before the amount is parsed: without a currency code the answer is null even if the
    // amount is malformed. With a code, a malformed amount throws.
    if (!realCurrencyType) {
        LogError("no realCurrencyType");
        return nullptr;
    }
    const std::optional<Decimal> amount = Decimal::Parse(realCurrencyAmount);
    if (!amount) throw std::invalid_argument(fmt::format("'{}' is not an amount of money", realCurrencyAmount));
    return {{"realCurrencyAmount", ConvertCurrency(*realCurrencyType, *amount)},
            {"realCurrencyType", *realCurrencyType}};
}

}  // namespace glitzway::monetization

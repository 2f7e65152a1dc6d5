#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/types/json_text.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

using TextMap = std::vector<std::pair<std::string, std::string>>;

/// Sends events to the SDK's analytics back ends. Parameters are a JSON object, or null for none. Where the caller's
/// are added to an event's own, a key that is there already throws and nothing is sent.
class IOvraAnalytics : public IOvraService {
public:
    using Json = engine::Json;
    using Text = std::optional<std::string>;

    /// `targets` is a mask of `AnalyticsTargets`. `ovraEvent` says whether the event is one of the SDK's own.
    virtual void LogEvent(std::int64_t targets, const std::string& eventName, const Json& eventParams, bool timed,
                          std::optional<bool> ovraEvent = std::nullopt) = 0;
    virtual void EndLogEvent(const std::string& eventName, const Json& eventParams) = 0;
    virtual void LogComplexEvent(const std::string& eventName, const Json& eventParams) = 0;
    virtual void ReportPurchase(const std::string& price, const std::string& currency,
                                const std::string& productId) = 0;
    /// The answer arrives as `OnRequestEngagementCompleteEvent`.
    virtual bool RequestEngagement(const std::string& decisionPoint, const Json& parameters) = 0;

    /// To the SDK's internal targets.
    void LogEvent(const std::string& eventName, const TextMap& eventParams, bool timed);
    virtual void EndLogEvent(const std::string& eventName, const TextMap& eventParams) = 0;

    void LogTransaction(const Text& transactionName, const Json& productsReceived, const Json& productsSpent,
                        const Json& otherEventParams);
    void TutorialStep(bool isMandatory, int tutorialStepID, const std::string& tutorialName,
                      const std::string& tutorialStepName, const Json& additionalParams);
    void ReachedMainScreen(const Json& additionalParams);
    void LevelUp(const std::string& skinName, const std::string& levelUpName, int level, const Json& additionalParams);
    void MissionStarted(int id, const std::string& name, const std::string& type, const Json& additionalParams);
    void MissionComplete(const Json& additionalParams);

    /// The parts of a transaction. Without a name, type or currency code they log an error and answer null.
    static Json generateProductsReceived(const Json& items, const Json& realCurrency, const Json& virtualCurrencies);
    static Json generateProductsSpent(const Json& items, const Json& realCurrency, const Json& virtualCurrencies);
    static Json generateItem(int itemAmount, const Text& itemName, const Text& itemType);
    static Json generateVirtualCurrency(int amount, const Text& name, const Text& type);
    /// In the currency's minor units. Throws for an amount that is no number, or too large.
    static Json generateRealCurrency(const std::string& realCurrencyAmount, const Text& realCurrencyType);

protected:
    /// Parameters that the SDK adds to every event. `operation` names the caller in a warning.
    virtual void AddExtras(std::string_view operation, const Json& extras) = 0;
    virtual void RemoveExtras(std::string_view operation, const std::string& keys) = 0;
};

std::unique_ptr<IOvraService> CreateOvraAnalyticsService();

}  // namespace glitzway::monetization

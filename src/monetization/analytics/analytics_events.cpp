/*
 * Builds the framework's analytics events, which all pass through Send, where the minutes played
 * are added before the analytics service gets them.
 */
#include "monetization/analytics/analytics_events.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "monetization/analytics/analytics_targets.h"
#include "monetization/analytics/i_analytics_service.h"

namespace glitzway::monetization {

using engine::Json;

std::string GeneralAnalyticsEventsExtensions::ToName(GeneralAnalyticsEvents event) {
    switch (event) {
        case GeneralAnalyticsEvents::IapShopImpression: return "iap_shop_impression";
        case GeneralAnalyticsEvents::IapShop: return "iap_shop";
        case GeneralAnalyticsEvents::AdShow: return "ad_show";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator lacks its case.
    return {};
}

void AnalyticsEvents::Inject(engine::Injector& inject) {
    inject(_analyticsService);
}

int AnalyticsEvents::GamePlayMinutes() {
    // The cast drops the fraction before the cap applies: 150 seconds give 2 minutes, and 20000
    // seconds give 333, reported as 300.
    return std::min(static_cast<int>(engine::Time::realtimeSinceStartup() / 60), MAX_REPORT_MINUTES);
}

void AnalyticsEvents::ReportGenericEvent(GeneralAnalyticsEvents event) {
    ReportGenericEvent(GeneralAnalyticsEventsExtensions::ToName(event));
}

void AnalyticsEvents::ReportGenericEvent(const std::string& name) {
    Send(name, Json::object());
}

void AnalyticsEvents::ReportGenericEvent(const std::string& name, const Json& additionalParameters) {
    Send(name, additionalParameters);
    // Logs the caller's parameters only, without the game_time that Send adds. Strings are taken
    // out directly so that they print without JSON quotes.
    for (const auto& [key, value] : additionalParameters.items()) {
        engine::LogInfo("<color=green>{} :: {}</color>", key,
                        value.is_string() ? value.get<std::string>() : engine::JsonText(value));
    }
}

void AnalyticsEvents::ReportIAPPurchase(const std::string& itemId) {
    Send("iap_purchase", {{"item", itemId}});
}

void AnalyticsEvents::ReportIAPPurchaseCompleted(const std::string& itemId) {
    Send("iap_purchase_completed", {{"item", itemId}});
}

void AnalyticsEvents::Send(const std::string& name, const Json& additionalParameters) {
    Json parameters = {{"game_time", GamePlayMinutes()}};
    // Merged last, so a game_time given by the caller replaces the computed one. The argument has
    // to be a JSON object, as update throws on other types.
    parameters.update(additionalParameters);
    _analyticsService->LogEvent(AnalyticsTargets::ANALYTICS_TARGET_FLURRY, name, parameters, false);
}

}  // namespace glitzway::monetization

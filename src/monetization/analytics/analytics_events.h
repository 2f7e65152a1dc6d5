/*
 * Declares the named events and the reporter that sends them, with the public report methods
 * sharing one private Send.
 */
#pragma once

#include <string>

#include "engine/injection/injector.h"
#include "engine/types/json_text.h"

namespace glitzway::monetization {

class IAnalyticsService;

// A new enumerator also needs its case in ToName, or it is sent under an empty name.
enum class GeneralAnalyticsEvents { IapShopImpression, IapShop, AdShow };

namespace GeneralAnalyticsEventsExtensions {
std::string ToName(GeneralAnalyticsEvents event);
}

/// The framework's own events, which go to the publisher's target with the minutes played in this session.
class AnalyticsEvents : public engine::Injectable {
public:
    // The upper limit of GamePlayMinutes: a session of 301 minutes still reports 300.
    static constexpr int MAX_REPORT_MINUTES = 300;

    void Inject(engine::Injector& inject) override;

    static int GamePlayMinutes();
    void ReportGenericEvent(GeneralAnalyticsEvents event);
    void ReportGenericEvent(const std::string& name);
    // Unlike the other overloads, this one also writes each extra parameter to the log.
    void ReportGenericEvent(const std::string& name, const engine::Json& additionalParameters);
    void ReportIAPPurchase(const std::string& itemId);
    void ReportIAPPurchaseCompleted(const std::string& itemId);

private:
    void Send(const std::string& name, const engine::Json& additionalParameters);

    engine::Injected<IAnalyticsService> _analyticsService;
};

}  // namespace glitzway::monetization

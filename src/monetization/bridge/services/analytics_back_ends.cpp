/*
 * Carries analytics calls to the platform. The Android class turns parameters into Java objects
 * and passes them to the SDK's analytics object, once CanSend has found that object there; events
 * that cannot go are logged with their parameters. The iOS class has empty bodies, and the editor
 * class inherits those and logs a little. Event shapes are built in the shared base class, whose
 * helpers end in the virtual methods here.
 */
#include <nlohmann/json.hpp>

#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/services/analytics.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using namespace OvraUtils;

class AndroidOvraAnalytics : public AndroidBackEnd<IOvraAnalytics> {
public:
    // The base is given the name of the Java getter for this service. The delegate is registered
    // during construction, before a caller can send anything through this object.
    AndroidOvraAnalytics() : AndroidBackEnd("getAnalytics") {
        java.RegisterDelegate("com.norvik.ovrabase.engine.EngineAnalyticsDelegate", "setAnalyticsDelegate");
    }

    void LogEvent(std::int64_t targets, const std::string& eventName, const Json& eventParams, bool timed,
                  std::optional<bool> ovraEvent) override {
        if (!CanSend("LogComplexEvent")) return LogUnsent("Event", eventName, LoggableJson(eventParams));
        const JavaObject params = CreateJavaJSONObjectFromDictionary(eventParams);
        // An unset flag is not the same as false: it selects the Java call without the last
        // argument and leaves the choice to the SDK.
        if (ovraEvent.has_value()) {
            java.Send("logEvent", targets, eventName, params, timed, *ovraEvent);
        } else {
            java.Send("logEvent", targets, eventName, params, timed);
        }
    }

    void EndLogEvent(const std::string& eventName, const Json& eventParams) override {
        if (!CanSend("EndLogEvent")) return LogUnsent("End timed Event", eventName, LoggableJson(eventParams));
        java.Send("endLogEvent", eventName, CreateJavaJSONObjectFromDictionary(eventParams));
    }

    void EndLogEvent(const std::string& eventName, const TextMap& eventParams) override {
        if (!CanSend("EndLogEvent"))
            return LogUnsent("End timed Event", eventName, BuildJsonStringFromDict(eventParams));
        // Text pairs travel as a Java HashMap, while the other overload sends a JSONObject. The
        // argument's type therefore decides which Java method is meant.
        java.Send("endLogEvent", eventName, CreateJavaHashMapFromDictionary(eventParams));
    }

    void LogComplexEvent(const std::string& eventName, const Json& eventParams) override {
        if (!CanSend("LogComplexEvent")) return LogUnsent("Complex Event", eventName, LoggableJson(eventParams));
        java.Send("logComplexEvent", eventName, CreateJavaJSONObjectFromDictionary(eventParams));
    }

    void ReportPurchase(const std::string& price, const std::string& currency, const std::string& productId) override {
        // Unlike the events above, a purchase that cannot be reported gets no LogUnsent line with
        // its values.
        if (CanSend("reportPurchase")) java.Send("reportPurchase", price, currency, productId);
    }

    bool RequestEngagement(const std::string& decisionPoint, const Json& parameters) override {
        // The check comes first and short-circuits, so no Java object is built for the parameters
        // when there is nobody to ask. The caller gets false then.
        return CanSend("RequestEngagement") &&
               java.Ask(false, "requestEngagement", decisionPoint, CreateJavaJSONObjectFromDictionary(parameters));
    }

private:
    void AddExtras(std::string_view operation, const Json& extras) override {
        if (CanSend(operation)) java.Send("addExtras", CreateJavaJSONObjectFromDictionary(extras));
    }

    void RemoveExtras(std::string_view operation, const std::string& keys) override {
        if (CanSend(operation)) java.Send("removeExtras", keys);
    }

    // The operation only serves the message: "EndLogEvent" becomes "ovra analytics EndLogEvent".
    // It has no effect on which Java method is called.
    bool CanSend(std::string_view operation) { return java.IsThereFor(fmt::format("ovra analytics {}", operation)); }

    static void LogUnsent(std::string_view kind, const std::string& eventName, const std::string& params) {
        LogInfo("{} was not sent: {} -> {}", kind, eventName, params);
    }
};

// The base's helpers still run in full and only their last step is empty, so LevelUp with a
// duplicate key throws here as it does on Android.
class IphoneOvraAnalytics : public IOvraAnalytics {
    void LogEvent(std::int64_t, const std::string&, const Json&, bool, std::optional<bool>) override {}
    void EndLogEvent(const std::string&, const Json&) override {}
    void EndLogEvent(const std::string&, const TextMap&) override {}
    void LogComplexEvent(const std::string&, const Json&) override {}
    void ReportPurchase(const std::string&, const std::string&, const std::string&) override {}
    bool RequestEngagement(const std::string&, const Json&) override { return false; }
    void AddExtras(std::string_view, const Json&) override {}
    void RemoveExtras(std::string_view, const std::string&) override {}
};

/// Sends nothing either, but logs two kinds of event.
class EditorOvraAnalytics : public IphoneOvraAnalytics {
    // Covers the overload with text pairs; ending an event with JSON parameters stays silent in
    // the editor.
    void EndLogEvent(const std::string& eventName, const TextMap& eventParams) override {
        LogInfo("OVRA Analytic End Event: {} -> {}", eventName, BuildJsonStringFromDict(eventParams));
    }

    void LogComplexEvent(const std::string& eventName, const Json& eventParams) override {
        LogInfo("OVRA Analytic Log Complex Event: {} -> {}", eventName, LoggableJson(eventParams));
    }
};

}  // namespace

// The template arguments go by position: Android, editor, iOS.
std::unique_ptr<IOvraService> CreateOvraAnalyticsService() {
    return CreateBackEnd<AndroidOvraAnalytics, EditorOvraAnalytics, IphoneOvraAnalytics>("Analytics");
}

}  // namespace glitzway::monetization

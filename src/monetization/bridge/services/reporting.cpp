#include "monetization/bridge/services/reporting.h"

#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/support/build_information.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

class AndroidOvraAppsFlyer : public AndroidBackEnd<IOvraAppsFlyer> {
public:
    AndroidOvraAppsFlyer() : AndroidBackEnd("getAppsFlyer") {}

    void ReportPurchase(const std::string& price, const std::string& currency) override {
        // When IsThereFor says no, the purchase is dropped; nothing is kept here to send later.
        if (java.IsThereFor("ReportPurchase")) java.Send("reportPurchase", price, currency);
    }

    bool LogEvent(const std::string& eventName, const Json& eventParams) override {
        // The order matters: the parameters are turned into a Java JSON object only once the Java
        // side is known to be there. Otherwise the caller just gets false.
        return java.IsThereFor("ovra appsflyer LogEvent") &&
               java.Ask(false, "logEvent", eventName, OvraUtils::CreateJavaJSONObjectFromDictionary(eventParams));
    }
};

class IphoneOvraAppsFlyer : public IOvraAppsFlyer {
    void ReportPurchase(const std::string&, const std::string&) override {}
    bool LogEvent(const std::string&, const Json&) override { return false; }
};

// Logs purchases only; an event gets false, as on iPhone.
class EditorOvraAppsFlyer : public IOvraAppsFlyer {
    void ReportPurchase(const std::string& price, const std::string& currency) override {
        LogInfo("Reporting purchase of {} {} to AppsFlyer", price, currency);
    }
    bool LogEvent(const std::string&, const Json&) override { return false; }
};

// Stays abstract, because the start step needs AddBreadCrumb and ClearAllBreradCrumbs from the
// platform variant.
class OvraCrashToolService : public IOvraCrashTool {
public:
    void ovraStartedEvent() override {
        // Clearing has to come first, or it would wipe the build crumb added next. Without build
        // data the trail simply starts empty.
        ClearAllBreradCrumbs();
        if (const auto build = OvraSerializedData::Instance()) AddBreadCrumb(build->ToString());
    }
};

class AndroidOvraCrashTool : public AndroidBackEnd<OvraCrashToolService> {
public:
    AndroidOvraCrashTool() : AndroidBackEnd("getCrashMonitoringToolService") {}

    void AddBreadCrumb(const std::string& crumb) override {
        // A crumb that cannot be sent still ends up in the log, with its text.
        if (!java.IsThereFor("ovra CrashTool::addBreadCrumb")) return LogInfo("Crumb was not sent: {}", crumb);
        java.Send("addBreadCrumb", crumb);
    }

    void ClearAllBreradCrumbs() override {
        if (java.IsThereFor("ovra CrashTool::clearAllBreadCrumbs")) java.Send("clearAllBreadCrumbs");
    }
};

class EditorOvraCrashTool : public OvraCrashToolService {
    void AddBreadCrumb(const std::string& crumb) override {
        LogInfo("EditorOvraCrashTool adding bread crumb:{}", crumb);
    }
    void ClearAllBreradCrumbs() override { LogInfo("EditorOvraCrashTool aClearAllBreradCrumbs !"); }
};

class IphoneOvraCrashTool : public OvraCrashToolService {
    void AddBreadCrumb(const std::string&) override {}
    void ClearAllBreradCrumbs() override {}
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraAppsFlyerService() {
    return CreateBackEnd<AndroidOvraAppsFlyer, EditorOvraAppsFlyer, IphoneOvraAppsFlyer>("AppsFlyer");
}

std::unique_ptr<IOvraService> CreateOvraCrashToolService() {
    return CreateBackEnd<AndroidOvraCrashTool, EditorOvraCrashTool, IphoneOvraCrashTool>("CrashTool");
}

}  // namespace glitzway::monetization

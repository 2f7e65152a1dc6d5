#pragma once

#include <string>

#include "engine/types/json_text.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// Attribution: which advertising brought the players who pay.
class IOvraAppsFlyer : public IOvraService {
public:
    virtual void ReportPurchase(const std::string& price, const std::string& currency) = 0;
    virtual bool LogEvent(const std::string& eventName, const engine::Json& eventParams) = 0;
};

/// Short notes that go along with a crash report. The first says what build this is.
class IOvraCrashTool : public IOvraService {
public:
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
    virtual void ClearAllBreradCrumbs() = 0;
};

std::unique_ptr<IOvraService> CreateOvraAppsFlyerService();
std::unique_ptr<IOvraService> CreateOvraCrashToolService();

}  // namespace glitzway::monetization

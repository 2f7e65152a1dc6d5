/*
 * Forwards a purchase report to the SDK's service, and drops it silently when the manager hands
 * out none.
 */
#include "monetization/providers/apps_flyer.h"

#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

void OVraAppsFlyerProvider::ReportPurchase(const std::string& price, const std::string& currency) {
    if (const auto service = OVRAMgr::Instance().GetAppsFlyerService()) service->ReportPurchase(price, currency);
}

}  // namespace glitzway::monetization

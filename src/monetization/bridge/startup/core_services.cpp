/*
 * Forwards the back key and bread crumbs to whatever OVRAMgr holds at that moment, while the null
 * crash tools only write to the log.
 */
#include "monetization/bridge/startup/core_services.h"

#include "engine/base/log.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

bool OVraCoreServices::OnBackPressed() {
    return OVRAMgr::Instance().OnBackPressed();
}

void OVraCrashTools::AddBreadCrumb(const std::string& crumb) {
    // The tool is fetched for each crumb and not stored, so crumbs get through as soon as there is
    // one.
    if (auto tool = OVRAMgr::Instance().GetCrashMonitoringToolService()) tool->AddBreadCrumb(crumb);
}

void OVraCrashTools::ClearAllBreadCrumbs() {
    if (auto tool = OVRAMgr::Instance().GetCrashMonitoringToolService()) tool->ClearAllBreradCrumbs();
}

void NullOvraCrashTools::AddBreadCrumb(const std::string& crumb) {
    engine::LogInfo("NullOvraCrashTools.AddBreadCrumb: {}", crumb);
}

void NullOvraCrashTools::ClearAllBreadCrumbs() {
    engine::LogInfo("NullOvraCrashTools.ClearAllBreadCrumbs");
}

}  // namespace glitzway::monetization

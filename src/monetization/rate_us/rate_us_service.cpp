/*
 * Puts the SDK's rating rules behind the game's interface, fetching them anew in each call because
 * they may be absent.
 */
#include "monetization/rate_us/rate_us_service.h"

#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

bool RateUsService::SmallSatisfactionPointReached() {
    const auto rules = OVRAMgr::Instance().GetRateUs();
    return rules && rules->SmallSatisfactionPointReached();
}

bool RateUsService::LargeSatisfactionPointReached() {
    const auto rules = OVRAMgr::Instance().GetRateUs();
    return rules && rules->LargeSatisfactionPointReached();
}

bool RateUsService::ShouldShowRateUs() {
    const auto rules = OVRAMgr::Instance().GetRateUs();
    // The switch gates this question alone: satisfaction points still reach the rules while it is
    // off.
    return _serviceActive && rules && rules->ShouldShowRateUs();
}

void RateUsService::Show() {
    if (const auto rules = OVRAMgr::Instance().GetRateUs()) rules->Show(/*userAction=*/false);
}

void RateUsService::DialogResultEvent(RateUsDialogResult result, bool never) {
    if (result == RateUsDialogResult::Rate) Show();
    // Later and Close are treated alike here; what counts is the never flag.
    if (const auto rules = OVRAMgr::Instance().GetRateUs(); rules && never) rules->NeverShow();
}

}  // namespace glitzway::monetization

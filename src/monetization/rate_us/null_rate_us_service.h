/*
 * Answers no whenever it is asked about a rating prompt, and logs the call instead of acting on
 * it.
 */
#pragma once

#include "engine/base/log.h"
#include "monetization/rate_us/i_rate_us_service.h"

namespace glitzway::monetization {

/// Never asks.
class NullRateUsService : public engine::Object, public IRateUsService {
public:
    bool SmallSatisfactionPointReached() override { return Decline("SmallSatisfactionPointReached"); }
    bool LargeSatisfactionPointReached() override { return Decline("LargeSatisfactionPointReached"); }
    bool ShouldShowRateUs() override { return Decline("ShouldShowRateUs"); }
    void Show() override { Decline("Show"); }
    void DialogResultEvent(RateUsDialogResult, bool) override { engine::LogInfo("Obsolete function call"); }
    void SetActive(bool) override { Decline("SetActive"); }

private:
    // The false serves as the answer of the three questions; Show and SetActive return nothing and
    // call this just for the log line.
    static bool Decline(std::string_view operation) {
        engine::LogInfo("NullRateUsService : {}", operation);
        return false;
    }
};

}  // namespace glitzway::monetization

#pragma once

#include "engine/base/object.h"
#include "monetization/rate_us/i_rate_us_service.h"

namespace glitzway::monetization {

/// Goes by the SDK's rules, and adds a switch. Without an SDK it never asks.
class RateUsService : public engine::Object, public IRateUsService {
public:
    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void Show() override;
    void DialogResultEvent(RateUsDialogResult result, bool never) override;
    void SetActive(bool active) override { _serviceActive = active; }

private:
    bool _serviceActive = true;
};

}  // namespace glitzway::monetization

#pragma once

#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// Decides when the game may ask for a rating: after enough happy moments, not too soon after the last time, and never
/// once the player has said so. The count starts again with every new version.
class IOvraRateUs : public IOvraService {
public:
    /// These answer whether a prompt is due.
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    /// A true answer uses up the points.
    virtual bool ShouldShowRateUs() = 0;
    /// Opens the game's store page and starts the cool-down.
    virtual void Show(bool userAction) = 0;
    virtual void NeverShow() = 0;
};

std::unique_ptr<IOvraService> CreateOvraRateUsService();

}  // namespace glitzway::monetization

#pragma once

namespace glitzway::monetization {

enum class RateUsDialogResult { Rate, Later, Close };

/// Decides when to ask the player for a rating, and takes the answer.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    /// Both answer whether it is time to ask.
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    virtual bool ShouldShowRateUs() = 0;
    /// Opens the game's page in the store.
    virtual void Show() = 0;
    virtual void DialogResultEvent(RateUsDialogResult result, bool never) = 0;
    virtual void SetActive(bool active) = 0;
};

}  // namespace glitzway::monetization

#pragma once

#include "data/models/state_model.h"
#include "engine/base/date_time.h"

namespace glitzway::monetization {

struct RateUsStateData {
    static constexpr std::string_view GetStateName() { return "rateUsState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    int satisfactionPoints = 0;
    bool neverShow = false;
    /// By the device's clock.
    engine::DateTime lastDisplayed;
    std::optional<std::string> lastUpdateVersion;
};

/// The game's own record of the rating prompt, saved at every change. The rules go by the SDK's record, not this one.
class RateUsStateModel : public data::StateModel<RateUsStateData> {
public:
    int SatisfactionPoints() const { return _data.satisfactionPoints; }
    bool NeverShow() const { return _data.neverShow; }
    engine::DateTime LastDisplayed() const { return _data.lastDisplayed; }
    const std::optional<std::string>& LastUpdateVersion() const { return _data.lastUpdateVersion; }

    void SetSatisfactionPoints(int points) { Store(_data.satisfactionPoints, points); }
    void ResetSatisfactionPoints() { SetSatisfactionPoints(0); }
    void SetNeverShow(bool never) { Store(_data.neverShow, never); }
    void SetLastDisplayed(engine::DateTime time) { Store(_data.lastDisplayed, time); }
    void SetLastUpdateVersion(const std::string& version) { Store(_data.lastUpdateVersion, version); }

private:
    void Store(auto& field, const auto& value) {
        field = value;
        Save();
    }
};

}  // namespace glitzway::monetization

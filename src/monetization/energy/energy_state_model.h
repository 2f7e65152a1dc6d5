#pragma once

#include "data/models/state_model.h"

namespace glitzway::monetization {

struct EnergyStateData {
    static constexpr std::string_view GetStateName() { return "energyState"; }
    void Describe(engine::Fields& fields) { fields("lastChargeTime", lastChargeTime); }
    std::string ToLogString() const { return "lastChargeTime:" + lastChargeTime; }

    std::string lastChargeTime = "0001-01-01T00:00:00";
};

/// When energy was last charged. The energy itself is a currency.
class EnergyStateModel : public data::StateModel<EnergyStateData> {
public:
    const std::string& LastChargeTime() const { return _data.lastChargeTime; }

    void SetLastChargeTime(std::string time) {
        _data.lastChargeTime = std::move(time);
        Save();
    }
};

}  // namespace glitzway::monetization

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runner/config/level_config_model.h"

namespace glitzway::runner {

/// The power-ups that may turn up in this run, each with its weight.
class PowerupTable {
public:
    void ResetPowerups();
    void AddPowerup(const WeightedItem& item) { _availablePowerups.push_back(item); }
    /// A table that is still empty gets every power-up, equally likely.
    void FinishPowerupSetup();

    /// A template under "Pickups/". A draw that falls on a restricted one passes to the next; past the last it answers
    /// nothing.
    std::string PickPowerup(std::span<const std::string> restrictions = {}) const;
    const std::vector<WeightedItem>& availablePowerups() const { return _availablePowerups; }
    /// Whether a draw can fall on that template.
    bool CanGive(std::string_view pickup) const;

private:
    std::vector<WeightedItem> _availablePowerups;
    float _powerupTotalWeights = 0;
};

}  // namespace glitzway::runner

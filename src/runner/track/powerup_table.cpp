#include "runner/track/powerup_table.h"

#include "engine/base/random.h"

namespace glitzway::runner {

void PowerupTable::ResetPowerups() {
    _availablePowerups.clear();
    _powerupTotalWeights = 0;
}

void PowerupTable::FinishPowerupSetup() {
    if (_availablePowerups.empty()) {
        _availablePowerups = {{"POW_Candy"}, {"POW_Magnet"}, {"POW_Double"},
                              {"POW_Shoes"}, {"POW_Super"},  {"POW_Fame"}};
    }
    _powerupTotalWeights = 0;
    for (const WeightedItem& item : _availablePowerups) _powerupTotalWeights += item.weight;
}

std::string PowerupTable::PickPowerup(std::span<const std::string> restrictions) const {
    float draw = engine::Random().Range(0.f, _powerupTotalWeights);
    for (const WeightedItem& item : _availablePowerups) {
        if (draw < item.weight && std::ranges::count(restrictions, item.name) == 0) return item.name;
        draw -= item.weight;
    }
    return {};
}

}  // namespace glitzway::runner

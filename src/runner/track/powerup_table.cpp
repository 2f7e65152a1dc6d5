/*
 * Draws a power-up at random by weight. The table is reset, filled and finished in that order
 * before a draw, because the draw ranges over the total that finishing computes.
 */
#include "runner/track/powerup_table.h"

#include <algorithm>

#include "engine/base/random.h"
#include "runner/powerups/powerup_kinds.h"

namespace glitzway::runner {
namespace {

/// Every power-up, in the order in which an empty table takes them, which decides what a draw falls on.
constexpr PowerupType kEveryPowerup[] = {PowerupType::BUBBLE, PowerupType::MAGNET,        PowerupType::DOUBLE_STARS,
                                         PowerupType::SHOES,  PowerupType::SUPER_COSTUME, PowerupType::FAME_BOOST};
static_assert(std::size(kEveryPowerup) == std::size(kPowerupKinds), "an empty table takes every power-up");

}  // namespace

void PowerupTable::ResetPowerups() {
    _availablePowerups.clear();
    _powerupTotalWeights = 0;
}

void PowerupTable::FinishPowerupSetup() {
    if (_availablePowerups.empty()) {
        // Only the name is given, so each entry keeps the same default weight.
        for (PowerupType type : kEveryPowerup) _availablePowerups.push_back({std::string(KindOf(type)->pickup)});
    }
    _powerupTotalWeights = 0;
    for (const WeightedItem& item : _availablePowerups) _powerupTotalWeights += item.weight;
}

bool PowerupTable::CanGive(std::string_view pickup) const {
    return std::ranges::any_of(_availablePowerups,
                               [&](const WeightedItem& item) { return item.name == pickup && item.weight > 0; });
}

std::string PowerupTable::PickPowerup(std::span<const std::string> restrictions) const {
    float draw = engine::Random().Range(0.f, _powerupTotalWeights);
    for (const WeightedItem& item : _availablePowerups) {
        if (draw < item.weight && std::ranges::count(restrictions, item.name) == 0) return item.name;
        draw -= item.weight;
    }
    // Reached when the entries from the drawn one on are all restricted, or when the weights add
    // up to 0.
    return {};
}

}  // namespace glitzway::runner

/*
 * Ties a level's settings to the names they are stored under, and checks the few that a run cannot
 * do without. The check reads the fields as they stand, so it belongs after they have been filled.
 */
#include "runner/config/level_config_model.h"

#include <fmt/format.h>

#include "engine/types/json_text.h"

namespace glitzway::runner {

void WeightedItem::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("weight", weight);
}

void LevelConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("displayName", displayName);
    fields("trackSegmentTags", trackSegmentTags);
    fields("speedUp", speedUp);
    fields("speedRange", speedRange);
    fields("speedUpStep", speedUpStep);
    fields("acceleration", acceleration);
    fields("speedUpCooldown", speedUpCooldown);
    fields("cooldownAddition", cooldownAddition);
    fields("startingZone", startingZone);
    fields("availableZones", availableZones);
    fields("zoneChangeRange", zoneChangeRange);
    fields("initialSpikeCooldownRange", initialSpikeCooldownRange);
    fields("spikeCooldownRange", spikeCooldownRange);
    fields("initialPowerupCooldown", initialPowerupCooldown);
    fields("powerupCooldownRange", powerupCooldownRange);
    fields("powerupChances", powerupChances);
    fields("initialHardCurrencyCooldown", initialHardCurrencyCooldown);
    fields("hardCurrencyCooldownRange", hardCurrencyCooldownRange);
    fields("hardCurrencySpawnChance", hardCurrencySpawnChance);
    fields("initialTouristCooldown", initialTouristCooldown);
    fields("touristCooldownRange", touristCooldownRange);
    fields("touristSpawnChance", touristSpawnChance);
    fields("objective", objective);
    fields("segmentGroups", segmentGroups);
    fields("tips", tips);
}

void LevelConfigData::CheckUsable() const {
    // Throws, so the first rule that fails ends the check and the error names that one alone.
    auto refuse = [this](std::string_view reason) {
        throw engine::JsonError(fmt::format("level \"{}\" {}", id, reason));
    };
    // Comes first because the later messages quote the id to tell which level is at fault.
    if (id.empty()) refuse("has no id");
    // Written as a negation so that NaN is refused along with zero and negative speeds; a plain
    // "<= 0" would let NaN through.
    if (!(speedRange.min > 0)) refuse("has no speed to run at");
    using enum ObjectiveDescription::Type;
    if (objective.type == NONE) refuse("has no objective");
    const bool namesAPowerup = objective.type == USE_POWERUP || objective.type == COLLECT_COINS_USING_POWERUP;
    // USE_POWERUP with NONE is refused, while an objective of another type may leave the power-up
    // at NONE.
    if (namesAPowerup && objective.powerupType == PowerupType::NONE) refuse("counts a power-up that it does not name");
}

}  // namespace glitzway::runner

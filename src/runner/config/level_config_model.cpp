#include "runner/config/level_config_model.h"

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

}  // namespace glitzway::runner

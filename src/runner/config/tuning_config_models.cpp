/*
 * Names the fields of three tuning rows for the engine and prints the rows for the log. Each row
 * pairs a key with a member in its Describe, and the key is spelled as the member is. The game row
 * builds on the core row: it adds its own fields and hands the shared ones to the core row's
 * Describe, so those are listed in one place.
 */
#include "runner/config/tuning_config_models.h"

namespace glitzway::runner {

void CoreGameConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("chaseDuration", chaseDuration);
    fields("maxReviveCount", maxReviveCount);
    fields("reviveCostMultiplier", reviveCostMultiplier);
    fields("reviveDuration", reviveDuration);
    fields("pointsPerUnit", pointsPerUnit);
    fields("gravity", gravity);
}

std::string CoreGameConfigData::ToLogString() const {
    // The values fill the braces by position, so a new field needs its braces and its argument at
    // the same place in both lists.
    return fmt::format(
        "[CoreGameConfigData: id={}, chaseDuration={}, maxReviveCount={}, reviveCostMultiplier={}, "
        "reviveDuration={}, pointsPerUnit={}, gravity={}]",
        id, chaseDuration, maxReviveCount, reviveCostMultiplier, reviveDuration, pointsPerUnit, gravity);
}

void GameConfigData::Describe(engine::Fields& fields) {
    fields("uiShineDuration", uiShineDuration);
    fields("uiShineRotationSpeed", uiShineRotationSpeed);
    fields("uiProgressSpeed", uiProgressSpeed);
    fields("uiPowerupDuration", uiPowerupDuration);
    fields("uiCountDownStartScale", uiCountDownStartScale);
    fields("magnetRadius", magnetRadius);
    fields("magnetForce", magnetForce);
    fields("bubbleBounceHeight", bubbleBounceHeight);
    fields("bubbleBounceDuration", bubbleBounceDuration);
    fields("bubbleCoinWaitTime", bubbleCoinWaitTime);
    fields("shoesJumpHeightModifier", shoesJumpHeightModifier);
    fields("shoesJumpDurationModifier", shoesJumpDurationModifier);
    // The shared fields, id among them, come from the base. The call must name the base, since a
    // plain Describe here would call itself without end.
    CoreGameConfigData::Describe(fields);
}

// A selection, not the whole row: the magnet, bubble and shoe values are left out, and of the
// shared fields only id and chaseDuration appear.
std::string GameConfigData::ToLogString() const {
    return fmt::format(
        "[GameConfigData: id={}, uiShineDuration={}, uiShineRotationSpeed={}, uiProgressSpeed={}, "
        "uiPowerupDuration={}, uiCountDownStartScale={},chaseDuration={}]",
        id, uiShineDuration, uiShineRotationSpeed, uiProgressSpeed, uiPowerupDuration, uiCountDownStartScale,
        chaseDuration);
}

void PlayerControllerConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("jumpHeight", jumpHeight);
    fields("jumpDuration", jumpDuration);
    fields("speed", speed);
    fields("slideSpeed", slideSpeed);
    fields("rollDuration", rollDuration);
    fields("fallSpeed", fallSpeed);
}

std::string PlayerControllerConfigData::ToLogString() const {
    return fmt::format(
        "[PlayerControllerConfigData: id={}, jumpHeight={}, jumpDuration={}, speed={}, slideSpeed={}, rollDuration={}]",
        id, jumpHeight, jumpDuration, speed, slideSpeed, rollDuration);
}

}  // namespace glitzway::runner

/*
 * Turns events from the two buses into progress towards a level's stars. A feat's handler passes
 * its amount to Count, directly or by way of a check of the runner's state; Count drops feats
 * other than the described one, and UpdateProgress adds the rest, awards a star if one is due and
 * reports the new standing. Both buses must be awake before SubscribeToEvents is called.
 */
#include "runner/objective/objective.h"

#include "engine/base/text.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"

namespace glitzway::runner {

// The handlers read the description at each event, so a new one takes effect without subscribing
// again.
void Objective::SetDescription(ObjectiveDescription description) {
    _description = std::move(description);
    _lastStarReached = 0;
    _progress = 0;
    // Left set from the count before, this would let coins count for a power-up that was not
    // collected in this one.
    _namedPowerupActive = false;
}

void Objective::SubscribeToEvents() {
    using enum Type;
    CoreEventManager& bus = *CoreEventManager::Events;
    bus.distanceRan += {this, [this](float distance) { CountInRequiredState(RUN, distance); }};
    bus.runDuration += {this, [this](float seconds) { CountInRequiredState(DURATION, seconds); }};
    bus.softCurrencyCollected += {this, [this](Currency&, int value) { OnCoinCollected(value); }};
    bus.hardCurrencyCollected +=
        {this, [this](Currency&, int value) { Count(COLLECT_RAZEZ, static_cast<float>(value)); }};
    bus.powerupCollected += {this, &Objective::OnPowerupCollected};
    bus.powerupExpired += {this, &Objective::OnPowerupExpired};
    bus.obstacleJumpAvoided += {this, [this](engine::Collider&) { Count(JUMP_OVER_OBSTACLE); }};
    bus.obstacleRollAvoided += {this, [this](engine::Collider&) { Count(SLIDE_UNDER_OBSTACLE); }};
    // The size of the rise is ignored: a rise of 0.5 and one of 2 both count as 1.
    bus.scoreMultiplierIncreased += {this, [this](float) { Count(GET_SCORE_MULTIPLIER); }};
    bus.chaseStart += {this, [this] { Count(CHASED); }};
    GameEventManager::Events->boxCollected += {this, [this](Box&) { Count(COLLECT_BOX); }};
    // Gives listeners a star, a share and a label before the first feat counts.
    bus.runStart += {this, &Objective::ReportProgress};
}

bool Objective::UpdateProgress(float amount) {
    // Amounts after the last star are dropped, so that star is announced once and progress stays
    // where it was capped.
    if (_lastStarReached == kAllStars) return true;
    _progress += amount;
    const bool earnsStar = _progress >= static_cast<float>(starRequirement());
    if (earnsStar && _lastStarReached + 1 == kAllStars) {
        // Capped before the report, so that 52 of 50 reads "50 / 50".
        _progress = static_cast<float>(starRequirement());
        _lastStarReached = kAllStars;
        ReportProgress();
        GameEventManager::Events->objectiveStarReached(kAllStars);
        return true;
    }
    // Progress runs on from star to star. With 10, 20 and 50 as the amounts, a single 60 earns
    // star 1 here, and the next two counted events earn stars 2 and 3. The number goes up before
    // the event is raised, so a listener that asks for stars() gets the new one.
    if (earnsStar) GameEventManager::Events->objectiveStarReached(++_lastStarReached);
    ReportProgress();
    return false;
}

std::string Objective::formattedProgress() const {
    // Truncated, not rounded: 49.9 of 50 reads "49 / 50", so the label does not show the full
    // amount before the star is earned.
    return fmt::format("{} / {}", engine::GroupedText(engine::TruncateToInt(_progress)),
                       engine::GroupedText(starRequirement()));
}

std::string Objective::GetSegmentLeftMessage() const {
    return fmt::format("{} {}",
                       engine::GroupedText(engine::TruncateToInt(static_cast<float>(starRequirement()) - _progress)),
                       GetUnitsString());
}

std::string_view Objective::GetUnitsString() const {
    const bool several = static_cast<float>(starRequirement()) - _progress > 1;
    switch (_description.type) {
        case Type::RUN: return several ? "meters" : "meter";
        case Type::COLLECT_COINS:
        case Type::COLLECT_COINS_USING_POWERUP: return several ? "coins" : "coin";
        case Type::USE_POWERUP: return several ? "powerups" : "powerup";
        case Type::JUMP_OVER_OBSTACLE:
        case Type::SLIDE_UNDER_OBSTACLE: return several ? "obstacles" : "obstacle";
        case Type::GET_SCORE_MULTIPLIER: return several ? "fan likes" : "fan like";
        case Type::DURATION: return several ? "seconds" : "second";
        case Type::CHASED: return several ? "chases" : "chase";
        default: return several ? "units" : "unit";
    }
}

int Objective::AmountFor(int star) const {
    // The leading 0 is the start of the way to star 1. The index is not checked, so star must be
    // from 0 to 3, which the callers ensure by clamping.
    return std::array{0, _description.oneStarAmount, _description.twoStarAmount, _description.threeStarAmount}[star];
}

void Objective::Count(Type feat, float amount) {
    if (feat == _description.type) UpdateProgress(amount);
}

void Objective::CountInRequiredState(Type feat, float amount) {
    const PlayerState required = _description.requiredState;
    // NONE is tested first, so the player is looked up only when a state is asked for.
    if (required == PlayerState::NONE || PlayerController::player->playerHasState(required)) Count(feat, amount);
}

void Objective::OnCoinCollected(int value) {
    CountInRequiredState(Type::COLLECT_COINS, static_cast<float>(value));
    // A coin is offered to both feats but adds to one at most, since Count accepts only the
    // described type.
    if (_namedPowerupActive) CountInRequiredState(Type::COLLECT_COINS_USING_POWERUP, static_cast<float>(value));
}

void Objective::OnPowerupCollected(PowerupType type) {
    // Any type serves this feat, so it is counted before the check for the named one.
    Count(Type::USE_ANY_POWERUP);
    if (type != _description.powerupType) return;
    _namedPowerupActive = true;
    Count(Type::USE_POWERUP);
}

void Objective::OnPowerupExpired(PowerupType type) {
    if (type == _description.powerupType) _namedPowerupActive = false;
}

void Objective::ReportProgress() const {
    const auto from = static_cast<float>(previousStarRequirement());
    const float span = static_cast<float>(starRequirement()) - from;
    // The share covers only the stretch between two stars: with 10 and 20 as the amounts, a
    // progress of 15 after star 1 gives 5 / 10, or 0.5. Two equal amounts leave no stretch, and
    // the share is then 1 instead of a division by zero.
    const float share = span > 0 ? (_progress - from) / span : 1;
    GameEventManager::Events->objectiveProgressed(std::min(_lastStarReached + 1, kAllStars), share,
                                                  formattedProgress());
}

}  // namespace glitzway::runner

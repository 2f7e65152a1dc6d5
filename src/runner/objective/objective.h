#pragma once

#include <string>

#include "data/progress/level_state_model.h"
#include "engine/base/object.h"
#include "runner/objective/objective_description.h"

namespace glitzway::runner {

/// Counts a level's feat from the buses and awards its stars, at most one for each event.
class Objective : public engine::Object {
public:
    /// The keys under which a run's result is stored.
    enum class ProgressType { OBJECTIVE_PROGRESS, OBJECTIVE_STARS };
    friend void DescribeEnum(engine::EnumNames<ProgressType>& names) {
        names.InOrder({"OBJECTIVE_PROGRESS", "OBJECTIVE_STARS"});
    }

    static constexpr int kAllStars = data::LevelStateData::kAllStars;

    const ObjectiveDescription& description() const { return _description; }
    /// Starts the count over.
    void SetDescription(ObjectiveDescription description);
    /// Once a scene. It then hears every feat, and counts those that its description asks for.
    void SubscribeToEvents();

    /// True once it has all the stars.
    bool UpdateProgress(float amount);

    int stars() const { return _lastStarReached; }
    float progress() const { return _progress; }
    /// The amounts for the star being worked on, and for the one before.
    int starRequirement() const { return AmountFor(std::min(_lastStarReached + 1, kAllStars)); }
    int previousStarRequirement() const { return AmountFor(std::min(_lastStarReached, kAllStars - 1)); }
    /// "12 / 50".
    std::string formattedProgress() const;
    /// What the next star still needs: "5 coins".
    std::string GetSegmentLeftMessage() const;
    std::string_view GetUnitsString() const;

private:
    using Type = ObjectiveDescription::Type;

    int AmountFor(int star) const;
    void Count(Type feat, float amount = 1);
    void CountInRequiredState(Type feat, float amount);
    void OnCoinCollected(int value);
    void OnPowerupCollected(PowerupType type);
    void OnPowerupExpired(PowerupType type);
    void ReportProgress() const;

    ObjectiveDescription _description;
    int _lastStarReached = 0;
    float _progress = 0;
    bool _namedPowerupActive = false;
};

}  // namespace glitzway::runner

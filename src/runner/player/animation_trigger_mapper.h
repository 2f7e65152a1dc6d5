#pragma once

#include <optional>
#include <string_view>

#include "engine/base/log.h"

/// Turns the animation names of the interaction table into settings of the runner's animator.
namespace glitzway::runner::AnimationTriggerMapper {

struct Trigger {
    std::string_view triggerName;
    std::string_view varName;
    float varValue = 0;
};

/// Warns of a name that it does not know.
inline std::optional<Trigger> GetPlayerAnimationTrigger(std::string_view animationName) {
    if (animationName == "die") return Trigger{"die", "deathSelector", 0};
    engine::LogWarning("Nema nićeg...");
    return std::nullopt;
}

}  // namespace glitzway::runner::AnimationTriggerMapper

#pragma once

#include <array>
#include <string_view>

#include "content/frame/names_check.h"
#include "runner/powerups/powerup.h"

namespace glitzway::content {

/// The names that the player reads for the power-ups, as the run writes them, and the names that texts once gave
/// them that another case or a run-on word would not give away.
inline std::array<Name, 6> PowerUpNames() {
    using runner::PowerupType;
    const auto name = [](PowerupType type) { return runner::Powerup::GetPowerupName(type); };
    return {Name{name(PowerupType::BUBBLE), {"Candy Bubble"}},
            Name{name(PowerupType::FAME_BOOST), {}},
            Name{name(PowerupType::SUPER_COSTUME), {}},
            Name{name(PowerupType::DOUBLE_STARS), {}},
            Name{name(PowerupType::MAGNET), {}},
            Name{name(PowerupType::SHOES), {"Bouncy Shoes"}}};
}

/// How the content's messages speak of them.
constexpr std::string_view kPowerUpKind = "the power-up";

}  // namespace glitzway::content

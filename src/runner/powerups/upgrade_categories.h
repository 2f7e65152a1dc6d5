#pragma once

#include <string_view>

#include "runner/powerups/powerup_type.h"

namespace glitzway::runner {

/// An upgrade chain's item category, the pickup that an item of it lets onto the track while in use, and the
/// power-up that the pickup gives. The bubble belongs to no chain: it is always on the track.
struct UpgradeCategory {
    std::string_view category;
    std::string_view pickup;
    PowerupType type;
};

inline constexpr UpgradeCategory kUpgradeCategories[] = {
    {"DOUBLE_COINS", "POW_Double", PowerupType::DOUBLE_STARS}, {"MAGNET", "POW_Magnet", PowerupType::MAGNET},
    {"VEZEDIROD", "POW_Super", PowerupType::SUPER_COSTUME},    {"BOUNCY_SHOES", "POW_Shoes", PowerupType::SHOES},
    {"FAME_BOOSTER", "POW_Fame", PowerupType::FAME_BOOST},
};

}  // namespace glitzway::runner

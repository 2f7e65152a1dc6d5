#pragma once

#include <string_view>
#include <vector>

#include "content/frame/names_check.h"
#include "runner/powerups/powerup_kinds.h"

namespace glitzway::content {

/// The names that the player reads for the power-ups, from their table, and the names that texts once gave them that
/// another case or a run-on word would not give away.
inline std::vector<Name> PowerUpNames() {
    using runner::PowerupType;
    std::vector<Name> names;
    for (const runner::PowerupKind& kind : runner::kPowerupKinds) {
        names.push_back({kind.name, {}});
        if (kind.type == PowerupType::BUBBLE) names.back().others = {"Candy Bubble"};
        if (kind.type == PowerupType::SHOES) names.back().others = {"Bouncy Shoes"};
    }
    return names;
}

/// Every name that keeps its capitals in a sentence-case text: the power-ups' and the other proper names.
inline std::vector<std::string_view> CapitalisedNames() {
    std::vector<std::string_view> names = ProperNames();
    for (const runner::PowerupKind& kind : runner::kPowerupKinds) names.push_back(kind.name);
    return names;
}

/// How the content's messages speak of them.
constexpr std::string_view kPowerUpKind = "the power-up";

}  // namespace glitzway::content

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/injection/injector.h"

namespace glitzway::data {

/// The ids of the levels that the game has, as its configuration gives them. While nothing is bound to it, or the
/// configuration has no level, the game knows none.
class IGameLevels {
public:
    virtual ~IGameLevels() = default;

    virtual std::vector<std::string> GetLevelIds() const = 0;
};

/// The levels that a saved row may be for. A game that knows no level, as when its configuration is lost (of which
/// the player is told), judges no saved level by it: the player's rows are not to pay for the game's own damage.
class GameLevels {
public:
    explicit GameLevels(const engine::Injected<IGameLevels>& levels);

    /// Whether a saved row may be for that level.
    bool Has(std::string_view id) const;

private:
    std::vector<std::string> _ids;
};

}  // namespace glitzway::data

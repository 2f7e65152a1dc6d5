/*
 * Copies the level ids once, at construction; an empty copy lets every id pass.
 */
#include "data/progress/game_levels.h"

#include <algorithm>

namespace glitzway::data {

GameLevels::GameLevels(const engine::Injected<IGameLevels>& levels) {
    if (levels) _ids = levels->GetLevelIds();
}

bool GameLevels::Has(std::string_view id) const {
    return _ids.empty() || std::ranges::find(_ids, id) != _ids.end();
}

}  // namespace glitzway::data

#pragma once

#include "data/records/game_element_data.h"

namespace glitzway::data {

/// What an opened mystery box held.
struct MysteryBoxData {
    GameElements rewards;
    /// The reward item that was drawn.
    std::string rewardItemId;
};

}  // namespace glitzway::data

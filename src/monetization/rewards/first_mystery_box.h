#pragma once

#include "data/economy/currency_key.h"
#include "data/records/game_element_data.h"

namespace glitzway::monetization {

/// The first mystery box pays a fixed 5,000 coins and reveals them in place of its drawn prize, which is credited as
/// well. Which box is the first depends on where it is opened: on the map, the box of any level up to the tenth; in
/// the shop, the first box the player has ever bought there. Values in, values out.
struct FirstMysteryBox {
    static constexpr int kCoins = 5000;
    static constexpr int kLastMapLevel = 10;

    static constexpr bool OnMap(int level) { return level <= kLastMapLevel; }
    static constexpr bool InShop(bool boughtOneBefore) { return !boughtOneBefore; }
    /// What the reveal shows, and what is credited on top of the draw.
    static data::GameElementData Gift() {
        return data::GameElementData::CreateCurrency(data::CurrencyKey::SOFT, kCoins);
    }
};

}  // namespace glitzway::monetization

/*
 * Checks that PowerupsNamedIn finds the powerups a text names, whatever the case of the letters,
 * and takes no part of a longer word for a name.
 */
#include "screens/tips/tip_powerups.h"

#include <gmock/gmock.h>

namespace glitzway::screens {
namespace {

using enum runner::PowerupType;

TEST(TipPowerups, NameThePowerupsThatTheWordsNameWhole) {
    struct Case {
        std::string_view text;
        std::vector<runner::PowerupType> named;
    };
    for (const auto& [text, named] : {
             Case{"The Fame boost doubles the fame you earn.", {FAME_BOOST}},
             {"MAGNET! The coins come to you.", {MAGNET}},
             {"Coin multiplier! For a few seconds every coin counts twice.", {DOUBLE_STARS}},
             {"The Shoes clear a bus, the bubble bounces over it", {BUBBLE, SHOES}},
             {"A magnetic personality draws fame, and the fame boosts you", {}},
             {"Powerups run out. Your charm does not.", {}},
         }) {
        // Vectors compare in order, and BUBBLE comes before SHOES although the text has them the
        // other way round.
        EXPECT_EQ(PowerupsNamedIn(text), named) << text;
    }
}

}  // namespace
}  // namespace glitzway::screens

/*
 * Turns a whole map into one line of text and compares it with the line its story expects, so that
 * buttons, gates and the place where the walk rests are checked together. Stars, requirements,
 * purchases and used keys go in as plain lists, with no scene or player behind them. A second test
 * gives only the first of three gates a place.
 */
#include "screens/map/map_walk.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

/// Two levels to a gate, three gates: the buttons by level (Finished, Current, Locked, none), each gate as its
/// number, state (Shut, Blank, Locked, Open, Key) and count, then where the walk leaves the map.
std::string Walk(std::vector<int> stars, std::vector<int> required, std::vector<bool> bought = {},
                 std::vector<bool> keyUsed = {}) {
    const MapResults results{{2, 9}, std::move(stars), std::move(required), std::move(bought), std::move(keyUsed), 3};
    const MapWalk walk(results);
    std::string text;
    // The letters stand in the order of the enum's values, so a value added or moved there shifts
    // them: 0 writes L, 1 C, 2 F and 3 a dash.
    for (MapWalk::Button button : walk.buttons()) text += "LCF-"[static_cast<int>(button)];
    for (const MapWalk::GateSign& sign : walk.gates()) {
        text +=
            fmt::format(" {}{}{}/{}", sign.gate, "SBLOK"[static_cast<int>(sign.state)], sign.collected, sign.required);
    }
    return text + fmt::format(" | current {} rest {}{} hand {}", walk.currentLevel(), walk.restLevel(),
                              walk.restsShortOfGate() ? " short" : "", walk.gateInHand());
}

// Indexed by gate number, like the bought and used-key lists, so entry 0 belongs to no gate and
// {false, true} speaks of gate 1.
const std::vector<int> kRequired{-1, 4, 8, 12};

// Stars are summed over the levels before a gate. With 2 and 2 the sum meets gate 1's 4 exactly
// and the gate offers its key; with 1 and 1 it reads 2/4, and level 3 stays locked although both
// levels are finished.
TEST(MapWalkTest, TheStoredStarsDecideEachButtonAndGate) {
    struct Case {
        std::string_view story;
        std::string walk, expected;
    };
    const Case cases[] = {
        {"a new player plays level 1; every gate ahead hides its count", Walk({0, 0, 0, 0, 0, 0}, kRequired),
         "CLLLLL 1B0/4 2B0/8 3B0/12 | current 1 rest 1 hand -1"},
        {"the first group's stars earn the key while level 3 has none", Walk({2, 2, 0, 0, 0, 0}, kRequired),
         "FFCLLL 1K4/4 2B4/8 3B4/12 | current 3 rest 3 hand 1"},
        {"a key once used opens its gate silently", Walk({2, 2, 0, 0, 0, 0}, kRequired, {}, {false, true}),
         "FFCLLL 1O4/4 2B4/8 3B4/12 | current 3 rest 3 hand -1"},
        {"a star beyond the gate opens it silently, and the next counts", Walk({2, 2, 1, 0, 0, 0}, kRequired),
         "FFFCLL 1O4/4 2S5/8 3B5/12 | current 4 rest 4 hand -1"},
        {"two gates earned in a row: the older opens, the newer offers the key", Walk({2, 2, 2, 2, 0, 0}, kRequired),
         "FFFFCL 1O4/4 2K8/8 3B8/12 | current 5 rest 5 hand 2"},
        {"a complete group short of stars stops the path before its gate", Walk({1, 1, 0, 0, 0, 0}, kRequired),
         "FFLLLL 1L2/4 2B2/8 3B2/12 | current -1 rest 2 short hand 1"},
        {"the same gate bought for Edgars lets the path on", Walk({1, 1, 0, 0, 0, 0}, kRequired, {false, true}),
         "FFCLLL 1O2/4 2B2/8 3B2/12 | current 3 rest 3 hand -1"},
        {"a requirement met with a level still to play keeps the gate shut", Walk({3, 0, 0, 0, 0, 0}, {-1, 3, 8, 12}),
         "FCLLLL 1S3/3 2B3/8 3B3/12 | current 2 rest 2 hand -1"},
        {"and a gate's sign and key count no more stars than it asks for", Walk({3, 0, 0, 0, 0, 0}, {-1, 2, 8, 12}),
         "FCLLLL 1S2/2 2B3/8 3B3/12 | current 2 rest 2 hand -1"},
        {"stars to spare at every gate: the key and each sign read full", Walk({3, 3, 3, 3, 0, 0}, kRequired),
         "FFFFCL 1O4/4 2K8/8 3S12/12 | current 5 rest 5 hand 2"},
        {"a level without a counter locks itself and what follows", Walk({2, -1, 0, 0, 0, 0}, kRequired),
         "FLLLLL 1S1/4 2B1/8 3B1/12 | current -1 rest -1 hand -1"},
        {"a missing requirement asks nothing", Walk({1, 1, 1, 0, 0, 0}, {-1, -1, -1, -1}),
         "FFFCLL 1O2/-1 2S3/-1 3S3/-1 | current 4 rest 4 hand -1"},
        {"stars above three draw no button but count", Walk({4, 1, 0, 0, 0, 0}, kRequired),
         "-FCLLL 1K4/4 2B5/8 3B5/12 | current 3 rest 3 hand 1"},
    };
    for (const Case& walk : cases) EXPECT_EQ(walk.walk, walk.expected) << walk.story;
}

// All four stars together would meet the 4 that gate 1 asks for, but only the 2 won before it
// count, so it stays locked.
TEST(MapWalkTest, OnlyGatesWithAPlaceAreDecidedAndTheirGroupsRunOn) {
    const MapResults results{{2, 9}, {1, 1, 1, 1, 0, 0}, kRequired, {}, {}, 1};
    const MapWalk walk(results);
    ASSERT_EQ(walk.gates().size(), 1u);
    EXPECT_EQ(walk.gates()[0].state, MapWalk::Gate::Locked);
    // Index 2 is level 3: its own star does not finish it while the gate before it is locked.
    EXPECT_EQ(walk.buttons()[2], MapWalk::Button::Locked);
}

}  // namespace
}  // namespace glitzway::screens

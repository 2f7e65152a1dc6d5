/*
 * Checks how friends and the player are ranked by score and cut to the lines of a panel, where the
 * player keeps a line even when the rank lies below it.
 */
#include "screens/friends/standings.h"

#include <string_view>

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

/// The names in order, with the ranks they stand at.
std::vector<std::string> Lines(const std::vector<Standing>& standings) {
    std::vector<std::string> lines;
    for (const Standing& standing : standings) lines.push_back(std::to_string(standing.rank) + " " + standing.name);
    return lines;
}

// A score also makes the name, so 900 becomes "f900" and an expected line tells which score stands
// there.
std::vector<Standing> Friends(std::initializer_list<int> scores) {
    std::vector<Standing> friends;
    for (int score : scores) friends.push_back({"f" + std::to_string(score), score});
    return friends;
}

TEST(Standings, RankEverybodyByBestScoreAndKeepThePlayerOnTheLastLine) {
    struct Case {
        std::initializer_list<int> friends;
        int you;
        std::vector<std::string> lines;
        std::string_view why;
    };
    const Standings panel{3};
    for (const auto& [friends, you, lines, why] : {
             Case{{}, 500, {}, "no friends, no standings"},
             Case{{300, 900}, 500, {"1 f900", "2 You", "3 f300"}, "highest first"},
             Case{{500}, 500, {"1 f500", "2 You"}, "a tie puts the player after the friend"},
             Case{{900, 800, 700}, 100, {"1 f900", "2 f800", "4 You"}, "below the panel: the last line, own rank"},
             Case{{900, 800, 700}, 750, {"1 f900", "2 f800", "3 You"}, "on the last line already"},
             Case{{900, 100, 50}, 950, {"1 You", "2 f900", "3 f100"}, "the top cuts the lowest friend"},
         }) {
        // With 900, 800 and 700 against 100, the player ranks fourth but takes the third line, so
        // "f700" drops out and the ranks jump from 2 to 4.
        EXPECT_EQ(Lines(panel.Of(Friends(friends), {"You", you})), lines) << why;
    }
}

TEST(Standings, MarkOnlyThePlayersLine) {
    // The scores 20, 15 and 10 put the player in the middle, at index 1 with rank 2.
    const std::vector<Standing> standings = Standings{5}.Of(Friends({10, 20}), {"You", 15, "me.png"});
    ASSERT_EQ(standings.size(), 3u);
    EXPECT_EQ(standings[1], (Standing{"You", 15, "me.png", true, 2}));
    EXPECT_FALSE(standings[0].isPlayer || standings[2].isPlayer);
}

}  // namespace
}  // namespace glitzway::screens

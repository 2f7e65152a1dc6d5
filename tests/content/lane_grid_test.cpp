/*
 * Draws short stretches of street as three strings of cells, pairs them with one shared legend,
 * and checks what ReadLaneGrid makes of them: positions, shared ids, refusals and the stored JSON.
 * A second drawing, `above`, puts things over the first and is empty unless given.
 */
#include "content/database/lane_grid.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace glitzway::content {
namespace {

using engine::Json;
using engine::Vec3;

Json Grid(Json lanes, Json above = Json::array()) {
    Json row = Json::parse(R"({"id": "Test", "speed": [5, 9], "scenery": ["Street"], "legend": {
        "o": {"pickup": "Coin"}, "P": {"marker": "Powerup", "item": "POW_Magnet"},
        "/": {"obstacle": "Ramp", "length": 2, "roof": 1, "ramp": true},
        "T": {"obstacle": "Taxi", "length": 2, "roof": 1, "carries": true}}})");
    row["lanes"] = lanes;
    row["above"] = above;
    return row;
}

TEST(LaneGrid, PlacesThingsInTheMiddleOfTheirCellsAndOnTheRoofsBeneath) {
    const auto segment = ReadLaneGrid(Grid({"//TTTT", "..|...", ".....o"}, {"o...P.", "......", "......"}));
    EXPECT_EQ(segment.generalParameters.length, 2);
    EXPECT_TRUE(segment.AreScenerySetsOfCorrectLength());

    ASSERT_EQ(segment.obstacleDescriptions.size(), 3u);
    // The second taxi fills cells 4 and 5, so its middle is at z 5; the coin in cell 5 alone is at
    // 5.5.
    EXPECT_EQ(Vec3(segment.obstacleDescriptions[2].localPosition), Vec3(-1, 0, 5));
    ASSERT_EQ(segment.pickupDescriptions.size(), 2u);
    EXPECT_EQ(Vec3(segment.pickupDescriptions[0].localPosition), Vec3(1, 0, 5.5f));
    EXPECT_EQ(Vec3(segment.pickupDescriptions[1].localPosition), Vec3(-1, 0.5f, 0.5f));

    // The marker in cell 4 is over the second taxi, so it stands on the full roof of 1 and takes
    // that taxi's luid, not that of the one in cells 2 and 3.
    const runner::SpawnerDescription& magnet = segment.powerupDescriptions.at(0);
    EXPECT_EQ(magnet.localPosition.y, 1);
    EXPECT_EQ(magnet.luid, segment.obstacleDescriptions[2].luid);
    EXPECT_NE(magnet.luid, segment.obstacleDescriptions[1].luid);
}

TEST(LaneGrid, RefusesAGridThatIsDrawnWrong) {
    // In turn: a lane too few, four cells to a lane, lanes of unequal length, a sign that the
    // legend lacks, and a taxi of two cells with half of another after it.
    const Json wrong[] = {
        {"...", "..."}, {"....", "....", "...."}, {"...", "..", "..."}, {"...", ".x.", "..."}, {"...", "...", "TTT"}};
    for (const Json& lanes : wrong) {
        EXPECT_THROW(ReadLaneGrid(Grid(lanes)), engine::ContentError) << lanes;
    }
}

TEST(LaneGrid, StoresVectorsAndRotationsPartByPart) {
    const Json pickup = engine::ToJson(ReadLaneGrid(Grid({"o..", "...", "..."})))["pickupDescriptions"][0];
    EXPECT_EQ(pickup["localPosition"], Json::parse(R"({"x": -1, "y": 0, "z": 0.5})"));
    EXPECT_EQ(pickup["localRotation"], Json::parse(R"({"x": 0, "y": 0, "z": 0, "w": 1})"));
}

}  // namespace
}  // namespace glitzway::content

/*
 * Feeds made-up segments to the selector and checks which ones it hands out for a given speed,
 * wait, zone or group, and how powerups are drawn from their table. A test adds its segments and
 * adjusts the level first, then calls Begin for the opening stretch and Next for each later pick.
 * Each pick changes what may follow, so the order of calls within a test matters. Rows are
 * compared by name, and picks that involve chance are repeated until the outcome is practically
 * certain.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "runner/track/powerup_table.h"
#include "runner/track/segment_selector.h"
#include "support/engine_test.h"

namespace glitzway::runner {
namespace {

using enum TrackSegmentType;
using Names = std::vector<std::string>;

class SegmentSelection : public tests::EngineTest {
protected:
    // The top speed is inclusive: a segment added with 8 is still picked at 8 but no longer at 9.
    // With the default of 20, nothing is left at 21.
    void Add(std::string id, TrackSegmentType type = NORMAL, int wait = 2, float topSpeed = 20,
             TrackSegmentZone zone = TrackSegmentZone::STREET) {
        index.Add(std::make_shared<TrackSegmentConfigData>(TrackSegmentConfigData{
            .id = std::move(id),
            .generalParameters = {
                .zone = zone, .maxDifficulty = topSpeed, .segmentType = type, .waitCycleLength = wait}}));
    }

    static SegmentGroup Exact(Names names) {
        return {.segmentOrderingType = SegmentGroup::SegmentOrderingType::EXACT_ORDER_FROM_GROUP,
                .segmentNames = names};
    }

    // A dash stands for an empty row, which is what the selector gives when no segment fits.
    static std::string NameOf(const SegmentRow& row) { return row ? row->id : "-"; }

    Names Begin() {
        Names names;
        for (const SegmentRow& row : selector.Begin(level, 6)) names.push_back(NameOf(row));
        return names;
    }

    std::string Next(SegmentSelector::Moment moment = {.speed = 6}) { return NameOf(selector.Next(moment).row); }

    // Sixty picks are enough for each segment that fits to turn up, and they also move the
    // selector well past its opening.
    std::set<std::string> ManyPicks(float speed = 6) {
        std::set<std::string> names;
        for (int i = 0; i < 60; ++i) names.insert(Next({.speed = speed}));
        return names;
    }

    SegmentIndex index;
    LevelConfigData level;
    // Built from the index, which therefore has to be declared above it.
    SegmentSelector selector{index};
};

TEST_F(SegmentSelection, OpensWithAStartAndPicksOnlyWhatSuitsTheSpeed) {
    Add("Start", START);
    Add("Slow", NORMAL, 2, 8);
    Add("Any");
    const Names first = Begin();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first.front(), "Start");
    EXPECT_EQ(ManyPicks(8), (std::set<std::string>{"Slow", "Any"}));
    EXPECT_EQ(ManyPicks(9), std::set<std::string>{"Any"});
    EXPECT_EQ(Next({.speed = 21}), "-");
}

TEST_F(SegmentSelection, AUsedSegmentSitsOutItsWaitWhileAnotherIsReady) {
    Add("Filler", NORMAL, 0);
    Add("Rare", NORMAL, 5);
    Begin();
    ManyPicks();
    for (int use = 0; use < 5; ++use) {
        // The filler has no wait and can be picked at any time, so it may come up several times
        // before the rare one does. After that, the wait of 5 leaves the filler alone for exactly
        // five picks.
        while (Next() != "Rare") {
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Next(), "Filler");
    }
}

TEST_F(SegmentSelection, ReportsEveryPickAndDeathEvenOfAStateThatWasRenewed) {
    Add("Short", NORMAL, 1);
    Add("Long", NORMAL, 5);
    Begin();
    ManyPicks();
    // The death falls between two long series of picks, so the report also has to keep it through
    // everything picked afterwards.
    selector.picker().CountDeath("Long");
    ManyPicks();

    const auto report = selector.picker().Report(7);
    ASSERT_EQ(report.size(), 2u);
    // Two series of 60 make 120, and the other three were picked by Begin.
    EXPECT_EQ(report[0].numberOfSpawns + report[1].numberOfSpawns, 123);
    EXPECT_EQ(report[1].segmentId, "Long");
    EXPECT_EQ(report[1].numberOfDeaths, 1);
    EXPECT_EQ(report[1].level, 7);
}

TEST_F(SegmentSelection, ReliefFollowsASpikeAndPutsOffTheChangeOfZone) {
    Add("Street");
    Add("Spike", SPIKE);
    Add("Relief", RELIEF);
    Add("Beach", NORMAL, 2, 20, TrackSegmentZone::PROMENADE);
    level.availableZones = {TrackSegmentZone::PROMENADE};
    Begin();
    EXPECT_EQ(Next({.speed = 6, .spikeDue = true}), "Spike");
    // The change of zone is due already but has to wait until the relief has followed the spike.
    EXPECT_EQ(Next({.speed = 6, .zoneDue = true}), "Relief");

    // With both due and the relief done, the zone goes first and the spike is held back.
    const auto choice = selector.Next({.speed = 6, .zoneDue = true, .spikeDue = true});
    EXPECT_EQ(NameOf(choice.row), "Beach");
    EXPECT_TRUE(choice.zoneChanged);
    EXPECT_FALSE(choice.spiked);
}

TEST_F(SegmentSelection, ExactGroupsRunInOrderWithoutSpikesAndSkipUnknownNames) {
    for (const char* id : {"A", "B", "C", "D", "E"}) Add(id, SPECIAL);
    Add("Street");
    Add("Spike", SPIKE);
    level.segmentGroups = {Exact({"A", "B"}), Exact({}), Exact({"C", "Gone", "D", "E"})};
    // The second attempt shows that Begin goes back to the first group. The opening takes A, B, C
    // and D across the empty group and the unknown name, which leaves E for the next pick even
    // though a spike is due.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Begin(), (Names{"A", "B", "C", "D"}));
        EXPECT_EQ(Next({.speed = 6, .spikeDue = true}), "E");
        EXPECT_EQ(Next(), "Street");
    }
    EXPECT_TRUE(Logged("Gone"));
}

TEST_F(SegmentSelection, ATimedGroupReplacesThePoolAndOutlastsARestart) {
    for (const char* id : {"Early", "Late", "Other"}) Add(id);
    Add("Start", START);
    level.segmentGroups = {{.timeUntilGroupIsValid = {1, 1}, .segmentNames = {"Late"}}, {.segmentNames = {"Early"}}};
    EXPECT_EQ(Begin(), (Names{"Start", "Early", "Early", "Early", "Early", "Early"}));

    // Fifty steps are less than the one second that the group waits for, so the release does
    // nothing yet. Twenty more make 70, which is past it.
    Step(50);
    selector.ReleaseTimedGroup();
    EXPECT_EQ(ManyPicks(), std::set<std::string>{"Early"});
    Step(20);
    selector.ReleaseTimedGroup();
    EXPECT_EQ(ManyPicks(), std::set<std::string>{"Late"});

    // Removes the untimed group. The late one must still be in force after the new Begin, without
    // another wait.
    level.segmentGroups.pop_back();
    EXPECT_EQ(Begin().back(), "Late");
}

TEST_F(SegmentSelection, PowerupsAreDrawnByWeightAndPassOverRestrictions) {
    PowerupTable table;
    // Finishing the setup of an empty table fills it with the six default powerups.
    table.FinishPowerupSetup();
    EXPECT_EQ(table.availablePowerups().size(), 6u);

    table.ResetPowerups();
    table.AddPowerup({"POW_Candy", 300});
    table.AddPowerup({"POW_Magnet", 100});
    table.FinishPowerupSetup();
    int candies = 0;
    for (int i = 0; i < 1000; ++i) {
        // Weights of 300 and 100 give the candy three draws in four, or about 750 of 1000. The
        // restricted draws below must not return it, and they give an empty name once nothing is
        // allowed.
        candies += table.PickPowerup() == "POW_Candy";
        ASSERT_EQ(table.PickPowerup(Names{"POW_Candy"}), "POW_Magnet");
        ASSERT_EQ(table.PickPowerup(Names{"POW_Candy", "POW_Magnet"}), "");
    }
    EXPECT_NEAR(candies, 750, 50);
}

}  // namespace
}  // namespace glitzway::runner

/*
 * Registers track segments, scenery sets and interactions, and checks that the templates, sounds
 * and scenery they name exist. Segments and scenery sets are read by functions of their own, while
 * interactions are read as plain fields. A segment is also compared with the scenery sets it
 * accepts, whose tiles must match its length.
 */
#include <set>

#include "content/database/lane_grid.h"
#include "content/database/tables/all_tables.h"
#include "runner/triggers/interaction_config.h"

namespace glitzway::content {
namespace {

using namespace runner;

template <class Descriptions>
void CheckTemplates(const std::string& folder, const Descriptions& descriptions, RowCheck& check) {
    // The set drops repeats, so a missing template that a record uses ten times is reported once
    // for that record.
    std::set<std::string> names;
    for (const auto& description : descriptions) names.insert(description.prefabName);
    for (const std::string& name : names) check.Template(folder + name);
}

void CheckSegment(const TrackSegmentConfigData& segment, RowCheck& check) {
    CheckTemplates("Obstacles/", segment.obstacleDescriptions, check);
    CheckTemplates("Pickups/", segment.pickupDescriptions, check);
    const TrackSegmentDescription& about = segment.generalParameters;
    // The bounds may not be equal, so a segment for a single speed is reported.
    check.That(about.minDifficulty < about.maxDifficulty,
               "'speed' is the lowest and the highest at which it is picked");

    check.That(!segment.acceptableScenerySets.empty(), "a segment needs a scenery set");
    for (const auto& set : segment.acceptableScenerySets) check.Id(ScenerySetConfigData::GetTableName(), set.First);
    for (const ScenerySetConfigData& set : check.rows<ScenerySetConfigData>()) {
        // Sets that the segment does not accept pass by the first half. For one that it does, a
        // segment of length 8 needs exactly 8 tile descriptions.
        check.That(!segment.HasScenerySet(set.id) || std::ssize(set.trackTileDescriptions) == about.length,
                   fmt::format("the segment is {} tiles long, and '{}' is not", about.length, set.id));
    }
}

void CheckScenery(const ScenerySetConfigData& set, RowCheck& check) {
    CheckTemplates("TrackTiles/", set.trackTileDescriptions, check);
    CheckTemplates("Scenery/", set.propDescriptions, check);
}

void CheckInteractions(const InteractionConfigData& table, RowCheck& check) {
    for (const auto& [key, interaction] : table.dictionary) {
        check.Sound(interaction.sound);
        for (const std::string& effect : {interaction.listenerEffect, interaction.otherEffect}) {
            // The test must come before the folder is added: "Effects/" alone is not an empty
            // name, so it would not pass as one.
            if (!effect.empty()) check.Template("Effects/" + effect);
        }
    }
}

}  // namespace

void AddTrackTables(Tables& tables) {
    tables.AddFrom<TrackSegmentConfigData>(ReadLaneGrid, CheckSegment);
    tables.AddFrom<ScenerySetConfigData>(ReadScenerySet, CheckScenery);
    tables.Add<InteractionConfigData>(CheckInteractions);
}

}  // namespace glitzway::content

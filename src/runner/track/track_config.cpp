/*
 * Binds the fields of segment and scenery rows to their stored names, and builds the lookup tables
 * over the loaded rows. Both `Organize` methods copy rows from `_configs` into shared objects, and
 * the segment model files its copies through `SegmentIndex::Add`. Lookups by index find nothing
 * until `Organize` has run. Once an index has entries, later changes to `_configs` reach it only
 * through a forced call.
 */
#include "runner/track/track_config.h"

namespace glitzway::runner {

void RowVector::Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

void RowRotation::Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
    fields("w", w);
}

void DescribeEnum(engine::EnumNames<TrackSegmentDescription::Tag>& names) {
    using enum TrackSegmentDescription::Tag;
    // The first three values are 0, 1 and 2, so they match their positions in the list. From
    // `SIDE_STEP` on the values are powers of two (4, 8, 16), so each name needs its value beside
    // it.
    names.InOrder({"NONE", "JUMPING", "ROLLING"});
    names("SIDE_STEP", SIDE_STEP);
    names("MOVING", MOVING);
    names("PLATFORMS", PLATFORMS);
    names("BOUNCY", BOUNCY);
    names("SPECIAL", SPECIAL);
}

void TrackSegmentDescription::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("zone", zone);
    fields("length", length);
    fields("minDifficulty", minDifficulty);
    fields("maxDifficulty", maxDifficulty);
    fields("segmentType", segmentType);
    fields("waitCycleLength", waitCycleLength);
    fields("tags", tags);
}

void TrackObjectDescription::Describe(engine::Fields& fields) {
    fields("prefabName", prefabName);
    fields("localPosition", localPosition);
    fields("localScale", localScale);
    fields("localRotation", localRotation);
    fields("luid", luid);
}

void SpawnerDescription::Describe(engine::Fields& fields) {
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
    fields("item", item);
    fields("luid", luid);
}

void TrackSegmentConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("generalParameters", generalParameters);
    fields("obstacleDescriptions", obstacleDescriptions);
    fields("acceptableScenerySets", acceptableScenerySets);
    fields("pickupDescriptions", pickupDescriptions);
    fields("powerupDescriptions", powerupDescriptions);
    fields("hardCurrencyDescriptions", hardCurrencyDescriptions);
    fields("coinArcDescriptions", coinArcDescriptions);
    fields("lastLuid", lastLuid);
}

void TrackTileDescription::Describe(engine::Fields& fields) {
    fields("prefabName", prefabName);
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
    fields("localScale", localScale);
}

void PropDescription::Describe(engine::Fields& fields) {
    fields("prefabName", prefabName);
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
    fields("localScale", localScale);
}

void ScenerySetConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("zone", zone);
    fields("trackTileDescriptions", trackTileDescriptions);
    fields("propDescriptions", propDescriptions);
}

bool TrackSegmentConfigData::HasScenerySet(std::string_view scenerySetName) const {
    return std::ranges::any_of(acceptableScenerySets, [&](const auto& set) { return set.First == scenerySetName; });
}

// True for a segment with no scenery sets, since there is then nothing to contradict the length.
bool TrackSegmentConfigData::AreScenerySetsOfCorrectLength() const {
    return std::ranges::all_of(acceptableScenerySets,
                               [this](const auto& set) { return set.Second == generalParameters.length; });
}

// The same shared row goes into all three tables, so an entry costs a pointer and not a copy. For
// two rows with one id, the later takes over the id lookup, while both stay in the lists by type
// and zone.
void SegmentIndex::Add(const SegmentRow& row) {
    const TrackSegmentDescription& about = row->generalParameters;
    nameToTrackSegmentConfig[row->id] = row;
    trackTypeToConfigs[about.segmentType].push_back(row);
    segmentsByZoneAndType[about.zone][about.segmentType].push_back(row);
}

void TrackSegmentConfigModel::Organize(bool forceOrganization) {
    // An empty type table stands for "not built yet", so with no rows loaded each call simply runs
    // through again.
    if (!_index.trackTypeToConfigs.empty() && !forceOrganization) return;
    _index.trackTypeToConfigs.clear();
    _index.segmentsByZoneAndType.clear();
    // The copy gives the index its own row, so a pointer handed out earlier stays valid when
    // `_configs` is refilled or has a row erased.
    for (const TrackSegmentConfigData& row : _configs) _index.Add(std::make_shared<TrackSegmentConfigData>(row));
}

void TrackSegmentConfigModel::DeleteTrackSegmentConfigById(std::string_view id) {
    // Removes the first row with that id; an unknown id changes nothing.
    const auto row = std::ranges::find(_configs, id, &TrackSegmentConfigData::id);
    if (row != _configs.end()) _configs.erase(row);
}

void ScenerySetConfigModel::Organize(bool forceOrganization) {
    if (!_nameToSceneryConfig.empty() && !forceOrganization) return;
    _nameToSceneryConfig.clear();
    // Rows are keyed by id and not by name, and a repeated id keeps the last row.
    for (const ScenerySetConfigData& row : _configs)
        _nameToSceneryConfig[row.id] = std::make_shared<ScenerySetConfigData>(row);
}

SceneryRow ScenerySetConfigModel::FindScenery(std::string_view id) const {
    const auto found = _nameToSceneryConfig.find(id);
    return found == _nameToSceneryConfig.end() ? nullptr : found->second;
}

}  // namespace glitzway::runner

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "runner/config/segment_group.h"
#include "runner/world/absolute_marker.h"
#include "util/collections/pair.h"

namespace glitzway::runner {

/// Rows spell vectors and rotations out part by part, unlike content.
struct RowVector : engine::Vec3 {
    RowVector(engine::Vec3 value = {}) : engine::Vec3(value) {}
    void Describe(engine::Fields& fields);
};

struct RowRotation : engine::Quat {
    RowRotation(const engine::Quat& value = {1, 0, 0, 0}) : engine::Quat(value) {}
    void Describe(engine::Fields& fields);
};

/// A run opens with a `START`, and a `RELIEF` follows each `SPIKE`. The last two are never asked for.
enum class TrackSegmentType { NORMAL, START, SPIKE, RELIEF, END, SPECIAL };

inline void DescribeEnum(engine::EnumNames<TrackSegmentType>& names) {
    names.InOrder({"NORMAL", "START", "SPIKE", "RELIEF", "END", "SPECIAL"});
}

/// The length of every floor tile.
inline constexpr float TRACK_TILE_LENGTH = 3;
/// Of a placed object that neither carries nor rides.
inline constexpr int kNoLuid = -1;

struct TrackSegmentDescription {
    /// Labels for designers; no rule reads them.
    enum class Tag {
        NONE = 0,
        JUMPING = 1,
        ROLLING = 2,
        SIDE_STEP = 4,
        MOVING = 8,
        PLATFORMS = 16,
        BOUNCY = 32,
        SPECIAL = 64
    };
    friend void DescribeEnum(engine::EnumNames<Tag>& names);

    void Describe(engine::Fields& fields);

    std::string name;
    TrackSegmentZone zone = TrackSegmentZone::STREET;
    /// In tiles. On the track, the scenery set decides.
    int length = 0;
    /// The run speeds at which it may be picked.
    float minDifficulty = 1;
    float maxDifficulty = 1;
    TrackSegmentType segmentType = TrackSegmentType::NORMAL;
    /// How many picks it sits out after being used.
    int waitCycleLength = 2;
    Tag tags = Tag::NONE;
};

/// An obstacle or a pickup. Obstacles keep their template's scale and rotation.
struct TrackObjectDescription {
    void Describe(engine::Fields& fields);

    std::string prefabName;
    RowVector localPosition;
    RowVector localScale = engine::Vec3(1);
    RowRotation localRotation;
    /// A pickup rides on the obstacle with the same local id.
    int luid = kNoLuid;
};

/// A place where something may appear.
struct SpawnerDescription {
    void Describe(engine::Fields& fields);

    RowVector localPosition;
    RowRotation localRotation;
    /// On a power-up marker, an item that is always there.
    AbsoluteMarker::SpawnItem item = AbsoluteMarker::SpawnItem::None;
    int luid = kNoLuid;
};

/// A stretch of track. Positions count from the middle of its near end.
struct TrackSegmentConfigData : data::ConfigRow<TrackSegmentConfigData, data::RowFormat::Blob> {
    static constexpr std::string_view GetTableName() { return "track_segment_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "TrackSegmentConfigData: id:" + id; }

    bool HasScenerySet(std::string_view scenerySetName) const;
    bool AreScenerySetsOfCorrectLength() const;

    std::string id;
    TrackSegmentDescription generalParameters;
    std::vector<TrackObjectDescription> obstacleDescriptions;
    /// Each set's id, and its length in tiles.
    std::vector<util::Pair<std::string, int>> acceptableScenerySets;
    std::vector<TrackObjectDescription> pickupDescriptions;
    std::vector<SpawnerDescription> powerupDescriptions;
    std::vector<SpawnerDescription> hardCurrencyDescriptions;
    std::vector<SpawnerDescription> coinArcDescriptions;
    int lastLuid = kNoLuid;
};

/// Only the position is applied.
struct TrackTileDescription {
    void Describe(engine::Fields& fields);

    std::string prefabName;
    RowVector localPosition;
    RowVector localRotation;
    RowVector localScale = engine::Vec3(1);
};

/// The scale is not applied.
struct PropDescription {
    void Describe(engine::Fields& fields);

    std::string prefabName;
    RowVector localPosition;
    RowRotation localRotation;
    RowVector localScale = engine::Vec3(1);
};

/// The floor and the props that dress a segment.
struct ScenerySetConfigData : data::ConfigRow<ScenerySetConfigData, data::RowFormat::Blob> {
    static constexpr std::string_view GetTableName() { return "scenery_set_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "ScenerySetConfigData: id:" + id; }

    std::string id;
    std::string name;
    TrackSegmentZone zone = TrackSegmentZone::STREET;
    std::vector<TrackTileDescription> trackTileDescriptions;
    std::vector<PropDescription> propDescriptions;
};

/// The indexes share their rows with the track, so that neither minds a reload of the table.
using SegmentRow = std::shared_ptr<const TrackSegmentConfigData>;
using SceneryRow = std::shared_ptr<const ScenerySetConfigData>;
using SegmentsByType = std::map<TrackSegmentType, std::vector<SegmentRow>>;
using SegmentsByZone = std::map<TrackSegmentZone, SegmentsByType>;

/// Segments by type, zone and id. Every list is in the order of adding.
struct SegmentIndex {
    void Add(const SegmentRow& row);

    SegmentsByType trackTypeToConfigs;
    SegmentsByZone segmentsByZoneAndType;
    std::map<std::string, SegmentRow, std::less<>> nameToTrackSegmentConfig;
};

class TrackSegmentConfigModel : public data::ConfigModel<TrackSegmentConfigData> {
public:
    /// Builds the index, unless there is one already.
    void Organize(bool forceOrganization);
    const SegmentIndex& index() const { return _index; }

    const std::vector<TrackSegmentConfigData>& GetAllTrackSegmentConfigs() const { return _configs; }
    std::optional<TrackSegmentConfigData> GetTrackSegmentConfigById(std::string_view id) const {
        return data::CopyOf(FindRow(id));
    }
    /// From memory only, and not from the index.
    void DeleteTrackSegmentConfigById(std::string_view id);

private:
    SegmentIndex _index;
};

class ScenerySetConfigModel : public data::ConfigModel<ScenerySetConfigData> {
public:
    /// Builds the index, unless there is one already.
    void Organize(bool forceOrganization);
    /// From the index; null for an unknown id.
    SceneryRow FindScenery(std::string_view id) const;

    const std::vector<ScenerySetConfigData>& GetAllTrackSegmentConfigs() const { return _configs; }
    std::optional<ScenerySetConfigData> GetTrackSegmentConfigById(std::string_view id) const {
        return data::CopyOf(FindRow(id));
    }

private:
    std::map<std::string, SceneryRow, std::less<>> _nameToSceneryConfig;
};

}  // namespace glitzway::runner

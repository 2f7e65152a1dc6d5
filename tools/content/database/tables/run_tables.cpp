#include <algorithm>

#include "content/database/tables/all_tables.h"
#include "data/catalog/item_group_config_model.h"
#include "engine/base/text.h"
#include "runner/config/level_config_model.h"
#include "runner/config/map_config_model.h"
#include "runner/config/tuning_config_models.h"
#include "runner/powerups/powerup_kinds.h"
#include "runner/track/track_config.h"

namespace glitzway::content {
namespace {

using namespace runner;

/// Whether the zone's segments of a type, taken together, may be picked at every speed from `low` to `high`.
bool CoversSpeeds(const std::vector<TrackSegmentConfigData>& segments, TrackSegmentZone zone, TrackSegmentType type,
                  float low, float high) {
    std::vector<std::pair<float, float>> windows;
    for (const TrackSegmentConfigData& segment : segments) {
        const TrackSegmentDescription& about = segment.generalParameters;
        if (about.zone == zone && about.segmentType == type)
            windows.emplace_back(about.minDifficulty, about.maxDifficulty);
    }
    std::ranges::sort(windows);
    float reached = low;
    for (const auto& [from, to] : windows) {
        if (from > reached) break;
        reached = std::max(reached, to);
    }
    return !windows.empty() && windows.front().first <= low && reached >= high;
}

/// A run builds its track from starts and normal segments of its zones, at every speed that it reaches.
void CheckZones(const LevelConfigData& level, RowCheck& check) {
    const auto segments = check.rows<TrackSegmentConfigData>();
    std::vector<TrackSegmentZone> zones = level.availableZones;
    zones.push_back(level.startingZone);
    for (const TrackSegmentZone zone : zones) {
        for (const TrackSegmentType type : {TrackSegmentType::START, TrackSegmentType::NORMAL}) {
            check.That(CoversSpeeds(segments, zone, type, level.speedRange.min, level.speedRange.max),
                       fmt::format("the {} zone has no {} segment for some speed from {} to {}", engine::EnumName(zone),
                                   engine::EnumName(type), level.speedRange.min, level.speedRange.max));
        }
    }
}

/// The map place of a level, or its number when the map does not list it.
int PlaceOf(const LevelConfigData& level, const RowCheck& check) {
    for (const MapConfigData& map : check.rows<MapConfigData>()) {
        for (const MapConfigData::LevelName& name : map.levelStringNames)
            if (name.Second == level.id) return name.First;
    }
    return engine::ParseInt(level.id).value_or(0);
}

/// A chain's power-up reaches a player only once the level that its "requirement" names has a star: before that the
/// level neither asks for it nor places it, since an unowned power-up lasts no time at all.
void CheckUnlocks(const LevelConfigData& level, RowCheck& check) {
    const int place = PlaceOf(level, check);
    for (const data::ItemGroupConfigData& group : check.rows<data::ItemGroupConfigData>()) {
        if (group.type != data::ItemGroupConfigType::Upgrades) continue;
        const PowerupKind* upgrade = KindOfCategory(group.category);
        const auto requirement = std::ranges::find(group.properties, "requirement", &data::GenericPropertyData::id);
        if (!upgrade || requirement == group.properties.end()) continue;
        const int unlockedBy = engine::ParseInt(requirement->value).value_or(0);
        if (place > unlockedBy) continue;
        const bool placed =
            level.powerupChances.empty() || std::ranges::any_of(level.powerupChances, [&](const WeightedItem& chance) {
                return chance.name == upgrade->pickup && chance.weight > 0;
            });
        const std::string unlocked = fmt::format("only after map level {}, which unlocks it", unlockedBy);
        check.That(!placed, fmt::format("the track may place {} {}", upgrade->pickup, unlocked));
        check.That(level.objective.powerupType != upgrade->type,
                   fmt::format("the objective may name the {} {}", engine::EnumName(upgrade->type), unlocked));
    }
}

/// A level places power-ups alone among them.
void CheckPowerupChances(const LevelConfigData& level, RowCheck& check) {
    for (const WeightedItem& chance : level.powerupChances) {
        check.That(KindOfPickup(chance.name) != nullptr, fmt::format("{} is no power-up's pickup", chance.name));
    }
}

void CheckLevel(const LevelConfigData& level, RowCheck& check) {
    check.That(engine::ParseInt(level.id).value_or(0) > 0, "a level's id is its number");
    check.That(level.speedRange.min > 0 && level.speedRange.min <= level.speedRange.max,
               "the speed must rise from above 0");
    const ObjectiveDescription& objective = level.objective;
    check.That(objective.oneStarAmount > 0 && objective.oneStarAmount < objective.twoStarAmount &&
                   objective.twoStarAmount < objective.threeStarAmount,
               "each star must ask for more than the one before");
    for (const SegmentGroup& group : level.segmentGroups) check.Ids("track_segment_config", group.segmentNames);
    CheckZones(level, check);
    CheckUnlocks(level, check);
    CheckPowerupChances(level, check);
}

/// Each power-up has its pickup's template, which the track places, and the shop sells a chain for each that has one.
void CheckPowerups(const GameConfigData&, RowCheck& check) {
    const std::vector<data::ItemGroupConfigData> groups = check.rows<data::ItemGroupConfigData>();
    for (const PowerupKind& kind : kPowerupKinds) {
        const std::string pickup = fmt::format("Pickups/{}", kind.pickup);
        check.That(check.HasTemplate(pickup),
                   fmt::format("the {}'s pickup has no template {}", engine::EnumName(kind.type), pickup));
        if (kind.category.empty()) continue;
        const bool sold = std::ranges::any_of(groups, [&](const data::ItemGroupConfigData& group) {
            return group.type == data::ItemGroupConfigType::Upgrades && group.category == kind.category;
        });
        check.That(sold, fmt::format("the {} needs an upgrade chain of category {}", engine::EnumName(kind.type),
                                     kind.category));
    }
}

void CheckMap(const MapConfigData& map, RowCheck& check) {
    check.That(map.gateAfterEveryXLevels > 0 && map.fameLevels.size() >= 2, "the map needs gates and fame levels");
    check.That(std::ranges::is_sorted(map.starsRequiredToUnlockEachGate), "a gate may not ask for fewer stars");
    // The first threshold is never read: fame levels count from 1.
    check.That(map.fameLevels.size() < 2 ||
                   std::all_of(map.fameLevels.begin() + 1, map.fameLevels.end(), [](int points) { return points > 0; }),
               "each fame level needs points to leave it");
    for (int place = 1; const MapConfigData::LevelName& level : map.levelStringNames) {
        check.That(level.First == place++, "the places on the map count from 1");
        check.Id(LevelConfigData::GetTableName(), level.Second);
    }
}

}  // namespace

void AddRunTables(Tables& tables) {
    tables.Add<LevelConfigData>(CheckLevel);
    tables.Add<MapConfigData>(CheckMap);
    tables.Add<CoreGameConfigData>();
    tables.Add<GameConfigData>(CheckPowerups);
    tables.Add<PlayerControllerConfigData>();
}

}  // namespace glitzway::content

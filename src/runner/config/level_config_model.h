#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/progress/game_levels.h"
#include "runner/config/segment_group.h"
#include "runner/objective/objective_description.h"

namespace glitzway::runner {

/// A power-up's template, and its chance among the others.
struct WeightedItem {
    std::string name;
    float weight = 100;

    void Describe(engine::Fields& fields);
};

/// One level. Its id is its number, and "1" is the tutorial. Times are in seconds, and a range is drawn from afresh
/// each time.
struct LevelConfigData : data::ConfigRow<LevelConfigData, data::RowFormat::Blob> {
    static constexpr std::string_view GetTableName() { return "level_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "LevelConfigData: id:" + id; }
    /// A row that reads but gives a run that cannot end is refused: one whose runner would stand still, or whose
    /// objective counts nothing or a power-up that it does not name. The keys' defaults give all three, so a row that
    /// lacks those keys is one of these.
    void CheckUsable() const;

    std::string id;
    std::string displayName;

    /// From the speed at the start to the highest.
    util::Range speedRange;
    float speedUpStep = 0;
    float acceleration = 0;
    /// Until the first speed-up, and how much longer each later one takes to come.
    float speedUpCooldown = 0;
    float cooldownAddition = 5;

    TrackSegmentZone startingZone = TrackSegmentZone::STREET;
    std::vector<TrackSegmentZone> availableZones;
    util::Range zoneChangeRange;
    util::Range initialSpikeCooldownRange;
    util::Range spikeCooldownRange;

    float initialPowerupCooldown = 0;
    util::Range powerupCooldownRange;
    std::vector<WeightedItem> powerupChances;
    float initialHardCurrencyCooldown = 0;
    util::Range hardCurrencyCooldownRange;
    float hardCurrencySpawnChance = 0;
    float initialTouristCooldown = 0;
    util::Range touristCooldownRange{0, 1};

    ObjectiveDescription objective;
    std::vector<SegmentGroup> segmentGroups;
    /// The first shows at the start of the run, and the others at tip triggers.
    std::vector<std::string> tips;

    /// Part of the stored row, and of no effect.
    int trackSegmentTags = 0;
    bool speedUp = false;
    float touristSpawnChance = 1;
};

class LevelConfigModel : public data::ConfigModel<LevelConfigData>, public data::IGameLevels {
public:
    std::vector<std::string> GetLevelIds() const override {
        std::vector<std::string> ids;
        for (const LevelConfigData& level : _configs) ids.push_back(level.id);
        return ids;
    }
    std::optional<LevelConfigData> GetLevelConfigById(std::string_view id) const { return data::CopyOf(FindRow(id)); }
    std::optional<LevelConfigData> GetLevelConfigByDisplayName(std::string_view displayName) const {
        return data::CopyOf(data::FindBy(_configs, &LevelConfigData::displayName, displayName));
    }
    int GetNumberOfLevels() const { return static_cast<int>(_configs.size()); }
};

}  // namespace glitzway::runner

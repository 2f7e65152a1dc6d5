#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/single_row_config_model.h"

namespace glitzway::runner {

/// The order of the levels, the gates between them, and the ladder of fame.
struct MapConfigData : data::ConfigRow<MapConfigData, data::RowFormat::Blob> {
    /// A place on the map, from 1, and the id of the level there.
    struct LevelName {
        int First = 0;
        std::string Second;

        void Describe(engine::Fields& fields);
    };

    static constexpr std::string_view GetTableName() { return "map_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    int gateAfterEveryXLevels = 0;
    /// By the gate's number, from 1.
    std::vector<int> starsRequiredToUnlockEachGate;
    std::vector<LevelName> levelStringNames;
    /// The points that it takes to leave each fame level, from 1. Its length is the highest level.
    std::vector<int> fameLevels;
};

/// The getters answer the first row's own fields; a reload replaces them, so copy what you keep.
class MapConfigModel : public data::SingleRowConfigModel<MapConfigData> {
public:
    int gateAfterEveryXLevels() const { return row().gateAfterEveryXLevels; }
    const std::vector<int>& starsRequiredToUnlockEachGate() const { return row().starsRequiredToUnlockEachGate; }
    const std::vector<MapConfigData::LevelName>& levelStringNames() const { return row().levelStringNames; }
    const std::vector<int>& fameLevels() const { return row().fameLevels; }

    /// The level at that place on the map: the first that names it, or none.
    std::optional<std::string> GetLevelName(int levelIndex) const;
};

}  // namespace glitzway::runner

/*
 * Names the stored fields of the map's row and of its level entries, and looks up which level
 * stands at a place on the map.
 */
#include "runner/config/map_config_model.h"

namespace glitzway::runner {

void MapConfigData::LevelName::Describe(engine::Fields& fields) {
    fields("First", First);
    fields("Second", Second);
}

void MapConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("gateAfterEveryXLevels", gateAfterEveryXLevels);
    fields("starsRequiredToUnlockEachGate", starsRequiredToUnlockEachGate);
    fields("levelStringNames", levelStringNames);
    fields("fameLevels", fameLevels);
}

std::string MapConfigData::ToLogString() const {
    return fmt::format("[MapConfigData: id={}, gatesAfterEveryXLevels={}, starsRequired=array, levelStringNames=array]",
                       id, gateAfterEveryXLevels);
}

std::optional<std::string> MapConfigModel::GetLevelName(int levelIndex) const {
    // The match is on the stored number, not on the position in the list: with entries for 1 and 3
    // only, 2 gives none.
    for (const auto& [index, levelId] : row().levelStringNames) {
        if (index == levelIndex) return levelId;
    }
    return std::nullopt;
}

}  // namespace glitzway::runner

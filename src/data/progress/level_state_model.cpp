#include "data/progress/level_state_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void LevelStateData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("score", score);
    fields("xpGained", xpGained);
    fields("status", status);
    fields("itemsInUse", itemsInUse);
    fields("progress", progress);
    fields("currenciesEarned", currenciesEarned);
    fields("properties", properties);
}

std::string LevelStateData::ToLogString() const {
    return fmt::format(
        "[LevelSharedData: LevelConfigId={}, Score={}, XpGained={}, Status={}, ItemsInUse={}, Progress={}, "
        "CurrenciesEarned={}, Properties={}]",
        id, score, xpGained, status, ArrayString(itemsInUse), ArrayString(progress), ArrayString(currenciesEarned),
        ArrayString(properties));
}

LevelStateData LevelStateModel::GetLevel(std::string_view levelConfigId) const {
    const LevelStateData* level = FindRow(levelConfigId);
    return level ? *level : LevelStateData{.id = std::string(levelConfigId)};
}

GameElementData LevelStateModel::GetLevelProgress(std::string_view levelConfigId, const Key& key) const {
    const LevelStateData* level = FindRow(levelConfigId);
    const GameElementData* counter = level ? FindBy(level->progress, &GameElementData::key, key.name) : nullptr;
    return counter ? *counter : GameElementData::CreateState(key, 0);
}

}  // namespace glitzway::data

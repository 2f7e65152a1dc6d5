/*
 * Describes, checks and repairs the saved result of each level. `CheckUsable` and the check from
 * `RefuseWhole` throw for rows that cannot stand, and `ProveFromTheRest` rebuilds a row from its
 * usable fields, the other rows and the highest level in the progress model. Reads hand out
 * copies, so a changed level counts only once it goes through `SetLevel`.
 */
#include "data/progress/level_state_model.h"

#include "engine/base/text.h"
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

// A row without a stars counter passes; with one, 0 to 3 pass, while -1 or 4 throws.
void LevelStateData::CheckUsable() const {
    for (const GameElementData& counter : progress) {
        if (counter.key == kStarsKey && (counter.value < 0 || counter.value > kAllStars))
            throw engine::JsonError(fmt::format("level \"{}\" has {} stars", id, counter.value));
    }
}

int LevelStateData::stars() const {
    return FieldOf(FindBy(progress, &GameElementData::key, kStarsKey), &GameElementData::value);
}

// The lambda holds its own copy of the levels, so the check may outlive the argument.
RecordCheck<LevelStateData> RefuseLevelsNotIn(const GameLevels& levels) {
    return [levels](const LevelStateData& level) {
        if (!levels.Has(level.id)) throw engine::JsonError(fmt::format("the game has no level \"{}\"", level.id));
    };
}

void LevelStateModel::Inject(engine::Injector& inject) {
    SharedStateModel::Inject(inject);
    inject(_progressStateModel);
    inject.Optional(_gameLevels);
}

RecordCheck<LevelStateData> LevelStateModel::RefuseWhole() const {
    return RefuseLevelsNotIn(GameLevels(_gameLevels));
}

// With nothing usable for level "5" and a highest level of 7, the result is a won row with one
// star. With a highest level of 3 and no higher level won, the answer is none.
std::optional<LevelStateData> LevelStateModel::ProveFromTheRest(std::string_view id,
                                                                std::optional<LevelStateData> usable) const {
    const std::optional<int> level = engine::ParseInt(id);
    if (!GameLevels(_gameLevels).Has(id)) return std::nullopt;
    // An id that is not a number has no place in the order of levels, so nothing more can be
    // proven about it.
    if (!level) return usable;
    // Other rows whose id is not a number count as level 0 here.
    const bool higherWon = std::ranges::any_of(_sharedStateItems, [&](const LevelStateData& other) {
        return other.won() && engine::ParseInt(other.id).value_or(0) > *level;
    });
    const bool won = (usable && usable->won()) || higherWon || *level <= _progressStateModel->GetMaxLevel();
    if (!won) return usable;
    LevelStateData proven = usable.value_or(LevelStateData{.id = std::string(id)});
    proven.status = MatchStatus::Won;
    // Only a missing star is filled in: a usable row with 3 stars keeps them.
    if (proven.stars() < 1)
        GameElementListExtensions::Set(proven.progress, GameElementData::CreateState(LevelStateData::kStarsKey, 1));
    return proven;
}

LevelStateData LevelStateModel::GetLevel(std::string_view levelConfigId) const {
    const LevelStateData* level = FindRow(levelConfigId);
    return level ? *level : LevelStateData{.id = std::string(levelConfigId)};
}

// A level never played and a played level without this counter both give a counter of 0 under the
// asked key.
GameElementData LevelStateModel::GetLevelProgress(std::string_view levelConfigId, const Key& key) const {
    const LevelStateData* level = FindRow(levelConfigId);
    const GameElementData* counter = level ? FindBy(level->progress, &GameElementData::key, key.name) : nullptr;
    return counter ? *counter : GameElementData::CreateState(key, 0);
}

}  // namespace glitzway::data

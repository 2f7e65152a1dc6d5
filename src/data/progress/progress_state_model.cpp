/*
 * Keeps the player's highest level, xp, top score, rank and named counters, and announces rises in
 * level, score and rank. Changes go to `_data` and are then saved. After damage, the record is
 * checked against and rebuilt from the level rows, which are read straight from the database. The
 * level model in turn uses `GetMaxLevel` to prove its own rows.
 */
#include "data/progress/progress_state_model.h"

#include "data/models/announce.h"
#include "data/progress/level_state_model.h"
#include "data/progress/rank_config_model.h"
#include "engine/base/text.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

// The order must match that of the enumerators, since `ValueNamed` picks the field by the parsed
// value.
void DescribeEnum(engine::EnumNames<ProgressType>& names) {
    names.InOrder({"maxLevel", "rank", "xp", "topScore"});
}

void ProgressStateData::Describe(engine::Fields& fields) {
    fields("maxLevel", maxLevel);
    fields("xp", xp);
    fields("topScore", topScore);
    fields("rankIndex", rankIndex);
    fields("progress", progress);
}

std::string ProgressStateData::ToLogString() const {
    return fmt::format("ProgressStateData: Progress:{}, maxLevel:{}, rank:{}, xp:{}, topScore:{}",
                       ArrayString(progress), maxLevel, rankIndex, xp, topScore);
}

void ProgressStateData::CheckUsable() const {
    if (maxLevel < 0) throw engine::JsonError(fmt::format("the highest level is {}", maxLevel));
}

void ProgressStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_rankConfigModel, _rankUpSignal, _topScoreSignal, _firstWinInLevelSignal, _socialProgressUpdatedSignal);
    inject.Optional(_gameLevels);
}

bool ProgressStateModel::ReportLevel(int level) {
    // The comparison needs the stored highest level: against a blank record's 0, any level above 0
    // would pass for a first win.
    EnsureLoaded();
    if (_data.maxLevel >= level) return false;
    _data.maxLevel = level;
    // The new level is already in `_data`, so a listener that asks the model for it gets the
    // raised value.
    Announce(*_firstWinInLevelSignal, level);
    return Save();
}

// True means that the score rose, whatever `Save` answered. An equal score is no new top score:
// 500 after 500 gives false and no signal.
bool ProgressStateModel::ReportScore(int score, bool notifyOnTopScore) {
    EnsureLoaded();
    if (_data.topScore >= score) return false;
    _data.topScore = score;
    Save();
    if (notifyOnTopScore) Announce(*_topScoreSignal, score);
    return true;
}

bool ProgressStateModel::UpdateRank() {
    const std::optional<RankConfigData> rank = _rankConfigModel->GetRankForXp(_data.xp);
    // Without a rank for this xp, or with one no higher than the present, nothing is announced or
    // saved.
    if (!rank || _data.rankIndex >= rank->index) return false;
    _data.rankIndex = rank->index;
    Announce(*_rankUpSignal, rank->index);
    return Save();
}

// The xp must change first, because `UpdateRank` looks the rank up by it. The sum stops at the
// limit of int instead of overflowing.
bool ProgressStateModel::IncreaseXp(int deltaXp) {
    _data.xp = SaturatingSum(_data.xp, deltaXp);
    UpdateRank();
    // `UpdateRank` saves only when the rank rises, so the xp needs its own save.
    return Save();
}

bool ProgressStateModel::ResetMaxLevel() {
    _data.maxLevel = 0;
    return Save();
}

bool ProgressStateModel::ResetXp() {
    _data.xp = 0;
    return Save();
}

bool ProgressStateModel::ResetTopScore() {
    _data.topScore = 0;
    return Save();
}

// The rank returns to the one configured for 0 xp, whose index need not be 0, and stays as it is
// if there is none. The xp is untouched, so a later `UpdateRank` can raise the rank again unless
// `ResetXp` is called too.
bool ProgressStateModel::ResetRank() {
    if (std::optional<RankConfigData> rank = _rankConfigModel->GetRankForXp(0)) _data.rankIndex = rank->index;
    return Save();
}

std::optional<GameElementData> ProgressStateModel::GetProgress(const Key& key) const {
    return CopyOf(FindBy(_data.progress, &GameElementData::key, key.name));
}

// A missing counter reads as the value of a blank element; `GetProgress` tells the two apart.
int ProgressStateModel::GetProgressValue(const Key& key) const {
    return GetProgress(key).value_or(GameElementData()).value;
}

bool ProgressStateModel::IncreaseProgress(const GameElementData& progress) {
    GameElementListExtensions::Increase(_data.progress, progress);
    return Save();
}

bool ProgressStateModel::IncreaseProgress(const Key& key, int value) {
    return IncreaseProgress(GameElementData::CreateState(key, value));
}

void ProgressStateModel::SetProgress(const Key& key, int value, GameElementType type) {
    const GameElementData* counter = FindCounter(key.name);
    // The other overload replaces the whole element, type included, so an existing counter's type
    // has to be handed on here.
    SetProgress({counter ? counter->type : type, key.name, value});
}

void ProgressStateModel::SetProgress(const GameElementData& data) {
    if (GameElementData* counter = FindCounter(data.key)) {
        *counter = data;
    } else {
        _data.progress.push_back(data);
    }
    Save();
}

// The counter is replaced by a newly created state element, so its earlier type is not kept.
bool ProgressStateModel::ResetProgress(const Key& key, int value) {
    GameElementData* counter = FindCounter(key.name);
    if (!counter) return false;
    *counter = GameElementData::CreateState(key, value);
    return Save();
}

// A name without a value fails even a restriction of 0, since an empty optional compares below
// every number. With a top score of 1200, a restriction of "topScore" to 1000 holds and one to
// 1500 does not.
bool ProgressStateModel::VerifyRestriction(const GameElementData& restriction) const {
    return restriction.type == GameElementType::State && ValueNamed(restriction.key) >= restriction.value;
}

void ProgressStateModel::PerformAfterSync() {
    _socialProgressUpdatedSignal->Dispatch();
}

// With readable rows for levels 1 to 3 and an unreadable one for level 4, a highest level of 4
// passes and 5 throws. With no rows at all, only 0 passes.
void ProgressStateModel::CheckAgainstTheRest(const ProgressStateData& progress) const {
    // A level is played, and its row written, before it is won; a row that cannot be read still shows that it was
    // played, unless it is for a level that the game does not have, so no highest level passes the game's last.
    // Levels that cannot be read now prove nothing.
    const GameLevels game(_gameLevels);
    std::vector<std::string> setAside;
    const std::optional<std::vector<LevelStateData>> levels =
        database().LoadSharedState<LevelStateData>(&setAside, RefuseLevelsNotIn(game));
    if (!levels) return;
    int highestPlayed = 0;
    for (const LevelStateData& level : *levels) highestPlayed = std::max(highestPlayed, LevelNumber(level.id));
    // The ids set aside have not passed the check for levels that the game has, so they are tested
    // here.
    for (const std::string& id : setAside)
        if (game.Has(id)) highestPlayed = std::max(highestPlayed, LevelNumber(id));
    if (progress.maxLevel > highestPlayed)
        throw engine::JsonError(
            fmt::format("the highest level is {}, and no level above {} is played", progress.maxLevel, highestPlayed));
}

// Values are only ever raised, and xp and rank are left alone. If the rows cannot be loaded, the
// record stays unchanged.
void ProgressStateModel::ProveFromTheRest(ProgressStateData& progress) const {
    // As they are on the disk: the level model may not have loaded them yet. Every run adds its counters to the
    // totals, and a level keeps those of one run, so the totals hold at least the sums of the levels' counters.
    const std::optional<std::vector<LevelStateData>> levels =
        database().LoadSharedState<LevelStateData>(nullptr, RefuseLevelsNotIn(GameLevels(_gameLevels)));
    GameElements sums;
    for (const LevelStateData& level : levels.value_or(std::vector<LevelStateData>())) {
        // The highest level needs a win, while the top score below counts lost runs too.
        if (level.won()) progress.maxLevel = std::max(progress.maxLevel, LevelNumber(level.id));
        progress.topScore = std::max(progress.topScore, level.score);
        for (const GameElementData& counter : level.progress) {
            // Counters of 3 and 4 under one key in two levels make a sum of 7. The first one met
            // is copied whole and so gives the sum its type.
            if (GameElementData* sum = FindBy(sums, &GameElementData::key, counter.key)) {
                sum->value = SaturatingSum(sum->value, counter.value);
            } else {
                sums.push_back(counter);
            }
        }
    }
    // The sum is a lower bound: against a sum of 7, a total of 5 becomes 7 and a total of 9 stays.
    // A missing total takes over the sum as it is.
    for (const GameElementData& sum : sums) {
        if (GameElementData* total = FindBy(progress.progress, &GameElementData::key, sum.key)) {
            total->value = std::max(total->value, sum.value);
        } else {
            progress.progress.push_back(sum);
        }
    }
}

// An id such as "12" gives 12; one that is no number gives 0, which raises no highest level that
// is 0 or more.
int ProgressStateModel::LevelNumber(std::string_view levelId) {
    return engine::ParseInt(levelId).value_or(0);
}

GameElementData* ProgressStateModel::FindCounter(std::string_view key) {
    return FindBy(_data.progress, &GameElementData::key, key);
}

// The fixed names come first, so a counter that is itself called "xp" is not reached through here.
std::optional<int> ProgressStateModel::ValueNamed(const std::string& key) const {
    if (std::optional<ProgressType> fixed = engine::ParseEnum<ProgressType>(key)) {
        switch (*fixed) {
            case ProgressType::maxLevel: return _data.maxLevel;
            case ProgressType::rank: return _data.rankIndex;
            case ProgressType::xp: return _data.xp;
            case ProgressType::topScore: return _data.topScore;
        }
    }
    const std::optional<GameElementData> counter = GetProgress(key);
    return counter ? std::optional(counter->value) : std::nullopt;
}

}  // namespace glitzway::data

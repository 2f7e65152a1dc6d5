/*
 * Applies the rules of the player's progress to _data: fame points and levels, the score
 * multiplier, gates, stars and unlocked items. Fame levels and newly unlocked gates both raise the
 * multiplier through IncreaseBaseMultiplier. The thresholds come from the map configuration, and
 * the stars of a level from the level state model.
 */
#include "runner/progress/player_state_model.h"

#include "runner/objective/objective.h"

namespace glitzway::runner {

namespace {

constexpr float kDefaultMultiplierIncrement = 0.5f;
constexpr int kLastCountedLevel = 49;

}  // namespace

void PlayerStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_levelStateModel, _mapConfigModel, _generalParams);
}

// Adds the configured increment, or 0.5 by default, so a multiplier of 1 becomes 1.5.
float PlayerStateModel::IncreaseBaseMultiplier() {
    Store(_data.baseMultiplier,
          _data.baseMultiplier + _generalParams->GetFloat("BaseMultiplierIncrement", kDefaultMultiplierIncrement));
    return _data.baseMultiplier;
}

// Sets the remainder in either case; it is negative while points are still lacking for the next
// level.
bool PlayerStateModel::CheckFamePoints(int currentFamePoints, int& remainder) const {
    remainder = currentFamePoints - Threshold(_data.fameLevel);
    return remainder >= 0;
}

// Leaves the points at 0; IncreaseFamePoints then puts in what was left over.
int PlayerStateModel::FameLevelUp() {
    ++_data.fameLevel;
    _data.famePoints = 0;
    IncreaseBaseMultiplier();
    return _data.fameLevel;
}

int PlayerStateModel::IncreaseFamePoints(int collectedFamePoints) {
    EnsureLoaded();
    _data.prevFamePoints = _data.famePoints;
    if (shouldLevelUp()) _data.famePoints = data::SaturatingSum(_data.famePoints, collectedFamePoints);
    int remainder = 0;
    // One gain can cross several levels. With thresholds of 100, 200 and 300, a player at level 1
    // with 340 points goes to level 2 with 240 and to level 3 with 40, where the loop stops.
    while (shouldLevelUp() && CheckFamePoints(_data.famePoints, remainder)) {
        FameLevelUp();
        _data.famePoints = remainder;
    }
    Save();
    return remainder;
}

// Reports each level gained since the last call: told 2 and now at 4, it gives 3 and 4. It then
// moves prevFameLevel up, so the next call gives nothing until another level is gained.
std::vector<int> PlayerStateModel::CheckIfLeveledUp() {
    std::vector<int> gained;
    for (int level = _data.prevFameLevel; level < _data.fameLevel; ++level) gained.push_back(level + 1);
    if (!gained.empty()) Store(_data.prevFameLevel, _data.fameLevel);
    return gained;
}

void PlayerStateModel::unlockGate(int index) {
    // Without this check a repeated unlock would raise the multiplier again.
    if (isGateAlreadyUnlocked(index)) return;
    _data.lastUnlockedGateIndex = index;
    IncreaseBaseMultiplier();
}

// Gives -1 when the gate has no record, which differs from a record with 0 stars.
int PlayerStateModel::starsForGateAnimation(int gateIndex) const {
    auto done = std::ranges::find(_data.gateAnimationsDone, gateIndex, &IntPair::First);
    return done == _data.gateAnimationsDone.end() ? -1 : done->Second;
}

void PlayerStateModel::setGateAnimationDone(int gateIndex, int stars) {
    auto done = std::ranges::find(_data.gateAnimationsDone, gateIndex, &IntPair::First);
    IntPair& record =
        done != _data.gateAnimationsDone.end() ? *done : _data.gateAnimationsDone.emplace_back(gateIndex, stars);
    // The count never goes down: with 2 recorded, a call with 1 leaves 2.
    Store(record.Second, std::max(record.Second, stars));
}

int PlayerStateModel::GetLevelStars(std::string_view levelID) const {
    return _levelStateModel->GetLevelProgress(levelID, Objective::ProgressType::OBJECTIVE_STARS).value;
}

// Counts the finished levels, those with at least one star, rather than finding the last one:
// stars on levels 1, 2 and 4 give 3. Numbers without a level name add nothing.
int PlayerStateModel::IndexOfLastLevelFinish() const {
    int finished = 0;
    for (int number = 1; number <= kLastCountedLevel; ++number) {
        std::optional<std::string> levelId = _mapConfigModel->GetLevelName(number);
        finished += levelId && GetLevelStars(*levelId) > 0;
    }
    return finished;
}

// Asking also records the purchase: the first call returns false, and later ones true.
bool PlayerStateModel::BoughtFirstMysteryBox() {
    if (_data.boughtFirstMysteryBox) return true;
    Store(_data.boughtFirstMysteryBox, true);
    return false;
}

std::optional<data::ItemData> PlayerStateModel::GetUnlockedItemByConfigID(std::string_view itemConfigId) const {
    return data::CopyOf(data::FindBy(_data.unlockedItemsList, &data::ItemData::itemConfigId, itemConfigId));
}

void PlayerStateModel::AddItemToUnlockedList(std::string itemConfigId, std::string category) {
    _data.unlockedItemsList.push_back(
        {.itemConfigId = std::move(itemConfigId), .quantity = 1, .category = std::move(category)});
    Save();
}

void PlayerStateModel::Append(std::vector<int>& list, int value) {
    list.push_back(value);
    Save();
}

// Entry 0 of the list is never used, and levels past the end take the last entry. With {0, 100,
// 200}, level 1 gives 100 and level 5 gives 200; a list shorter than two gives 0.
int PlayerStateModel::Threshold(int fameLevel) const {
    const std::vector<int>& thresholds = _mapConfigModel->row().fameLevels;
    return thresholds.size() < 2 ? 0 : thresholds[std::clamp<std::ptrdiff_t>(fameLevel, 1, std::ssize(thresholds) - 1)];
}

// The share of the threshold reached, such as 50 of 200 for 0.25; a threshold of 0 gives 0 instead
// of a division by zero.
float PlayerStateModel::Fill(int points, int fameLevel) const {
    int threshold = Threshold(fameLevel);
    return threshold == 0 ? 0 : static_cast<float>(points) / static_cast<float>(threshold);
}

}  // namespace glitzway::runner

/*
 * Carries a match from start to end. Starting builds a new record and seeds the random stream, and
 * the setters then gather score, XP, counters and currency in the local player's entry. EndMatch
 * takes a copy of that entry and passes it on to the level report, the player's progress and the
 * stored level result, in that order. The setters change memory only, and the record is saved at
 * the end of the match.
 */
#include "data/match/match_state_model.h"

#include <limits>

#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/i_level_reporter.h"
#include "data/models/announce.h"
#include "data/models/i_model_sync.h"
#include "data/profile/social_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/base/text.h"

namespace glitzway::data {
namespace {

// Whole numbers up to 2 to this power fit a float exactly, which GetRandValue relies on.
constexpr int kFloatDigits = std::numeric_limits<float>::digits;

// A player without a profile is skipped before the ids are compared, so it matches no id at all.
auto* FindPlayer(auto& match, const std::optional<std::string>& profileId) {
    auto hasProfile = [&](const PlayerMatchData& player) {
        return player.playerProfile && player.playerProfile->playerId == profileId;
    };
    return FindBy(match.playersMatchData, hasProfile, true);
}

int ProgressValue(const PlayerMatchData& player, const Key& key) {
    return FieldOf(FindBy(player.progress, &GameElementData::key, key.name), &GameElementData::value);
}

}  // namespace

void MatchStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_matchStartSignal, _matchEndSignal, _matchScoreUpdateSignal, _progressStateModel, _currencyStateModel,
           _inventoryStateModel, _socialStateModel, _levelStateModel);
    // Either service may be absent, so each use tests for it first.
    inject.Optional(_analyticsService);
    inject.Optional(_syncService);
}

void MatchStateModel::StartMatchInLevelWithSeed(int seed, std::string_view levelConfigId) {
    // The drawn number replaces the placeholder before anything is stored, so the record holds the
    // seed that the stream really uses. Any other seed is taken as given.
    if (seed == kFreshSeed) seed = engine::Random().Range(0, std::numeric_limits<int>::max());
    // A run is worth playing even when its record cannot be stored: its results go to other rows.
    EnsureLoaded();
    // A match still marked as playing is logged but does not stop the new one, which replaces its
    // record below.
    if (MatchStatus() == MatchStatus::Playing) {
        engine::LogError(
            "MatchStateModel: Starting a match when the current match status is {}, StartMatch was called multiple "
            "times without calling EndMatch",
            MatchStatus());
    }

    PlayerMatchData player;
    player.playerProfile = _socialStateModel->GetState();
    // Taken once at the start: items put in use during the match do not enter this list by
    // themselves.
    player.itemsInUse = _inventoryStateModel->GetItemsInUse();
    player.matchStatus = MatchStatus::Playing;
    // Replaces the whole list, so no player of the previous match remains.
    _data.playersMatchData = {std::move(player)};

    LevelMatchData level;
    level.seed = seed;
    if (levelConfigId != kNoLevel) level.levelConfigId = levelConfigId;
    _data.levelMatchData = std::move(level);

    // Seeded before the signal, so listeners that draw numbers at the start already get those of
    // this match.
    _random = engine::RandomStream(seed);
    _matchStartSignal->Dispatch(_data);
}

void MatchStateModel::EndMatch(data::MatchStatus matchStatus) {
    // After a match has ended as won or lost, a second call stops here and its results are not
    // counted twice.
    if (MatchStatus() != MatchStatus::Playing && MatchStatus() != MatchStatus::Pause) {
        engine::LogError(
            "Tried to end a match when status isnt Playing or Paused, make sure a match has been started.");
        return;
    }
    Player().matchStatus = matchStatus;
    // A copy, taken after the final status is set, so the steps below all work on the same result
    // even if a listener changes the record.
    const PlayerMatchData run = Player();
    const std::string levelId = GetLevel();

    _levelStateModel->EnsureLoaded();
    // Has to come before the two steps below, because it compares the run with the stored records.
    // With a highest level of 4, winning level 5 is a first win, but once progress has moved to 5
    // the test 5 > 5 would fail.
    engine::Guarded("LevelReport", [&] { ReportLevel(levelId, run); });
    AddToProgress(levelId, run);
    if (!levelId.empty()) KeepIfBest(levelId, run);
    Announce(*_matchEndSignal);
    if (_syncDataOnMatchEnd && _syncService) engine::Guarded("SyncData", [&] { _syncService->SyncData(); });
    Save();
}

void MatchStateModel::ReportLevel(const std::string& levelId, const PlayerMatchData& run) {
    if (!_analyticsService) return;
    const bool won = run.matchStatus == MatchStatus::Won;
    const bool firstTime = _levelStateModel->GetLevel(levelId).score == 0;
    // An id that is not a number counts as level 0 here.
    const bool firstWin = won && engine::ParseInt(levelId).value_or(0) > _progressStateModel->GetMaxLevel();
    _analyticsService->LevelReport(levelId, won, firstTime, firstWin, run.score);
}

void MatchStateModel::AddToProgress(const std::string& levelId, const PlayerMatchData& run) {
    const std::optional<int> levelNumber = engine::ParseInt(levelId);
    // Only a win on a numbered level is reported as reached. Score, XP and counters below count
    // for lost matches too.
    if (levelNumber && run.matchStatus == MatchStatus::Won) _progressStateModel->ReportLevel(*levelNumber);
    _progressStateModel->ReportScore(run.score, true);
    _progressStateModel->IncreaseXp(run.xpGained);
    for (const GameElementData& counter : run.progress) _progressStateModel->IncreaseProgress(counter);
}

void MatchStateModel::KeepIfBest(const std::string& levelId, const PlayerMatchData& run) {
    if (!BeatsStoredResult(levelId, run)) return;
    // All values come from this one run, so a stored result never mixes the best parts of several
    // runs.
    const LevelStateData result{.id = levelId,
                                .score = run.score,
                                .xpGained = run.xpGained,
                                .status = run.matchStatus,
                                .itemsInUse = run.itemsInUse,
                                .progress = run.progress,
                                .currenciesEarned = run.currenciesEarned,
                                .properties = run.properties};
    _levelStateModel->SetLevel(result);
}

bool MatchStateModel::BeatsStoredResult(const std::string& levelId, const PlayerMatchData& run) const {
    // The leading counter decides first, and the score only when the counters are equal. Against a
    // stored counter of 3 and score of 900, a run with 4 and 100 wins, one with 2 and 1000 loses,
    // and one with 3 and 900 replaces it.
    if (_leadingProgressType) {
        const int reached = ProgressValue(run, *_leadingProgressType);
        const int stored = _levelStateModel->GetLevelProgress(levelId, *_leadingProgressType).value;
        if (reached != stored) return reached > stored;
    }
    return run.score >= _levelStateModel->GetLevel(levelId).score;
}

// Adds an empty local player when there is none, so even a getter that uses it can lengthen the
// list. The reference points into that list and must not be kept while players are added.
PlayerMatchData& MatchStateModel::Player() {
    PlayerMatchData* local = FindBy(_data.playersMatchData, &PlayerMatchData::playerType, PlayerType::Local);
    return local ? *local : _data.playersMatchData.emplace_back();
}

std::optional<PlayerMatchData> MatchStateModel::GetPlayer(std::string_view profileId) const {
    return CopyOf(FindPlayer(_data, std::string(profileId)));
}

bool MatchStateModel::SetPlayer(const PlayerMatchData& player) {
    // Replaces a known player and never adds one: without a profile, or with an unknown id, the
    // answer is false.
    PlayerMatchData* stored = player.playerProfile ? FindPlayer(_data, player.playerProfile->playerId) : nullptr;
    if (stored) *stored = player;
    return stored != nullptr;
}

std::string MatchStateModel::GetLevel() const {
    // An empty string means either no match yet or a match without a level.
    return _data.levelMatchData ? _data.levelMatchData->levelConfigId.value_or("") : "";
}

GameElementData MatchStateModel::GetProgress(const Key& key) {
    // A missing counter is answered as 0 and is not added to the list.
    const GameElementData* counter = FindBy(Player().progress, &GameElementData::key, key.name);
    return counter ? *counter : GameElementData::CreateState(key, 0);
}

bool MatchStateModel::SetProgress(const Key& key, int value, bool setOnlyIfHigher) {
    GameElementData* counter = FindBy(Player().progress, &GameElementData::key, key.name);
    // With 5 stored and the flag set, 4 is refused while 5 and 6 are written. Without the flag, 4
    // is written too.
    if (counter && setOnlyIfHigher && value < counter->value) return false;
    (counter ? *counter : Player().progress.emplace_back()) = GameElementData::CreateState(key, value);
    return true;
}

bool MatchStateModel::IncreaseProgress(const Key& key, int value) {
    // The flag is off so that a negative value can lower the counter.
    return SetProgress(key, SaturatingSum(GetProgress(key).value, value), false);
}

int MatchStateModel::GetScore(std::string_view profileId) {
    // An empty id means the local player.
    if (profileId.empty()) return Player().score;
    return FieldOf(FindPlayer(std::as_const(_data), std::string(profileId)), &PlayerMatchData::score);
}

bool MatchStateModel::SetScore(int score) {
    // Sent only for a real change. Going from 100 to 150, listeners receive 150 while GetScore
    // still answers 100.
    if (score != Player().score) _matchScoreUpdateSignal->Dispatch(score);
    Player().score = score;
    return true;
}

bool MatchStateModel::IncreaseScore(int score) {
    return SetScore(SaturatingSum(Player().score, score));
}

bool MatchStateModel::IncreaseXp(int deltaXp) {
    // Collected in the run only. The player's own XP rises when EndMatch hands this sum to the
    // progress model.
    Player().xpGained = SaturatingSum(Player().xpGained, deltaXp);
    return true;
}

bool MatchStateModel::IncreaseCurrencyEarned(const Key& key, int value) {
    const GameElementData amount = GameElementData::CreateCurrency(key, value);
    // Credited to the player's balance at once, unlike XP. The list below only records what the
    // run earned, so EndMatch must not credit it again.
    _currencyStateModel->IncreaseCurrency(amount);
    GameElementListExtensions::Increase(Player().currenciesEarned, amount);
    return true;
}

float MatchStateModel::GetRandValue() {
    constexpr int kSteps = 1 << kFloatDigits;
    // The divisor is a power of two and the drawn number fits a float, so the division does not
    // round.
    return static_cast<float>(_random.Range(0, kSteps)) / kSteps;
}

int MatchStateModel::GetRandValue(int min, int max) {
    return _random.Range(min, max);
}

float MatchStateModel::GetRandValue(float min, float max) {
    // Stretches one draw over the range: 0.25 between 10 and 20 gives 12.5. Each call moves the
    // stream on, so the order of calls decides which number each caller gets.
    return GetRandValue() * (max - min) + min;
}

}  // namespace glitzway::data

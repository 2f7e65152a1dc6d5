// Building the map from the stored results: buttons, gates, their numbers, and what to animate on arrival.
#include "data/database/unit_of_work.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_levels_manager.h"
#include "screens/map/map_manager.h"
#include "screens/map/map_walk.h"
#include "screens/popups/rate_us_manager.h"

namespace glitzway::screens {
namespace {

constexpr float kGateHeight = 0.35f;
constexpr float kEffectRaise = 0.2f;
/// Short of a gate that stays shut, the camera stops this far before the last level.
constexpr float kShortOfGate = 10;

// A rise from `before` to `now` stars, with `effect` as an index into `_effectStars`. The table
// has a row for each possible rise between 0 and 3 stars, so a gain in that range finds exactly
// one.
struct StarAnimation {
    int before, now;
    std::string_view trigger;
    int effect;
    float delay;
};
constexpr StarAnimation kStarAnimations[] = {
    {0, 1, "Button_star1Trigger", 0, 0.6f},   {0, 2, "Button_star2Trigger", 1, 0.93f},
    {0, 3, "Button_star3Trigger", 2, 1.6f},   {1, 2, "Button_1_to_2_Trigger", 3, 0.33f},
    {1, 3, "Button_1_to_3_Trigger", 4, 1.0f}, {2, 3, "Button_2_to_3_Trigger", 5, 0.66f},
};

// The search includes inactive children, so an animator that is switched off is found too. Callers
// must test the result, which is null when there is no object.
engine::Ref<engine::Animator> AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    return object->GetComponentInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

}  // namespace

// Can be run again, since it first removes what an earlier pass built. Gates are built bare, the
// stored results are read, MapWalk decides from them what each button and gate shows, and only
// then are levels and signs drawn. The camera's places come last, from the levels that were found.
void MapManager::setupButtonsAndGates() {
    if (_levelPlaceholders.empty()) return;
    // The gates and boxes that the map marks as it is laid out are saved together.
    data::UnitOfWork work(*_gui->playerState);
    engine::Transform& root = _levelPlaceholders.front()->transform().root();
    if (!root.gameObject().activeSelf()) root.gameObject().SetActive(true);

    // A setting of 0 or less is raised to 1 before it reaches the layout. The layout must be set
    // before the gates are built and the results are read, as both take their counts from it.
    _layout = {std::max(1, _levels->gateAfterEveryXLevels()), static_cast<int>(_levelPlaceholders.size())};
    for (const auto& placeholder : _levelPlaceholders) {
        // A flag left from the last pass would change the new signs: with `isUnlocked` still set,
        // a shut gate would show only its required stars.
        placeholder->ClearFlags();
        placeholder->destroyMysteryBox();
    }
    for (auto* spawned : {&levelButtonObjects, &gateObjects}) {
        // The slots are emptied but the arrays keep their size, which bounds the loops here and in
        // StoredResults.
        for (auto& object : *spawned) engine::DestroyImmediate(std::exchange(object, nullptr));
    }
    // Gates are counted from 1 and slot 0 stays unused, so five slots hold gates 1 to 4.
    for (int gate = 1; gate <= _layout.gates() && gate < std::ssize(gateObjects); ++gate) BuildGate(gate);

    const int lastLevel = _gui->playerState->lastStartedLevel();
    const MapResults results = StoredResults();
    const MapWalk walk(results);
    for (int level = 1; level <= std::ssize(walk.buttons()); ++level) {
        const int stars = results.stars[level - 1];
        switch (walk.buttons()[level - 1]) {
            case MapWalk::Button::Locked: BuildLevel(level, 0, true, lastLevel); break;
            case MapWalk::Button::Current: BuildLevel(level, 0, false, lastLevel); break;
            case MapWalk::Button::Finished: BuildLevel(level, stars, false, lastLevel); break;
            case MapWalk::Button::None: break;
        }
        // Asked whatever the button's state, so a box can stand on a level that is still locked.
        // An opened one is not put back.
        if (HasLevelMysteryBox(level)) PlaceholderOfLevel(level)->instantiateMysteryBox(*this);
    }
    for (const MapWalk::GateSign& sign : walk.gates()) ShowGate(sign);
    if (walk.currentLevel() > 0) lastFoundLevel = walk.currentLevel();
    if (walk.restLevel() > 0) {
        const float depth = PlaceholderOfLevel(walk.restLevel())->transform().position().z;
        // With the level at depth 50 and the gate before it shut, the camera aims for 40 before
        // clamping.
        _unfinishedLevelZcoord = ClampedDepth(walk.restsShortOfGate() ? depth - kShortOfGate : depth);
    }
    if (walk.gateInHand() > 0) _gui->keyUnlocksGateIndex = walk.gateInHand();
    if (const MapWalk::GateSign* key = walk.key()) {
        _gui->ActivateKeyPanel();
        _gui->setKeyPanelStarNumbers(key->collected, key->required);
        if (auto animator = AnimatorOf(_gui->keyObject)) animator->Play("GateKey_first");
    }

    // When no level has been started the camera stays where it is.
    if (lastLevel >= 1 && PlaceholderOfLevel(lastLevel)) {
        const float depth = PlaceholderOfLevel(lastLevel)->transform().position().z;
        SetCameraDepth(depth < LEVEL_DEPTH_FIRST ? CAMERA_START
                                                 : std::min(depth, LEVEL_DEPTH_LAST) + CAMERA_ADDS_TO_LEVEL_COORDZ);
    }
    // The glide of `Update` goes to the same place, unless it lies before the start.
    const float glideTarget = _unfinishedLevelZcoord + CAMERA_ADDS_TO_LEVEL_COORDZ;
    _restingDepth = glideTarget < CAMERA_START ? cameraDepth() : glideTarget;
    // Raised last, because the queued animation needs the buttons and the queue that the steps
    // above fill in.
    _queuedGateAnimationReady = true;
}

// Collects all that MapWalk decides from. Stars start at index 0 for level 1, while the gate lists
// are indexed by the gate's own number: three gates make lists of four, with entry 0 as a filler.
MapResults MapManager::StoredResults() const {
    MapResults results;
    results.layout = _layout;
    // Bounded by the layout and by the object slots, so that the gates decided here have a slot in
    // `gateObjects`.
    results.gatesDecided = std::min(_layout.gates(), static_cast<int>(gateObjects.size()) - 1);
    const int levels = std::min(_layout.levels(), static_cast<int>(levelButtonObjects.size()) - 1);
    for (int level = 1; level <= levels; ++level) {
        results.stars.push_back(_levels->levelStars(_levels->levelName(level).value_or("")));
    }
    results.required.assign(results.gatesDecided + 1, -1);
    results.boughtOpen.assign(results.gatesDecided + 1, false);
    results.keyUsed.assign(results.gatesDecided + 1, false);
    for (int gate = 1; gate <= results.gatesDecided; ++gate) {
        results.required[gate] = _levels->starsRequiredForGate(gate);
        results.boughtOpen[gate] = _gui->playerState->IsGateUnlockedWithRazez(gate);
        results.keyUsed[gate] = _gui->playerState->isGateAlreadyUnlocked(gate);
    }
    return results;
}

// The flags come before setGateNumbers, which reads them. An open gate is drawn twice: the first
// call stores its counts, then OpenGate marks it unlocked and redraws from them, so 30/25 ends as
// 25.
void MapManager::ShowGate(const MapWalk::GateSign& sign) {
    LevelNumberScipt& placeholder = *PlaceholderOfGate(sign.gate);
    if (sign.state == MapWalk::Gate::Blank) placeholder.doNotShowNumbers = true;
    if (sign.state == MapWalk::Gate::Locked) {
        placeholder.canOpenLockedGateMenu = true;
        CheckAndSetIfGateReachedFirstTimeButLocked(sign.gate);
    }
    placeholder.setGateNumbers(*gateObjects[sign.gate], sign.collected, sign.required, *this);
    if (sign.state == MapWalk::Gate::Open) OpenGate(sign.gate);
}

void MapManager::BuildGate(int gate) {
    LevelNumberScipt& placeholder = *PlaceholderOfGate(gate);
    const engine::Vec3 at = placeholder.transform().position();
    gateObjects[gate] = engine::Instantiate(_prefabGate, {.position = engine::Vec3(at.x, kGateHeight, at.z),
                                                          .rotation = _prefabGate->transform().rotation()});
    gateObjects[gate]->transform().SetParent(placeholder.transform());
    placeholder.isGate = true;
}

// Expects 0 to 3 stars: 0 picks the unfinished prefab and 1 to 3 pick entries 0 to 2 of the
// finished ones. The picked prefab only lends its rotation; the button itself is a copy of
// `_prefabButton`.
void MapManager::BuildLevel(int level, int stars, bool locked, int lastLevel) {
    LevelNumberScipt& placeholder = *PlaceholderOfLevel(level);
    const engine::Ref<engine::GameObject>& state = locked       ? _prefabLocked
                                                   : stars == 0 ? _prefabUnfinished
                                                                : _prefabFinished[stars - 1];
    const engine::Vec3 at = placeholder.transform().position();
    engine::Ref<engine::GameObject> button = engine::Instantiate(
        _prefabButton, {.position = engine::Vec3(at.x, 0, at.z), .rotation = state->transform().rotation()});
    button->transform().SetParent(placeholder.transform());
    button->SetName("Button" + std::to_string(level));
    // Stored before the state is set, because SetButtonStateOrPrepareAnimation looks the button up
    // by its level.
    levelButtonObjects[level] = button;
    placeholder.setNumber(*button, level, *this, stars == 3);
    // A locked button keeps its number but gets no state, no effect and no `isUnlocked`.
    if (locked) return;
    placeholder.isUnlocked = true;
    SetButtonStateOrPrepareAnimation(level, lastLevel, stars);
}

// Only the last started level can queue a star animation, and only for stars not yet animated.
// With 1 animated and 3 now, it queues "Button_1_to_3_Trigger" and shows "State_star1" until that
// plays.
void MapManager::SetButtonStateOrPrepareAnimation(int levelNumber, int lastLevel, int stars) {
    int shown = stars;
    if (levelNumber == lastLevel) {
        const int animated = _gui->playerState->starsForGateAnimation(levelNumber);
        if (animated < stars && stars >= 1) {
            // A stored value below 0 counts as no stars, so that it matches a row of the table.
            const int before = std::max(animated, 0);
            for (const StarAnimation& animation : kStarAnimations) {
                if (animation.before != before || animation.now != stars) continue;
                _animationQueueIndex = levelNumber;
                _animationQueueName = animation.trigger;
                _effectStar = animation.effect < std::ssize(_effectStars) ? _effectStars[animation.effect] : nullptr;
                _animationDelay = animation.delay;
            }
            // Only a level that had no animated stars asks for a rating; a later gain on the same
            // level does not.
            if (animated <= 0 && RateUsManager::instance) RateUsManager::instance->OpenRateUsPanel(levelNumber);
            // Noted when the animation is queued, not when it plays, so building the map again
            // does not queue it a second time.
            _gui->playerState->setGateAnimationDone(levelNumber, stars);
            shown = before;
        }
    }
    static constexpr std::string_view kStates[] = {"State_playable", "State_star1", "State_star2", "State_star3"};
    const std::string_view state = kStates[shown >= 1 && shown <= 3 ? shown : 0];
    // The level after the animated one waits without state or particle until AnimateNextButton
    // unlocks it: with level 7 queued, level 8 stops here. This relies on levels being built in
    // rising order, so that the queue is already set.
    if (stars == 0 && _animationQueueIndex == levelNumber - 1) {
        _animationQueueNextIndex = levelNumber;
        return;
    }
    if (auto animator = AnimatorOf(levelButtonObjects[levelNumber])) animator->Play(state);
    if (stars == 0) instantiateNextLevelParticle(levelNumber);
}

void MapManager::OpenGate(int gate) {
    if (auto animator = AnimatorOf(gateObjects[gate])) animator->SetTrigger("GateMap_OpenedTrigger");
    ShowGateOpened(gate);
}

// The flag is set before the redraw, which makes setGateNumbers drop the collected count and the
// slash. It uses the counts stored by an earlier setGateNumbers.
void MapManager::ShowGateOpened(int gate) {
    LevelNumberScipt& placeholder = *PlaceholderOfGate(gate);
    placeholder.isUnlocked = true;
    if (gateObjects[gate])
        placeholder.setGateNumbers(*gateObjects[gate], placeholder.stars, placeholder.totalStars, *this);
}

// The stored mark makes the event go out once for each gate, however often the map is built.
void MapManager::CheckAndSetIfGateReachedFirstTimeButLocked(int gate) {
    if (_gui->playerState->IsGateReachedButLockedNoStars(gate)) return;
    _gui->playerState->SetGateReachedButLockedNoStars(gate);
    _gui->deltaDNAmanager->GateReachedButLockedEvent(gate);
}

// With nothing queued the camera is released at once; otherwise the time is noted and the camera's
// turn is only made available. The queue is emptied either way, so the animation plays once, but
// `_animationQueueNextIndex` is kept for AnimateNextButton.
void MapManager::PlayQueuedGateAnimation() {
    if (_animationQueueIndex <= 0 || _animationQueueName.empty()) {
        _cameraMover = true;
    } else {
        const engine::Ref<engine::GameObject>& button = levelButtonObjects[_animationQueueIndex];
        if (auto animator = AnimatorOf(button)) animator->SetTrigger(_animationQueueName);
        if (_effectStar) _effOpenStars = SpawnEffect(_effectStar, button, 0);
        _timestampAnimateCamera = engine::Time::time();
        _availableAnimateCamera = true;
    }
    _animationQueueIndex = -1;
    _animationQueueName.clear();
}

void MapManager::AnimateNextButton() {
    // Without a waiting level the index is out of range, and there is nothing to unlock.
    if (_animationQueueNextIndex < 1 || _animationQueueNextIndex >= std::ssize(levelButtonObjects)) return;
    const engine::Ref<engine::GameObject>& button = levelButtonObjects[_animationQueueNextIndex];
    if (auto animator = AnimatorOf(button)) animator->SetTrigger("Button_unlockTrigger");
    _effUnlockLevel = SpawnEffect(_effectUnlockLevel, button, kEffectRaise);
    _timestampAnimateNextButton = engine::Time::time();
    _availableAnimateNextButton = true;
}

void MapManager::instantiateNextLevelParticle(int level) {
    _effNextLevel = SpawnEffect(_effectNextLevel, levelButtonObjects[level], kEffectRaise);
}

// Puts a copy of the effect under the button, raised along y in world units. It gives null when
// the effect or the button is missing, and the callers store that as no effect.
engine::Ref<engine::GameObject> MapManager::SpawnEffect(const engine::Ref<engine::GameObject>& effect,
                                                        const engine::Ref<engine::GameObject>& button, float raise) {
    if (!effect || !button) return nullptr;
    const engine::Vec3 at = button->transform().position() + engine::Vec3(0, raise, 0);
    engine::Ref<engine::GameObject> copy = engine::Instantiate(effect, {.parent = button->transform(), .position = at});
    return copy;
}

bool MapManager::HasLevelMysteryBox(int level) const {
    return std::ranges::count(kMysteryBoxIndexes, level) > 0 && !_gui->playerState->IsMysteryBoxOpened(level);
}

}  // namespace glitzway::screens

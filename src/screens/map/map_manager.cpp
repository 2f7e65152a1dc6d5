/*
 * Runs the map scene frame by frame: Update applies scroll inertia, glides the camera towards the
 * level to play next, then starts the next-level effect and any queued gate animation. Flags and
 * timestamps link these stages, each stage clearing or setting the flag that lets the next one
 * run. Panels hold the map back through the number of back-key handlers, which MapActionsDisabled
 * reads.
 */
#include "screens/map/map_manager.h"

#include "engine/audio/audio_manager.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "presentation/gestures/zefo_touch_kit.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_levels_manager.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {
namespace {

// Applied per frame, not per second. An inertia of 1 drops below kStill after 44 frames, having
// moved the camera by about 9.9 units in all.
constexpr float kInertiaDecay = 0.9f;
constexpr float kStill = 0.01f;
// The glide covers this share of the remaining distance each frame: from 100 units away it moves
// 10, then 9, then 8.1. It never lands exactly, so kStill decides when it has arrived.
constexpr float kGlideShare = 0.1f;
/// The inertia that hits an end of the path comes back at this share.
constexpr float kBounce = -1.f / 6;
constexpr float kNextButtonDelay = 1;
constexpr float kTapBandBottom = 0.11f;
constexpr float kTapBandTop = 0.7f;
/// Touches this soon after the last panel closed are the ones that closed it.
constexpr float kQuietAfterPanel = 0.2f;
constexpr int kHandlersOfTheBareMap = 1;

}  // namespace

void MapManager::Describe(engine::Fields& fields) {
    fields("startLevelScreen", _startLevelScreen);
    fields("gui", _gui);
    fields("levels", _levels);
    fields("camera", camera);
    fields("prefabLocked", _prefabLocked);
    fields("prefabUnfinished", _prefabUnfinished);
    fields("prefabFinished", _prefabFinished);
    fields("prefabButton", _prefabButton);
    fields("prefabGate", _prefabGate);
    fields("numberPrefab", numberPrefab);
    fields("mysteryBoxPrefab", mysteryBoxPrefab);
    fields("digits", digits);
    fields("slash", slash);
    fields("levelPlaceholders", _levelPlaceholders);
    fields("levelButtonObjects", levelButtonObjects);
    fields("gateObjects", gateObjects);
    fields("effectNextLevel", _effectNextLevel);
    fields("effectUnlockLevel", _effectUnlockLevel);
    fields("effectStars", _effectStars);
    fields.Handler("onButtonLevel1Tap", this, &MapManager::onButtonLevel1Tap);
    fields.Handler("onButtonLevel2Tap", this, &MapManager::onButtonLevel2Tap);
    fields.Handler("onShopTestTap", this, &MapManager::onShopTestTap);
}

void MapManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_backButtonManager);
}

void MapManager::Awake() {
    GameView::Awake();
    // The time scale is global, and the delays in Update run on scaled time, so a value left over
    // from another scene would stretch or stop them.
    engine::Time::SetTimeScale(1);
    _clickTimestamp = 0;
}

void MapManager::Start() {
    GameView::Start();
    presentation::ZefoTouchKit& touches = presentation::ZefoTouchKit::instance();
    touches.DragGestureStartEvent += {this, &MapManager::onDragStart};
    touches.DragGestureEvent += {this, &MapManager::onDragActive};
    touches.DragGestureEndEvent += {this, &MapManager::onDragEnd};
    touches.tapGestureEvent += {this, &MapManager::onTap};
    // Must come before the map is built, because it clears the queue and the flags that Update
    // acts on.
    ResetLocalVariables();
    setupButtonsAndGates();
}

void MapManager::ResetLocalVariables() {
    _animationDelay = 0;
    _startedDrag = _cameraMover = _availableAnimateCamera = _availableAnimateNextButton = false;
    _queuedGateAnimationReady = _queuedGateAnimationStarted = false;
    _animationQueueName.clear();
    _animationQueueIndex = _animationQueueNextIndex = -1;
    _timestampAnimateCamera = _timestampAnimateNextButton = 0;
}

void MapManager::Update() {
    // Asked every frame, so that a tap on a panel's button that closes the panel does not reach the level under it.
    MapActionsDisabled();
    // During a drag the inertia waits; it moves the camera only after the release.
    if (!_startedDrag && std::abs(_deltaPos) > kStill) {
        moveCameraZ(_deltaPos);
        _deltaPos *= kInertiaDecay;
    }
    if (_cameraMover) {
        // Inertia still running means that the player is scrolling, so the glide gives way to
        // them, but the next button's effect is still prepared.
        if (std::abs(_deltaPos) > kStill) {
            AnimateNextButton();
            _cameraMover = false;
        } else {
            const float target = _unfinishedLevelZcoord + CAMERA_ADDS_TO_LEVEL_COORDZ;
            const float depth = cameraDepth();
            // A target before the path's start cancels the glide without the effect. The first
            // level depth, -261, gives -261 - 67 = -328, which equals CAMERA_START and still
            // glides; the initial coordinate of -328 gives -395 and is dropped.
            if (target < CAMERA_START) {
                _cameraMover = false;
            } else if (std::abs(target - depth) > kStill) {
                SetCameraDepth(depth + (target - depth) * kGlideShare);
            } else {
                AnimateNextButton();
                _cameraMover = false;
            }
        }
    }
    const float now = engine::Time::time();
    // The glide block above has already run in this frame, so the camera begins to move on the
    // next one.
    if (_availableAnimateCamera && now > _timestampAnimateCamera + _animationDelay) {
        _animationDelay = 0;
        _availableAnimateCamera = false;
        _cameraMover = true;
        _timestampAnimateCamera = 0;
    }
    if (_availableAnimateNextButton && now > _timestampAnimateNextButton + kNextButtonDelay) {
        instantiateNextLevelParticle(_animationQueueNextIndex);
        _availableAnimateNextButton = false;
        _timestampAnimateNextButton = 0;
    }
    // Waits until no panel is open and the quiet time has passed, so that the animation is not
    // hidden behind a panel. The started flag keeps it from playing again until
    // ResetLocalVariables.
    if (_queuedGateAnimationReady && !_queuedGateAnimationStarted && !MapActionsDisabled()) {
        PlayQueuedGateAnimation();
        _queuedGateAnimationStarted = true;
    }
}

void MapManager::OnApplicationFocus(bool hasFocus) {
    hasFocus ? engine::AudioManager::ResumePlaylists() : engine::AudioManager::PausePlaylists();
}

// Without a camera the path's start stands in, so callers can calculate without a check.
float MapManager::cameraDepth() const {
    return camera ? camera->transform().position().z : CAMERA_START;
}

void MapManager::SetCameraDepth(float depth) {
    if (!camera) return;
    engine::Transform& transform = camera->transform();
    engine::Vec3 at = transform.position();
    at.z = depth;
    transform.SetPosition(at);
}

// A positive delta lowers the depth. At an end the camera stops and the inertia turns back
// weakened: from -320 a delta of 20 would reach -340, so the depth becomes -328 and an inertia of
// 20 becomes -3.33. Update then decays that to -3, and the next frame moves the camera to -325.
void MapManager::moveCameraZ(float delta) {
    float depth = cameraDepth() - delta;
    if (depth < CAMERA_START || depth > CAMERA_END) {
        depth = std::clamp(depth, CAMERA_START, CAMERA_END);
        _deltaPos *= kBounce;
    }
    SetCameraDepth(depth);
}

// More than a query: each call that finds a panel open renews the timestamp, so the quiet time
// counts from the last call that saw one. Unscaled time keeps this working while the game's time
// is stopped. A panel last seen at 10.0 seconds blocks the map until 10.2.
bool MapManager::MapActionsDisabled() {
    const float now = engine::Time::unscaledTime();
    if (_backButtonManager->numberOfHandlers() > kHandlersOfTheBareMap) {
        _clickTimestamp = now;
        return true;
    }
    return now < _clickTimestamp + kQuietAfterPanel;
}

// Works on shares of the screen height, so it fits every resolution: at a height of 1000 it
// accepts positions between 110 and 700, both ends excluded.
bool MapManager::InTapBand(engine::Vec2 position) {
    const float height = position.y / static_cast<float>(engine::Screen::height());
    return height > kTapBandBottom && height < kTapBandTop;
}

// A number without a configured level opens nothing.
void MapManager::OpenLevel(int index) {
    const std::optional<std::string> levelId = _levels->levelName(index);
    if (!levelId || !_startLevelScreen) return;
    _startLevelScreen->ShowScreen(*levelId);
}

void MapManager::onShopTestTap() {
    ZefoShop::OpenShop();
}

void MapManager::DisplayImageForLevel(int levelNumber, std::shared_ptr<engine::Sprite> picture) {
    if (LevelNumberScipt* placeholder = PlaceholderOfLevel(levelNumber)) placeholder->instantiatePicture(picture);
}

// The layout and the list of placeholders are checked separately, since the list may be shorter
// than the layout says. With 10 levels between gates, gate 1 stands at index 10 and level 11 at
// index 11. The pointer is borrowed from the map's list.
LevelNumberScipt* MapManager::PlaceholderOfLevel(int level) const {
    const int index = _layout.IndexOfLevel(level);
    return index >= 0 && index < std::ssize(_levelPlaceholders) ? _levelPlaceholders[index].get() : nullptr;
}

LevelNumberScipt* MapManager::PlaceholderOfGate(int gate) const {
    const int index = _layout.IndexOfGate(gate);
    return index >= 0 && index < std::ssize(_levelPlaceholders) ? _levelPlaceholders[index].get() : nullptr;
}

// Compares addresses, so only the map's own placeholder objects are found, not equal copies.
int MapManager::IndexOf(const LevelNumberScipt& placeholder) const {
    for (int index = 0; index < std::ssize(_levelPlaceholders); ++index) {
        if (_levelPlaceholders[index].get() == &placeholder) return index;
    }
    return -1;
}

}  // namespace glitzway::screens

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "presentation/back_key/back_button_manager.h"
#include "screens/map/map_layout.h"
#include "screens/map/map_walk.h"

namespace glitzway::screens {

class LevelNumberScipt;
class MapGuiControl;
class MapLevelsManager;
class StartLevelScreen;

/// Pins a picture, such as a friend's face, on the level that they have reached.
class IMapImagesDisplayer {
public:
    virtual ~IMapImagesDisplayer() = default;
    virtual void DisplayImageForLevel(int levelNumber, std::shared_ptr<engine::Sprite> picture) = 0;
};

/// The level map: it builds the buttons and gates from the stored results, scrolls the camera along the path with
/// inertia, turns taps into briefings, gate panels and mystery boxes, and on the return from a run plays the stars
/// that the last level newly earned before gliding on to the next playable level.
///
/// It reads its panels' state from the back-key stack: while any panel holds a handler besides the map's own, and
/// for a moment after the last one closed, the map ignores the pointer.
class MapManager : public core::GameView, public IMapImagesDisplayer {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void ResetLocalVariables();
    void setupButtonsAndGates();
    void OpenLevel(int index);
    void DisplayImageForLevel(int levelNumber, std::shared_ptr<engine::Sprite> picture) override;

    void onTap(engine::Vec2 position);
    void onDragStart(engine::Vec2 position);
    void onDragActive(engine::Vec2 current, engine::Vec2 previous);
    void onDragEnd(engine::Vec2 current, engine::Vec2 previous, float seconds);
    bool MapActionsDisabled();
    void turnOffButtonDim() { buttonPressed = false; }

    void onButtonLevel1Tap() { OpenLevel(1); }
    void onButtonLevel2Tap() { OpenLevel(2); }
    void onShopTestTap();

    bool HasLevelMysteryBox(int level) const;
    /// A tap on a level, or a gate; the map's band of the screen.
    static bool InTapBand(engine::Vec2 position);
    const MapLayout& layout() const { return _layout; }
    LevelNumberScipt* PlaceholderOfLevel(int level) const;
    LevelNumberScipt* PlaceholderOfGate(int gate) const;
    float cameraDepth() const;
    /// Where the camera comes to rest by itself once the map is built: at the level to play next, or where it was
    /// built when that level lies before the map's start.
    float restingDepth() const { return _restingDepth; }

    static constexpr float CAMERA_START = -328;
    static constexpr float CAMERA_END = 767;
    static constexpr float CAMERA_ONESCREEN_DISTANCE = 90;
    static constexpr float CAMERA_ADDS_TO_LEVEL_COORDZ = -67;
    static constexpr float LEVEL_DEPTH_FIRST = -261;
    static constexpr float LEVEL_DEPTH_LAST = 834;

    // Read by the map's HUD and cheats.
    std::vector<engine::Ref<engine::GameObject>> levelButtonObjects;
    std::vector<engine::Ref<engine::GameObject>> gateObjects;
    engine::Ref<engine::Camera> camera;
    int lastFoundLevel = -1;

    /// Marks the gate open and turns its sign to the stars it asked for.
    void ShowGateOpened(int gate);

    // The pieces that the map is built from, which the placeholders use too.
    engine::Ref<engine::GameObject> numberPrefab, mysteryBoxPrefab;
    std::vector<std::shared_ptr<engine::Mesh>> digits;
    std::shared_ptr<engine::Mesh> slash;

private:
    MapResults StoredResults() const;
    void ShowGate(const MapWalk::GateSign& sign);
    void BuildGate(int gate);
    void BuildLevel(int level, int stars, bool locked, int lastLevel);
    void OpenGate(int gate);
    void CheckAndSetIfGateReachedFirstTimeButLocked(int gate);
    void SetButtonStateOrPrepareAnimation(int levelNumber, int lastLevel, int stars);
    void PlayQueuedGateAnimation();
    void AnimateNextButton();
    void moveCameraZ(float delta);
    void SetCameraDepth(float depth);
    void OpenMysteryBox(int level);
    engine::Ref<engine::GameObject> SpawnEffect(const engine::Ref<engine::GameObject>& effect,
                                                const engine::Ref<engine::GameObject>& button, float raise);
    void instantiateNextLevelParticle(int level);
    static float ClampedDepth(float depth) { return std::clamp(depth, LEVEL_DEPTH_FIRST, LEVEL_DEPTH_LAST); }
    /// The placeholder that a hit belongs to, if it is one of the map's.
    LevelNumberScipt* PlaceholderHit(engine::Vec2 position, std::vector<LevelNumberScipt*>& hits) const;
    int IndexOf(const LevelNumberScipt& placeholder) const;

    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Ref<MapGuiControl> _gui;
    engine::Ref<MapLevelsManager> _levels;
    engine::Ref<StartLevelScreen> _startLevelScreen;

    engine::Ref<engine::GameObject> _prefabLocked, _prefabUnfinished, _prefabButton, _prefabGate;
    std::vector<engine::Ref<engine::GameObject>> _prefabFinished;
    std::vector<engine::Ref<LevelNumberScipt>> _levelPlaceholders;
    engine::Ref<engine::GameObject> _effectNextLevel, _effectUnlockLevel;
    /// By the stars before and after: 0to1, 0to2, 0to3, 1to2, 1to3, 2to3.
    std::vector<engine::Ref<engine::GameObject>> _effectStars;

    MapLayout _layout;
    std::string _animationQueueName;
    int _animationQueueIndex = -1;
    int _animationQueueNextIndex = -1;
    float _animationDelay = 0;
    engine::Ref<engine::GameObject> _effectStar;
    engine::Ref<engine::GameObject> _effUnlockLevel, _effNextLevel, _effOpenStars;
    bool _startedDrag = false;
    bool _cameraMover = false;
    float _deltaPos = 0;
    float _unfinishedLevelZcoord = CAMERA_START;
    float _restingDepth = CAMERA_START;
    float _timestampAnimateCamera = 0;
    float _timestampAnimateNextButton = 0;
    bool _availableAnimateCamera = false;
    bool _availableAnimateNextButton = false;
    bool _queuedGateAnimationReady = false;
    bool _queuedGateAnimationStarted = false;
    bool buttonPressed = false;
    int _buttonPressedIndex = -1;
    float _clickTimestamp = 0;

    static constexpr std::array<int, 10> kMysteryBoxIndexes{5, 15, 25, 35, 45, 55, 65, 75, 85, 95};
};

}  // namespace glitzway::screens

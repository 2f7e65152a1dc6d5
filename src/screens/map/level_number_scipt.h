#pragma once

#include <array>
#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace glitzway::screens {

class MapManager;

/// A place on the map for a level or a gate: it draws the level's number on its button, or a gate's stars as
/// "collected/required" over the gate, and holds the mystery box and the friend's picture that stand there.
class LevelNumberScipt : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { ClearFlags(); }

    void ClearFlags();
    /// Up to three digits, raised on a button with all its stars; other numbers draw nothing.
    void setNumber(engine::GameObject& parent, int number, MapManager& digitSpritesReference, bool raised);
    /// Stores the numbers, and draws them unless `doNotShowNumbers`.
    void setGateNumbers(engine::GameObject& parent, int stars, int totalStars, MapManager& digitSpritesReference);
    /// A digit 0 to 9, or `kSlash`, this far along the placeholder's x and at this height.
    engine::Ref<engine::GameObject> instantiateNumber(engine::GameObject& parent, int digit, float deltaX, float y,
                                                      float size, MapManager& digitSpritesReference,
                                                      std::optional<engine::Quat> rotation = std::nullopt);
    void clearNumberObjects();
    /// Shows one picture at most; none without a frame for it.
    engine::Ref<engine::GameObject> instantiatePicture(std::shared_ptr<engine::Sprite> picture);
    /// None unless the placeholder has both a picture frame and a place for the box.
    engine::Ref<engine::GameObject> instantiateMysteryBox(MapManager& digitSpritesReference);
    void destroyMysteryBox();
    bool holdsMysteryBox() const { return static_cast<bool>(_mysteryBox); }

    static constexpr int kSlash = -999;
    static constexpr float TEXT_SIZE_NORMAL = 1.14f;
    static constexpr float TEXT_SIZE_SCALE = 1.09f;
    static constexpr float TEXT_SIZE_GATE = 1.27f;
    static constexpr float TEXT_Y_NORMAL = 0.67f;
    static constexpr float TEXT_Y_RAISED = 1.1f;
    static constexpr float TEXT_Y_GATE = 6.12f;
    static constexpr float TEXT_ROTATION_GATE = 45;
    static constexpr float FRIEND_PICTURE_SIZE = 4;
    static constexpr int MAX_PICTURES = 1;

    bool isGate = false;
    bool isUnlocked = false;
    bool canOpenLockedGateMenu = false;
    bool doNotShowNumbers = false;
    int stars = 0;
    int totalStars = 0;

private:
    /// Right-aligned ending at `unitsAt`, or left-aligned from it; `step` apart.
    void DrawDigits(engine::GameObject& parent, int value, float firstAt, float step, bool fromTheRight,
                    MapManager& digits);

    engine::Ref<engine::GameObject> _friendPictureObject;
    engine::Ref<engine::Transform> _mysteryBoxObject;
    engine::Ref<engine::GameObject> _mysteryBox;
    std::array<engine::Ref<engine::GameObject>, 7> _numbers;
    int _currentPictures = 0;
};

}  // namespace glitzway::screens

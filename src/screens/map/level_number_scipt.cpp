/*
 * Builds the digits, the friend's picture and the mystery box of one place on the map. Level
 * numbers and gate counts both go through instantiateNumber, which notes each copy in a free slot
 * of `_numbers`, and clearNumberObjects empties those slots before a redraw. What a gate shows
 * depends on `isUnlocked` and `doNotShowNumbers`, so the caller sets them before setGateNumbers.
 */
#include "screens/map/level_number_scipt.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "screens/map/map_manager.h"

namespace glitzway::screens {
namespace {

constexpr float kBoxHeight = 0.28f;
constexpr float kBoxScale = 2.5f;
constexpr float kPictureTilt = 45;

/// How far from the middle of a button the outer digits of a two- and a three-digit number stand.
constexpr float kTwoDigitsOffset = 0.42f;
constexpr float kThreeDigitsOffset = 0.7f;

// Offsets along x from the placeholder. With steps of 0.9 the collected digits stand at 0.24,
// -0.66 and -1.56, and the required ones at 1.94, 2.84 and 3.74, on either side of the slash.
constexpr float kSlashAt = 1.14f;
constexpr float kCollectedUnitsAt = 0.24f;
constexpr float kRequiredFirstAt = 1.94f;
constexpr float kGateDigitStep = 0.9f;

}  // namespace

void LevelNumberScipt::Describe(engine::Fields& fields) {
    fields("friendPictureObject", _friendPictureObject);
    fields("mysteryBoxObject", _mysteryBoxObject);
}

void LevelNumberScipt::ClearFlags() {
    isGate = isUnlocked = canOpenLockedGateMenu = doNotShowNumbers = false;
}

// The old digits go first, so a number outside 0 to 999 leaves the button blank. The size shrinks
// as digits are added: about 1.24 for one, 1.14 for two and 1.05 for three.
void LevelNumberScipt::setNumber(engine::GameObject& parent, int number, MapManager& digits, bool raised) {
    clearNumberObjects();
    const float y = raised ? TEXT_Y_RAISED : TEXT_Y_NORMAL;
    if (number >= 0 && number <= 9) {
        instantiateNumber(parent, number, 0, y, TEXT_SIZE_NORMAL * TEXT_SIZE_SCALE, digits);
    } else if (number >= 10 && number <= 99) {
        instantiateNumber(parent, number / 10, -kTwoDigitsOffset, y, TEXT_SIZE_NORMAL, digits);
        instantiateNumber(parent, number % 10, kTwoDigitsOffset, y, TEXT_SIZE_NORMAL, digits);
    } else if (number >= 100 && number <= 999) {
        const float size = TEXT_SIZE_NORMAL / TEXT_SIZE_SCALE;
        instantiateNumber(parent, number / 100, -kThreeDigitsOffset, y, size, digits);
        instantiateNumber(parent, number / 10 % 10, 0, y, size, digits);
        instantiateNumber(parent, number % 10, kThreeDigitsOffset, y, size, digits);
    }
}

void LevelNumberScipt::setGateNumbers(engine::GameObject& parent, int collected, int required, MapManager& digits) {
    // Both counts are kept even when only one is drawn, because the map redraws the sign from them
    // when the gate opens.
    stars = collected;
    totalStars = required;
    clearNumberObjects();
    // An open gate has nothing left to count, and a far one nothing yet: both show only the stars they ask for,
    // in the middle of the sign.
    if (doNotShowNumbers || isUnlocked) {
        if (required < 0 || required > 999) return;
        // Centres the number where the slash would stand: 45 is 0.9 wide from first to last digit,
        // so they stand at 0.69 and 1.59, around 1.14.
        const float width = kGateDigitStep * static_cast<float>(std::to_string(required).size() - 1);
        return DrawDigits(parent, required, kSlashAt - width / 2, kGateDigitStep, false, digits);
    }
    instantiateNumber(parent, kSlash, kSlashAt, TEXT_Y_GATE, TEXT_SIZE_GATE, digits,
                      engine::FromEuler({TEXT_ROTATION_GATE, 0, 0}));
    // Drawn from the units leftwards, so the last digit stays beside the slash whatever the
    // length: 12 puts the 2 at 0.24 and the 1 at -0.66.
    DrawDigits(parent, collected, kCollectedUnitsAt, -kGateDigitStep, true, digits);
    DrawDigits(parent, required, kRequiredFirstAt, kGateDigitStep, false, digits);
}

void LevelNumberScipt::DrawDigits(engine::GameObject& parent, int value, float firstAt, float step, bool fromTheRight,
                                  MapManager& digits) {
    if (value < 0 || value > 999) return;
    const std::string text = std::to_string(value);
    const engine::Quat tilt = engine::FromEuler({TEXT_ROTATION_GATE, 0, 0});
    for (int i = 0; i < std::ssize(text); ++i) {
        const char digit = fromTheRight ? text[text.size() - 1 - i] : text[i];
        instantiateNumber(parent, digit - '0', firstAt + step * static_cast<float>(i), TEXT_Y_GATE, TEXT_SIZE_GATE,
                          digits, tilt);
    }
}

engine::Ref<engine::GameObject> LevelNumberScipt::instantiateNumber(engine::GameObject& parent, int digit, float deltaX,
                                                                    float y, float size, MapManager& digits,
                                                                    std::optional<engine::Quat> rotation) {
    const bool isSlash = digit == kSlash;
    // `kSlash` is negative and has its own mesh, so it must pass before the range check that
    // guards the index into the digits.
    if (!digits.numberPrefab || (!isSlash && (digit < 0 || digit >= std::ssize(digits.digits)))) return nullptr;
    const engine::Vec3 at = transform().position();
    engine::Ref<engine::GameObject> number = engine::Instantiate(
        digits.numberPrefab, {.position = engine::Vec3(at.x + deltaX, y, at.z),
                              .rotation = rotation.value_or(digits.numberPrefab->transform().rotation())});
    number->transform().SetLocalScale(engine::Vec3(size));
    number->transform().SetParent(parent.transform());
    if (auto renderer = number->GetComponentInChildren<engine::MeshRenderer>()) {
        renderer->mesh = isSlash ? digits.slash : digits.digits[digit];
    }
    // A gate needs at most 3 + 1 + 3 = 7 slots, and both number setters clear them first, so each
    // digit they draw finds one free.
    for (auto& slot : _numbers) {
        if (slot) continue;
        slot = number;
        break;
    }
    return number;
}

void LevelNumberScipt::clearNumberObjects() {
    for (auto& number : _numbers) engine::Destroy(std::exchange(number, nullptr));
}

engine::Ref<engine::GameObject> LevelNumberScipt::instantiatePicture(std::shared_ptr<engine::Sprite> picture) {
    // The count is never lowered, so after one picture further calls return null and the first
    // stays.
    if (_currentPictures >= MAX_PICTURES || !_friendPictureObject || !picture) return nullptr;
    engine::GameObject& frame = *_friendPictureObject;
    frame.SetActive(true);
    // Without a parent the local scale is the world scale, so the frame's size does not depend on
    // where it hung before. It joins the placeholder once it is set up.
    frame.transform().SetParent(nullptr);
    frame.transform().SetLocalScale(engine::Vec3(FRIEND_PICTURE_SIZE));
    frame.transform().SetRotation(engine::FromEuler({kPictureTilt, 0, 0}));
    if (auto renderer = frame.GetComponentInChildren<engine::SpriteRenderer>()) renderer->sprite = std::move(picture);
    frame.transform().SetParent(transform());
    ++_currentPictures;
    return _friendPictureObject;
}

// Takes its x and z from the box's marker but its rotation and parent from the picture frame,
// which is why both are needed. A box already held must be destroyed first, since its reference is
// overwritten.
engine::Ref<engine::GameObject> LevelNumberScipt::instantiateMysteryBox(MapManager& digits) {
    if (!_friendPictureObject || !_mysteryBoxObject || !digits.mysteryBoxPrefab) return nullptr;
    const engine::Vec3 at = _mysteryBoxObject->position();
    _mysteryBox = engine::Instantiate(
        digits.mysteryBoxPrefab,
        {.position = engine::Vec3(at.x, kBoxHeight, at.z), .rotation = _friendPictureObject->transform().rotation()});
    _mysteryBox->transform().SetLocalScale(engine::Vec3(kBoxScale));
    _mysteryBox->transform().SetParent(_friendPictureObject->transform().parent());
    return _mysteryBox;
}

void LevelNumberScipt::destroyMysteryBox() {
    engine::DestroyImmediate(std::exchange(_mysteryBox, nullptr));
}

}  // namespace glitzway::screens

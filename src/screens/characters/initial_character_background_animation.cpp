/*
 * Swells and shrinks the boxes of the chosen side, then closes the first choice. Start measures
 * each side from its first box, and a click handler sets backForChar, which makes Update pass that
 * side to Scale once a frame. When the boxes have shrunk back, Scale clears the side and hooks
 * Closing to _updated, which counts down and calls InitialCharacterSelect.
 */
#include "screens/characters/initial_character_background_animation.h"

#include "engine/base/time.h"
#include "screens/characters/initial_character_select.h"

namespace glitzway::screens {
namespace {

/// The scene gives the pulse's growth in percent of a box's size.
constexpr float kPercent = 100;

}  // namespace

void InitialCharacterBackgroundAnimation::Describe(engine::Fields& fields) {
    fields("backForChar", backForChar);
    fields("speedAnim", _speedAnim);
    fields("heightPercentScale", _heightPercentScale);
    fields("widthPercentScale", _widthPercentScale);
    fields("numberOfSepsHeightBoyAnim", _numberOfSepsHeightBoyAnim);
    fields("numberOfSepsWidthBoyAnim", _numberOfSepsWidthBoyAnim);
    fields("numberOfSepsHeightGirlAnim", _numberOfSepsHeightGirlAnim);
    fields("numberOfSepsWidthGirlAnim", _numberOfSepsWidthGirlAnim);
    fields("goUP", _goUP);
    fields("duration", _duration);
    fields("boyBox", _boyBox);
    fields("girlBox", _girlBox);
    fields.Handler("onBoyClickHandler", this, &InitialCharacterBackgroundAnimation::onBoyClickHandler);
    fields.Handler("onGirlClickHandler", this, &InitialCharacterBackgroundAnimation::onGirlClickHandler);
}

void InitialCharacterBackgroundAnimation::Start() {
    _boy = Measure(_boyBox, _numberOfSepsHeightBoyAnim, _numberOfSepsWidthBoyAnim);
    _girl = Measure(_girlBox, _numberOfSepsHeightGirlAnim, _numberOfSepsWidthGirlAnim);
}

InitialCharacterBackgroundAnimation::Pulse InitialCharacterBackgroundAnimation::Measure(
    const std::vector<engine::Ref<engine::RectTransform>>& boxes, int heightSteps, int widthSteps) const {
    if (boxes.empty() || !boxes.front()) return {};
    const engine::Vec2 start = boxes.front()->size();
    // A box of 200 by 100 with 10 percent and 5 steps on both axes gets a max of 220 by 110 and a
    // step of 4 by 2. Step counts below 1 count as 1, which keeps the division from zero.
    const engine::Vec2 max = start + start / kPercent * engine::Vec2(_widthPercentScale, _heightPercentScale);
    const engine::Vec2 steps(std::max(widthSteps, 1), std::max(heightSteps, 1));
    return {start, max, (max - start) / steps};
}

void InitialCharacterBackgroundAnimation::Update() {
    _updated();
    if (backForChar == Char::GIRL) Scale(_girlBox, _girl);
    if (backForChar == Char::BOY) Scale(_boyBox, _boy);
}

void InitialCharacterBackgroundAnimation::Scale(const std::vector<engine::Ref<engine::RectTransform>>& boxes,
                                                const Pulse& pulse) {
    if (boxes.empty() || !boxes.front()) return;
    const engine::Vec2 step = pulse.step * _speedAnim * (_goUP ? 1.f : -1.f);
    for (const auto& box : boxes) {
        if (box) box->SetSize(box->size() + step);
    }
    const engine::Vec2 size = boxes.front()->size();
    if (_goUP) {
        // Both axes have to be past the limit, not just at it. In the example, at speed 1, the
        // fifth step reaches 220 by 110 and the sixth, 224 by 112, turns the pulse round.
        _goUP = !(size.y > pulse.max.y && size.x > pulse.max.x);
    } else if (size.y < pulse.start.y && size.x < pulse.start.x) {
        backForChar = Char::NONE;
        _goUP = true;
        // The exchange hooks Closing up once, even if a second click starts another pulse.
        if (!std::exchange(_closing, true)) _updated += {this, &InitialCharacterBackgroundAnimation::Closing};
    }
}

void InitialCharacterBackgroundAnimation::Closing() {
    // Unscaled time, so a slowed or stopped game clock does not hold up the closing.
    if ((_duration -= engine::Time::unscaledDeltaTime()) > 0) return;
    _updated -= {this, &InitialCharacterBackgroundAnimation::Closing};
    if (InitialCharacterSelect::instance) InitialCharacterSelect::instance->CloseCharacterSelectScreen();
}

}  // namespace glitzway::screens

/*
 * Lays slots out along x from the scroller's offsets each frame and scales them by their distance
 * from x = 0. Separately, gestures move the slots' parent: starting cancels leftover motion, each
 * active step shifts it and records a speed, and the end chooses between springing back, coasting
 * and snapping. CreateSlots sizes both the row and the scroller.
 */
#include "presentation/widgets/slot_slider.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "presentation/gestures/zefo_touch_kit.h"

namespace glitzway::presentation {

namespace {

using engine::Ease;
using engine::Vec3;

const Vec3 kHome{0, -2, 0};
constexpr float kSpeed = 0.35f;
constexpr float kSpringBackSeconds = 0.3f;
/// A release above this speed coasts, keeping a share of it each frame until next to none is left.
constexpr float kCoastingSpeed = 0.8f;
constexpr float kCoastingKeeps = 0.9f;
constexpr float kRestingSpeed = 0.0002f;
constexpr float kEaseOutShare = 0.1f;
/// A gesture shorter than this moves on by a slot.
constexpr float kFlickSeconds = 0.4f;
constexpr float kShortestSnap = 0.25f;
constexpr float kLongestSnap = 0.5f;

}  // namespace

void SlotSlider::Describe(engine::Fields& fields) {
    fields("characterSlider", _characterSlider);
    fields("slider", _slider);
    fields("feelGoodScroller", _feelGoodScroller);
    fields("sliderSpaceBetweenSlots", _sliderSpaceBetweenSlots);
    fields("sliderNormalSize", _sliderNormalSize);
    fields("sliderSelectedSize", _sliderSelectedSize);
}

void SlotSlider::Start() {
    _characterSlider->SetPosition(kHome);
}

void SlotSlider::Update() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // Falls from the full spacing at x = 0 to nothing one spacing away. With the defaults, a
        // slot at 0.5 is scaled to 1 + 0.5 * 0.25 = 1.125.
        float nearness = std::max(_sliderSpaceBetweenSlots - std::abs(_slots[i]->position().x), 0.f);
        _slots[i]->SetLocalScale(Vec3(_sliderNormalSize + nearness * (_sliderSelectedSize - _sliderNormalSize)));
        // Needs a scroller node for each slot. The offset, counted in nodes, serves directly as
        // the local x.
        _slots[i]->SetLocalPosition({_feelGoodScroller->translatedValues()[i], 0, 0});
    }
}

void SlotSlider::CreateSlots(int numOfSlots) {
    for (int i = 0; i < numOfSlots; ++i) {
        engine::Transform& slot = engine::GameObject::Create(fmt::format("Slot{}", i), _slider)->transform();
        slot.SetLocalPosition({static_cast<float>(i) * _sliderSpaceBetweenSlots, 0, 0});
        slot.SetLocalScale(Vec3(i == 0 ? _sliderSelectedSize : _sliderNormalSize));
        _slots.emplace_back(slot);
    }
    _feelGoodScroller->CreateNodes(static_cast<int>(_slots.size()));
    // Five slots at spacing 1 give 4, so the slider's x ranges from 0 at the first slot to -4 at
    // the last.
    _maxSliderLength = _sliderSpaceBetweenSlots * static_cast<float>(std::ssize(_slots) - 1);
}

void SlotSlider::OnSlideStart() {
    // A running tween would pull against the finger, and a leftover target would let EaseSlideOut
    // go on moving the slider.
    _tween.Destroy();
    _predictionTarget.reset();
}

void SlotSlider::OnSlideActive(engine::Vec2 current, engine::Vec2 previous, float delta) {
    float dx = current.x - previous.x;
    // Half a screen's width with a delta of 0 gives 0.5 * 0.35 = 0.175. With no sideways movement
    // the sign is 0, and so is the speed.
    _slotSlideSpeed = (dx / engine::Screen::size().x + glm::sign(dx) * delta * engine::Time::deltaTime()) * kSpeed;
    _slider->SetLocalPosition(_slider->localPosition() + engine::kRight * _slotSlideSpeed);
}

void SlotSlider::OnSlideEnd(engine::Vec2 current) {
    // Leaves the last recorded speed alone, as it is needed below.
    OnSlideStart();
    float x = _slider->localPosition().x;
    if (x > 0 || x < -_maxSliderLength)
        return SlideTo(x > 0 ? 0 : -_maxSliderLength, kSpringBackSeconds, Ease::BackOut);

    if (std::abs(_slotSlideSpeed) > kCoastingSpeed) {
        // Adds up the whole coast in advance: a speed of 1 contributes 0.9, 0.81 and so on, nearly
        // 9 in all.
        for (float speed = _slotSlideSpeed; std::abs(speed) >= kRestingSpeed;) x += speed *= kCoastingKeeps;
        // Nothing moves yet; the slider approaches this target through calls to EaseSlideOut.
        _predictionTarget = std::nearbyint(x);
        return;
    }
    const ZefoTouchKit& kit = ZefoTouchKit::instance();
    // A quick flick to the left released at -2.2 rounds to -2 and goes on to -3; a slower gesture
    // stays with -2.
    float onwards = kit.gestureDuration() < kFlickSeconds ? glm::sign(current.x - kit.gestureStartPos().x) : 0;
    SlideTo(std::nearbyint(x) + onwards, std::clamp(kit.gestureDuration(), kShortestSnap, kLongestSnap), Ease::SineOut);
}

void SlotSlider::EaseSlideOut() {
    // Towards a target of -10, calls starting from 0 reach -1, then -1.9.
    if (_predictionTarget)
        SlideTo(engine::Lerp(_slider->localPosition().x, *_predictionTarget, kEaseOutShare), 0, Ease::Linear);
}

void SlotSlider::SlideToNode(const engine::Transform& node, float seconds) {
    // Matches by address, so a transform that is not a slot is ignored.
    auto slot = std::ranges::find(_slots, &node, &engine::Ref<engine::Transform>::get);
    if (slot != _slots.end())
        SlideTo(-_sliderSpaceBetweenSlots * static_cast<float>(slot - _slots.begin()), seconds, Ease::SineOut);
}

void SlotSlider::SlideTo(float x, float seconds, Ease ease) {
    _tween.Destroy();
    if (seconds <= 0) return _slider->SetLocalPosition({x, 0, 0});
    _tween = engine::Tweens::LocalPosition(*_slider, {x, 0, 0}, {.duration = seconds, .ease = ease});
}

}  // namespace glitzway::presentation

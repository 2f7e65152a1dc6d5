/*
 * Turns a value and a size into the handle's anchors, and presses or drags on the track back into
 * a value. Both directions go through Show, which keeps the two in range.
 */
#include "engine/ui/widgets/scrollbar.h"

#include "engine/types/fields.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::engine {
namespace {

constexpr float kSmallestHandle = 0.08f;

}  // namespace

void Scrollbar::Describe(Fields& fields) {
    fields("handle", _handle);
}

int Scrollbar::Axis() const {
    const Vec2 size = rectTransform().size();
    return size.y > size.x ? 1 : 0;
}

void Scrollbar::Show(float value, float size) {
    _value = Clamp01(value);
    _size = std::clamp(size, kSmallestHandle, 1.f);
    if (!_handle) return;

    Anchor share = Anchor::Stretch();
    // The handle travels only over what it leaves free: size 0.25 and value 0.5 span 0.375 to
    // 0.625.
    share.min[Axis()] = _value * (1 - _size);
    share.max[Axis()] = share.min[Axis()] + _size;
    RectTransform& handle = RectTransform::Of(*_handle);
    if (share.min != handle.anchorMin() || share.max != handle.anchorMax()) handle.SetAnchors(share.min, share.max);
}

void Scrollbar::OnPointer(EventTriggerType type, const PointerEventData& pointer) {
    if (type != EventTriggerType::PointerDown && type != EventTriggerType::Drag) return;
    const auto point = pointer.ToLocal(pointer.position, transform());
    // A handle that fills the track cannot move, and 1 - _size would be a zero divisor below.
    if (!point || _size >= 1) return;

    const Rect track = rectTransform().rect();
    const float along = InverseLerp(track.min()[Axis()], track.max()[Axis()], (*point)[Axis()]);
    if (type == EventTriggerType::PointerDown) {
        _grip = along - _value * (1 - _size);
        // A press off the handle grips it by the middle, so it jumps to the pointer.
        if (_grip < 0 || _grip > _size) _grip = _size / 2;
    }
    Show((along - _grip) / (1 - _size), _size);
    onValueChanged(_value);
}

}  // namespace glitzway::engine

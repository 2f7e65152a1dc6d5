/*
 * Turns pointer events into a held state and taps, and shows that state by greying, sinking or
 * scaling what is painted.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/audio/audio_manager.h"
#include "engine/scene/game_object.h"
#include "engine/types/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::engine {

void Selectable::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("face", _face);
    fields("sink", _sink);
    fields("pressedScale", _pressedScale);
    fields("sound", _sound);
}

void Selectable::Affect(UiState& state) const {
    state.grey |= !_interactable;
    if (!_isHeld || !_interactable) return;

    const Mat4 toWorld = transform().localToWorld();
    if (_face) {
        state.sunkenFace = _face.get();
        // The second column is the object's up axis in world space, so the sink follows its
        // rotation and scale.
        state.sink = Vec3(toWorld[1]) * -_sink;
    } else {
        const Vec3 center = toWorld * Vec4(rectTransform().rect().center(), 0, 1);
        // The shift keeps the centre in place: at scale 0.9 a centre at 100 goes to 90, plus 10.
        state.paintShift *= Compose(center * (1 - _pressedScale), Quat(), Vec3(_pressedScale));
    }
}

bool Selectable::IsInteractable() const {
    // One enabled group above that is not interactable is enough to refuse.
    for (Ref<Transform> above = transform(); above; above = above->parent()) {
        const Ref<CanvasGroup> group = above->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return _interactable;
}

void Selectable::OnPointer(EventTriggerType type, const PointerEventData&) {
    if (type == EventTriggerType::PointerDown) _isHeld = IsInteractable();
    if (type == EventTriggerType::PointerUp) _isHeld = false;
    // Asked again at the click, as the answer may have changed since the press.
    if (type == EventTriggerType::PointerClick && IsInteractable()) {
        AudioManager::PlaySound(_sound);
        OnTapped();
    }
}

}  // namespace glitzway::engine

#pragma once

#include "engine/events/event.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace glitzway::engine {

/// A track, upright when it is taller than wide, with a handle that can be dragged. The handle is stretched over its
/// share of its parent.
class Scrollbar : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// From 0 at the bottom or left to 1.
    float value() const { return _value; }
    /// The share of the track that the handle covers.
    float size() const { return _size; }
    /// Raises nothing.
    void Show(float value, float size);

    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnPointer(EventTriggerType type, const PointerEventData& pointer) override;

    /// The player moved the handle.
    Event<float> onValueChanged;

private:
    int Axis() const;

    Ref<GameObject> _handle;
    float _value = 0;
    float _size = 1;
    /// Where the handle is held, from its lower end, as a share of the track.
    float _grip = 0;
};

}  // namespace glitzway::engine

#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace glitzway::engine {

class Scrollbar;

/// Lets the player drag its content about within the content's parent. The content glides on when let go, and springs
/// back from beyond its ends. Content smaller than the view rests at its pivot's place in it. It runs on unscaled time.
class ScrollView : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform& content() const { return *_content; }
    /// Of the content, in canvas units a second.
    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Ref<Scrollbar> horizontalScrollbar() const { return _horizontalScrollbar; }
    Ref<Scrollbar> verticalScrollbar() const { return _verticalScrollbar; }

    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnPointer(EventTriggerType type, const PointerEventData& pointer) override;

private:
    /// The local positions between which the content may rest.
    Rect Range() const;
    Rect View() const;
    Vec2 Position() const;
    /// Only along the axes that scroll.
    void MoveTo(Vec2 position);
    void Follow(const PointerEventData& pointer);
    void Glide(float seconds);
    void ShowScrollbars() const;

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;

    Vec2 _velocity;
    bool _isDragged = false;
    /// From the pointer to the content, while dragged.
    Vec2 _grip;
    Vec2 _lastPosition;
};

}  // namespace glitzway::engine

#pragma once

#include "engine/base/color.h"
#include "engine/graphics/quad_batch.h"
#include "engine/ui/ui_behaviour.h"

namespace glitzway::engine {

/// Something that a canvas paints in its rectangle, and that the pointer can hit there. A rectangle of negative size
/// shows nothing.
class Graphic : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether it stops the pointer, however see-through it is.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// Whether all that the frame paints before it stands still while it is drawn, as behind a dimmer.
    bool holdsWhatIsBehind() const { return _holdsWhatIsBehind; }
    void SetHoldsWhatIsBehind(bool holds) { _holdsWhatIsBehind = holds; }

    /// Asked for a point inside the rectangle, in the object's own space. False lets the pointer through.
    virtual bool Raycast(Vec2 /*localPoint*/) const { return true; }
    /// Adds its shapes, in the object's own space.
    virtual void Draw(QuadBatch& /*batch*/, const UiState& /*state*/) {}
    /// What it may cover when drawn, in the object's own space.
    virtual Rect DrawnArea();

protected:
    Color ColorIn(const UiState& state) const { return _color.WithAlpha(_color.a * state.alpha); }

private:
    Color _color;
    bool _raycastTarget = true;
    bool _holdsWhatIsBehind = false;
};

/// Draws nothing, and stops the pointer all over its rectangle.
class HitCatcher : public Graphic {};

}  // namespace glitzway::engine

#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

class Camera;
class RectTransform;

/// What an object of a canvas inherits from those above it.
struct UiState {
    /// None on an overlay, whose world is the screen in pixels.
    const Camera* camera = nullptr;
    /// In screen pixels.
    std::optional<Rect> clip;
    float alpha = 1;
    bool grey = false;
    bool blocksRaycasts = true;
    /// Moves what is painted, in world space, and not what the pointer meets.
    Mat4 paintShift{1};
    /// The object further down at which `sink` joins the shift.
    const Transform* sunkenFace = nullptr;
    Vec3 sink;
};

/// The base of all parts of a user interface.
class UiBehaviour : public Behaviour {
public:
    void OnLoaded() override { rectTransform(); }

    RectTransform& rectTransform() const;

    /// While enabled, changes how its own object and all below are painted and hit.
    virtual void Affect(UiState& /*state*/) const {}
    /// Called whether it is active or not.
    virtual void OnRectChanged() {}

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace glitzway::engine

/*
 * Snaps, adjusts and mirrors a brush for laying out segments, and deletes placed objects under a
 * cursor. `SetBrush` comes before `ToggleMirror`, which does nothing without a brush.
 */
#include "runner/track/track_segment_designer.h"

#include "engine/physics/physics.h"

namespace glitzway::runner {
namespace {

constexpr float kSideStep = 0.5f;
constexpr float kGridStepChange = 0.01f;
constexpr float kRayHeight = 100;

}  // namespace

// Across, truncation pulls towards the centre on both sides: 0.8 becomes 0.5 and -0.8 becomes
// -0.5. Along, the point rounds down: with a step of 0.5 and `maxZ` of 5, 1.3 becomes 1.
engine::Vec3 TrackSegmentDesigner::BrushPosition(engine::Vec3 point) const {
    const float x = std::clamp(point.x, -1.f, 1.f);
    const float z = std::min(std::max(point.z, zGridStep), maxZ);
    return {std::trunc(x / kSideStep) * kSideStep, 0, std::floor(z / zGridStep) * zGridStep};
}

void TrackSegmentDesigner::ChangeGridStep(int steps) {
    // The lower bound also keeps `BrushPosition` from dividing by zero.
    zGridStep = std::max(kGridStepChange, zGridStep + static_cast<float>(steps) * kGridStepChange);
}

void TrackSegmentDesigner::SetBrush(engine::GameObject& brush) {
    _brush = brush.transform();
    if (const auto collider = brush.GetComponent<engine::Collider>()) collider->SetEnabled(false);
    for (std::string_view name : {"Trigger", "PickupBouncer"}) {
        if (const auto child = _brush->Find(name)) child->gameObject().SetActive(false);
    }
}

void TrackSegmentDesigner::ToggleMirror() {
    if (_brush) _brush->SetLocalScale(_brush->localScale() * engine::Vec3(-1, 1, 1));
}

bool TrackSegmentDesigner::DeleteAt(engine::Vec3 cursor) {
    // The ray starts high and points down, so the cursor's own height plays no part.
    const auto hit =
        engine::Physics::Raycast({{cursor.x, kRayHeight, cursor.z}, -engine::kUp}, engine::Physics::kEndless,
                                 engine::LayerMask::Of({"Obstacle", "Pickup", "Bouncer"}));
    if (hit) engine::Destroy(hit->collider->gameObject());
    return hit.has_value();
}

}  // namespace glitzway::runner

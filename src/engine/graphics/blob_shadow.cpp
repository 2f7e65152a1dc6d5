/*
 * Lays a flat, blended quad on the ground below its object, through the batch that each `Renderer`
 * adds its quads to. Its place, size and strength are worked out afresh from the transform at each
 * call, so it keeps no state between frames.
 */
#include "engine/graphics/blob_shadow.h"

#include "engine/graphics/quad_batch.h"
#include "engine/graphics/stamps.h"
#include "engine/graphics/viewpoint.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

constexpr int kBeneathEverything = -100;
/// Clears road markings, and the slack of a bent floor.
constexpr float kLift = 0.025f;
constexpr float kSmallestShare = 0.5f;

}  // namespace

BlobShadow::BlobShadow() {
    sortingOrder = kBeneathEverything;
}

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("size", size);
    fields("color", color);
    fields("ground", ground);
    fields("reach", reach);
}

void BlobShadow::AddQuads(QuadBatch& batch, const Viewpoint& viewpoint) const {
    const Mat4& matrix = transform().localToWorld();
    Vec3 position(matrix[3]);
    Vec3 center(position.x, ground.value_or(position.y) + kLift, position.z);
    // Falls from 1 at the quad to 0 at `reach` above it. With a reach of 3, an object 1.5 above
    // the quad gives 0.5: three quarters of the full size, at half the alpha.
    float strength = InverseLerp(reach, 0, position.y - center.y);
    Vec2 extent = size * glm::length(Vec3(matrix[1])) * Lerp(kSmallestShare, 1.f, strength);
    // Half the diagonal is the farthest that a corner can lie from the centre, so this box holds
    // the quad at any heading.
    if (strength <= 0 || !viewpoint.Sees({center, Vec3(1, 0, 1) * glm::length(extent) / 2.f})) return;

    float heading = glm::degrees(std::atan2(-matrix[0].z, matrix[0].x));
    batch.SetMatrix(Compose(center, FromEuler({90, heading, 0}), Vec3(extent, 1)));
    batch.AddRect({Vec2(-0.5f), Vec2(1)}, StampUv(Stamp::Blob), color.WithAlpha(color.a * strength), {&StampSheet()});
}

}  // namespace glitzway::engine

#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace glitzway::engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Questions about the enabled colliders as they stand at this moment. A ray ignores a collider that it starts in.
namespace Physics {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless,
                                  LayerMask layers = LayerMask::Everything());
/// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kEndless,
                                   LayerMask layers = LayerMask::Everything());
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::Everything());

}  // namespace Physics
}  // namespace glitzway::engine

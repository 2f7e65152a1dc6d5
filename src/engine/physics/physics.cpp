#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/physics/contact_finder.h"

namespace glitzway::engine::Physics {
namespace {

/// Keeps the box around an endless ray finite.
constexpr float kFarthest = 1e6f;

template <class OnHit>
void ForEachHit(Ray ray, float maxDistance, LayerMask layers, OnHit onHit) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return;
    Vec3 end = ray.PointAt(std::min(maxDistance, kFarthest));
    Vec3 min = glm::min(ray.origin, end);
    Vec3 max = glm::max(ray.origin, end);
    Static<ContactFinder>().ForEach(layers, [&](Collider& collider) {
        const Bounds& bounds = collider.bounds();
        if (glm::any(glm::lessThan(bounds.max(), min)) || glm::any(glm::greaterThan(bounds.min(), max))) return;
        std::optional<float> distance = EntryDistance(collider.shape(), ray);
        if (distance && *distance <= maxDistance) onHit(RaycastHit{collider, ray.PointAt(*distance), *distance});
    });
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    const Shape sphere = Capsule{center, center, radius};
    Static<ContactFinder>().ForEach(layers, [&](Collider& collider) {
        if (Overlaps(sphere, collider.shape())) found.emplace_back(collider);
    });
    return found;
}

}  // namespace glitzway::engine::Physics

#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/graphics/mesh_queue.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("material", material);
    fields("color", color);
}

void MeshRenderer::AddMeshes(MeshQueue& queue) const {
    if (mesh) queue.Add(*mesh, material.get(), transform().localToWorld(), color);
}

Bounds MeshRenderer::bounds() const {
    return (mesh ? mesh->bounds() : Bounds()).Transformed(transform().localToWorld());
}

// The ball reaches the mesh's furthest corner at the largest of its scales, whatever the turn: the cube around it, in
// the parent's frame, holds every turn of the mesh, and so does that cube's box in the world.
Bounds MeshRenderer::turningBounds() const {
    const Bounds own = mesh ? mesh->bounds() : Bounds();
    const Transform& place = transform();
    const Vec3 scale = glm::abs(place.localScale());
    const float reach = glm::length(glm::abs(own.center) + own.extents) * std::max({scale.x, scale.y, scale.z});
    const Bounds around{place.localPosition(), Vec3(reach)};
    const Ref<Transform> parent = place.parent();
    return parent ? around.Transformed(parent->localToWorld()) : around;
}

}  // namespace glitzway::engine

#include "engine/graphics/mesh_renderer.h"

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

}  // namespace glitzway::engine

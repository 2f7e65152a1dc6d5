/*
 * Turns the meshes added for one viewpoint into instance data and the draws that index it. Begin
 * must come first, since Add culls and measures depth with the viewpoint it keeps. Sort then runs
 * once, laying solid instances and after them see-through ones into one shared array.
 */
#include "engine/graphics/mesh_queue.h"

#include <tuple>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace glitzway::engine {

void MeshQueue::Begin(const Viewpoint& viewpoint) {
    _viewpoint = &viewpoint;
    _added.clear();
    _instances.clear();
    _solid.clear();
    _seeThrough.clear();
    _bounds.reset();
}

void MeshQueue::Add(const Mesh& mesh, const Material* material, const Mat4& localToWorld, Color tint) {
    Bounds bounds = mesh.bounds().Transformed(localToWorld);
    if (!_viewpoint->Sees(bounds)) return;

    static const Material kPlain;
    const Material& look = material ? *material : kPlain;
    tint = tint * look.color;
    if (tint.a <= 0) return;

    _bounds = _bounds
                  ? Bounds::FromMinMax(glm::min(_bounds->min(), bounds.min()), glm::max(_bounds->max(), bounds.max()))
                  : bounds;
    bool isSolid = look.blend == Material::Blend::Opaque && tint.a >= 1;
    // A negative determinant, as a scale of (-1, 1, 1) gives, flips the winding, so mirrored
    // copies get draws of their own.
    bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    (isSolid ? _solid : _seeThrough).push_back({&mesh, mirrored, _viewpoint->DepthOf(bounds.center), _added.size(), 1});

    // glm indexes a matrix by column, so the transpose is what makes rows[0] to rows[2] true rows.
    Mat4 rows = glm::transpose(localToWorld);
    Color switches{float(look.unlit), float(look.silhouette), float(look.fog),
                   float(look.blend == Material::Blend::Additive)};
    Color emission = look.emission.WithAlpha(float(look.blend == Material::Blend::Glass));
    _added.push_back({{rows[0], rows[1], rows[2]}, tint.ToVec4(), Pixel::From(emission), Pixel::From(switches)});
}

void MeshQueue::Sort() {
    std::ranges::sort(_solid, {},
                      [](const Draw& d) { return std::tuple(d.mesh, d.mirrored, d.depth, d.firstInstance); });
    Merge(_solid);
    // Each merged draw keeps the depth of its nearest copy.
    std::ranges::sort(_solid, {}, &Draw::depth);

    std::ranges::sort(_seeThrough, {}, [](const Draw& d) { return std::tuple(-d.depth, d.firstInstance); });
    // Only neighbours in depth order join: meshes A, A, B, A make three draws, of 2, 1 and 1
    // copies.
    Merge(_seeThrough);
}

/// Lays the instances out in the order of their draws, and joins neighbours that show one mesh.
void MeshQueue::Merge(std::vector<Draw>& draws) {
    std::size_t kept = 0;
    for (Draw draw : draws) {
        _instances.push_back(_added[draw.firstInstance]);
        if (kept > 0 && draws[kept - 1].mesh == draw.mesh && draws[kept - 1].mirrored == draw.mirrored) {
            ++draws[kept - 1].instanceCount;
        } else {
            // Until here firstInstance indexed _added; from now on it indexes _instances.
            draw.firstInstance = _instances.size() - 1;
            draws[kept++] = draw;
        }
    }
    draws.resize(kept);
}

}  // namespace glitzway::engine

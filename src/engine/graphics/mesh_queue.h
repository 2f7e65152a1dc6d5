#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/viewpoint.h"

namespace glitzway::engine {

class Material;
class Mesh;

/// Gathers the meshes of one picture, drops those out of view, and orders the rest into few draw calls: solid ones
/// with all copies of a mesh together and the nearest first, see-through ones farthest first.
class MeshQueue {
public:
    /// One copy of a mesh, as the shader reads it. The material travels with it, so materials never split a draw.
    struct Instance {
        std::array<Vec4, 3> rows;
        Vec4 tint;
        /// Its alpha says whether the material is glass.
        Pixel emission;
        /// Unlit, silhouette, fogged, additive.
        Pixel switches;
    };

    struct Draw {
        const Mesh* mesh = nullptr;
        bool mirrored = false;
        float depth = 0;
        std::size_t firstInstance = 0, instanceCount = 0;
    };

    /// Empties the queue. The viewpoint must last until `Sort`.
    void Begin(const Viewpoint& viewpoint);
    /// A tint that is not opaque makes any material see-through.
    void Add(const Mesh& mesh, const Material* material, const Mat4& localToWorld, Color tint);
    void Sort();

    std::span<const Instance> instances() const { return _instances; }
    std::span<const Draw> solid() const { return _solid; }
    std::span<const Draw> seeThrough() const { return _seeThrough; }
    /// A box around every mesh added since `Begin` that is in view, if any is.
    const std::optional<Bounds>& bounds() const { return _bounds; }

private:
    void Merge(std::vector<Draw>& draws);

    const Viewpoint* _viewpoint = nullptr;
    std::vector<Instance> _added;
    std::vector<Instance> _instances;
    std::vector<Draw> _solid;
    std::vector<Draw> _seeThrough;
    std::optional<Bounds> _bounds;
};

}  // namespace glitzway::engine

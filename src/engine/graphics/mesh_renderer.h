#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace glitzway::engine {

/// Shows a mesh. Copies of one mesh cost a single draw call, whatever their materials and colours.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void AddMeshes(MeshQueue& queue) const override;

    /// In the world, unbent.
    Bounds bounds() const;
    /// In the world, however it turns about its own place: the box around the ball that its mesh sweeps, worked out
    /// from its parent's pose with none of its own, for what spins and is asked about each frame.
    Bounds turningBounds() const;

    std::shared_ptr<Mesh> mesh;
    /// With none, the mesh is lit and solid in its own colours.
    std::shared_ptr<Material> material;
    /// Tints this copy alone, and fades it.
    Color color;
};

}  // namespace glitzway::engine

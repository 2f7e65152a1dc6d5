#pragma once

#include <optional>

#include "engine/graphics/renderer.h"

namespace glitzway::engine {

/// A soft, level shadow under its object. However the object tumbles, the shadow only turns about y.
class BlobShadow : public Renderer {
public:
    BlobShadow();

    void Describe(Fields& fields) override;
    bool hasQuads() const override { return true; }
    void AddQuads(QuadBatch& batch, const Viewpoint& viewpoint) const override;

    /// Along the object's x and z, and scaled with it.
    Vec2 size{0.6f};
    Color color = Color::Hex(0x24124A, 0.4f);
    /// The height in the world of what it falls on. With none, it lies at the object's origin.
    std::optional<float> ground;
    /// How far above the ground the object is when its shadow has faded away.
    float reach = 3;
};

}  // namespace glitzway::engine

#pragma once

#include <memory>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace glitzway::engine {

/// Shows a sprite in the world, unlit, in its object's x-y plane and from both sides.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    bool hasQuads() const override { return sprite != nullptr; }
    void AddQuads(QuadBatch& batch, const Viewpoint& viewpoint) const override;

    /// In the world, unbent.
    Bounds bounds() const;

    std::shared_ptr<Sprite> sprite;
    Color color;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;
};

}  // namespace glitzway::engine

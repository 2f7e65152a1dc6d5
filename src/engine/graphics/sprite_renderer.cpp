/*
 * Draws a sprite as one textured rectangle, unless its colour is wholly see-through or the
 * viewpoint does not see its world bounds.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/quad_batch.h"
#include "engine/graphics/viewpoint.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("additive", additive);
}

void SpriteRenderer::AddQuads(QuadBatch& batch, const Viewpoint& viewpoint) const {
    if (color.a <= 0 || !viewpoint.Sees(bounds())) return;
    Bounds local = sprite->bounds();
    // The rectangle is in the sprite's local units and this matrix places it in the world, so it
    // must be set before `AddRect`.
    batch.SetMatrix(transform().localToWorld());
    batch.AddRect({Vec2(local.min()), Vec2(local.size())}, sprite->uv(), color,
                  {.texture = sprite->texture.get(), .additive = additive});
}

Bounds SpriteRenderer::bounds() const {
    return (sprite ? sprite->bounds() : Bounds()).Transformed(transform().localToWorld());
}

}  // namespace glitzway::engine

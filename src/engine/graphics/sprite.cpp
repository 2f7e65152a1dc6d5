/*
 * Fills in new sprites and turns their texel region into what drawing needs: a fraction of the
 * texture, and a box in world units about the pivot.
 */
#include "engine/graphics/sprite.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // Read before the move below, which leaves `texture` empty.
    sprite->region.size = texture ? texture->size() : Vec2();
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    return sprite;
}

void Sprite::Describe(Fields& fields) {
    fields("texture", texture);
    fields("region", region);
    fields("border", border);
    fields("pivot", pivot);
    fields("density", density);
    fields("pixelsPerUnit", pixelsPerUnit);
    fields("plainCentre", plainCentre);
    fields("plainSides", plainSides);
    fields("opaque", opaque);
    fields("outline", outline);
    fields("fade", fade);
}

void SpriteFade::Describe(Fields& fields) {
    fields("shape", shape);
    fields("stops", stops);
    fields("colors", colors);
    fields("beams", beams);
    fields("beamDegrees", beamDegrees);
    fields("edge", edge);
}

Rect Sprite::uv() const {
    return texture ? Rect{region.position / texture->size(), region.size / texture->size()} : Rect();
}

Bounds Sprite::bounds() const {
    Vec2 extent = size() / pixelsPerUnit;
    // A centre and half extents: 200 by 100 design pixels at 100 to a unit, with the pivot at
    // (0.5, 0), give (0, 0.5) and (1, 0.5).
    return {Vec3((0.5f - pivot) * extent, 0), Vec3(extent / 2.f, 0)};
}

}  // namespace glitzway::engine

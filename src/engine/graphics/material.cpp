/*
 * Hands each of a material's settings to a Fields, in a fixed order and under the name of its
 * member.
 */
#include "engine/graphics/material.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("emission", emission);
    fields("blend", blend);
    fields("unlit", unlit);
    fields("silhouette", silhouette);
    fields("fog", fog);
    fields("shader", shader);
    fields("floats", floats);
    fields("textures", textures);
}

}  // namespace glitzway::engine

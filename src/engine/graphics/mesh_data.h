#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace glitzway::engine {

struct MeshVertex {
    Vec3 position;
    /// A unit vector times 127.
    std::array<std::int8_t, 3> normal{};
    /// How strongly it mirrors the sun, up to 127.
    std::int8_t gloss = 0;
    /// Its alpha is how much it glows, that is, ignores the light.
    Pixel color;
};

/// Coloured triangles, wound clockwise as seen from outside, and the file that holds them.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    /// Throws when the bytes are not a whole and sound mesh.
    static MeshData Decode(std::string_view bytes);
    std::string Encode() const;

    int triangleCount() const { return int(indices.size() / 3); }
    Bounds Measure() const;
};

}  // namespace glitzway::engine

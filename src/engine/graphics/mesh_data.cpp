/*
 * Turns a mesh into bytes and back, and measures the box around it. Encode and Decode must keep
 * the same order of header, vertices and indices, as only the header's counts tell where each part
 * ends. Decode throws on a wrong mark, on missing bytes and on an index past the last vertex.
 */
#include "engine/graphics/mesh_data.h"

#include <cstring>
#include <span>
#include <stdexcept>

namespace glitzway::engine {
namespace {

/// The package is built on the machine that plays it, so the file is the structures as they lie in memory.
struct Header {
    std::array<char, 4> magic{'M', 'E', 'S', 'H'};
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
};

template <class T>
void Append(std::string& bytes, std::span<const T> values) {
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

template <class T>
std::vector<T> Take(std::string_view& bytes, std::size_t count) {
    // Dividing the size, rather than multiplying the count, cannot overflow however large a count
    // the file gives. For example, 7 bytes hold 7 / 2 = 3 indices.
    if (bytes.size() / sizeof(T) < count) throw std::runtime_error("the mesh is cut short");
    std::vector<T> values(count);
    std::copy_n(bytes.data(), count * sizeof(T), reinterpret_cast<char*>(values.data()));
    bytes.remove_prefix(count * sizeof(T));
    return values;
}

}  // namespace

MeshData MeshData::Decode(std::string_view bytes) {
    Header header = Take<Header>(bytes, 1).front();
    if (header.magic != Header{}.magic) throw std::runtime_error("not a mesh");
    // Braces are evaluated from left to right, so the vertices are taken off the front before the
    // indices.
    MeshData mesh{Take<MeshVertex>(bytes, header.vertexCount), Take<std::uint16_t>(bytes, header.indexCount)};
    if (std::ranges::any_of(mesh.indices, [&](std::uint16_t index) { return index >= header.vertexCount; })) {
        throw std::runtime_error("the mesh names a vertex that it lacks");
    }
    return mesh;
}

std::string MeshData::Encode() const {
    Header header{.vertexCount = std::uint32_t(vertices.size()), .indexCount = std::uint32_t(indices.size())};
    std::string bytes;
    Append<Header>(bytes, {&header, 1});
    Append<MeshVertex>(bytes, vertices);
    Append<std::uint16_t>(bytes, indices);
    return bytes;
}

Bounds MeshData::Measure() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vec3 min = vertices.front().position, max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace glitzway::engine

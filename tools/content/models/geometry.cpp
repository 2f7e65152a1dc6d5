/*
 * Builds and reshapes a list of separate triangles, then packs it into an indexed mesh.
 * `AddTriangle` is the gate that drops slivers and winds each triangle to agree with its normals;
 * `Deform` and `Cut` empty the list and refill it through that gate, so their results obey the
 * same rules. `Paint`, `Flatten` and `RemoveFacing` work on the list in place. Points are shared
 * only in `ToMesh`, so until then each triangle owns its three corners.
 */
#include "content/models/geometry.h"

#include <limits>
#include <map>
#include <stdexcept>

namespace glitzway::content {
namespace {

using namespace engine;

constexpr float kLeastArea = 1e-9f;
/// Small against any shape, large against rounding.
constexpr float kProbeStep = 0.01f;
/// Points nearer than this are one.
constexpr float kWeldDistance = 1e-4f;
/// How squarely a triangle must face a direction to count as facing it.
constexpr float kFacing = 0.95f;

// Its length is twice the area, and its direction follows the order of the corners, so swapping
// two corners turns it round.
Vec3 AreaVector(const Geometry::Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

/// Unlike `Normalized`, keeps the direction of the very short vectors that small triangles give.
Vec3 Direction(Vec3 vector) {
    return glm::length(vector) > 0 ? glm::normalize(vector) : kUp;
}

/// Where a normal goes when the axes go to these three, mirrored or not.
Vec3 TurnNormal(Vec3 normal, Vec3 x, Vec3 y, Vec3 z) {
    // Cross products of the moved axes keep a normal square to a stretched surface. With x
    // doubled, the normal (1, 1, 0) becomes (1, 2, 0), and the tangent (1, -1, 0) becomes (2, -1,
    // 0): their dot product is still 0.
    Vec3 turned = glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z;
    if (glm::length(turned) < 1e-6f) return normal;
    // A mirroring has a negative determinant, which turns the cross products inwards; the minus
    // turns them out again.
    return Direction(glm::dot(x, glm::cross(y, z)) < -1e-9f ? -turned : turned);
}

SurfacePoint Between(const SurfacePoint& a, const SurfacePoint& b, float t) {
    return {Lerp(a.position, b.position, t), Direction(Lerp(a.normal, b.normal, t)), Lerp(a.color, b.color, t),
            Lerp(a.glow, b.glow, t), Lerp(a.gloss, b.gloss, t)};
}

MeshVertex Pack(const SurfacePoint& point) {
    auto toByte = [](float part) { return std::int8_t(RoundToInt(std::clamp(part, -1.f, 1.f) * 127)); };
    return {point.position,
            {toByte(point.normal.x), toByte(point.normal.y), toByte(point.normal.z)},
            toByte(point.gloss),
            Pixel::From(point.color.WithAlpha(point.glow))};
}

// Normal, gloss and color are part of the key, so hard edges survive the welding: a cube of one
// color with flat faces keeps 24 vertices, not 8.
std::array<int, 11> WeldKey(const MeshVertex& v) {
    Vec3 cell = v.position / kWeldDistance;
    return {RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z), v.normal[0], v.normal[1], v.normal[2], v.gloss,
            v.color.r,          v.color.g,          v.color.b,          v.color.a};
}

}  // namespace

void Geometry::AddTriangle(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    Vec3 area = AreaVector({a, b, c});
    auto apart = [](const SurfacePoint& p, const SurfacePoint& q) {
        return glm::distance(p.position, q.position) > kWeldDistance;
    };
    // Area alone is not enough: a triangle 1 long with an edge of 0.00005 passes the area test,
    // yet two of its corners count as one point.
    if (glm::length(area) < kLeastArea || !apart(a, b) || !apart(b, c) || !apart(c, a)) return;
    _triangles.push_back(glm::dot(area, a.normal + b.normal + c.normal) >= 0 ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Geometry::AddQuad(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c, const SurfacePoint& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Geometry::AddFace(const std::vector<Vec3>& corners, Vec3 outwards) {
    // A fan around the first corner: five corners give three triangles, and fewer than three give
    // none. Only the sign of the dot product with `outwards` matters, so it need not have length
    // 1.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Vec3 normal = Direction(glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]));
        if (glm::dot(normal, outwards) < 0) normal = -normal;
        AddTriangle({corners[0], normal}, {corners[i - 1], normal}, {corners[i], normal});
    }
}

void Geometry::AddGrid(int columns, int rows, const std::function<SurfacePoint(int, int)>& pointAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // `pointAt` is asked for columns 0 to `columns` and rows 0 to `rows`, both included,
            // and up to four times for an inner point, so it must answer the same each time or the
            // cells come apart.
            AddQuad(pointAt(column, row), pointAt(column + 1, row), pointAt(column + 1, row + 1),
                    pointAt(column, row + 1));
        }
    }
}

void Geometry::Add(const Geometry& other) {
    _triangles.insert(_triangles.end(), other._triangles.begin(), other._triangles.end());
}

void Geometry::Deform(const std::function<Vec3(Vec3)>& move) {
    // The old list is moved out before the loop, because `AddTriangle` refills `_triangles`
    // meanwhile.
    for (Triangle triangle : std::exchange(_triangles, {})) {
        for (SurfacePoint& point : triangle) {
            Vec3 moved = move(point.position);
            auto slope = [&](Vec3 axis) { return (move(point.position + axis * kProbeStep) - moved) / kProbeStep; };
            // The slopes are measured around the old position, so the normal has to be turned
            // before the position is replaced.
            point.normal = TurnNormal(point.normal, slope(kRight), slope(kUp), slope(kForward));
            point.position = moved;
        }
        AddTriangle(triangle[0], triangle[1], triangle[2]);
    }
}

void Geometry::Transform(const Mat4& matrix) {
    Deform([&](Vec3 position) { return Vec3(matrix * Vec4(position, 1)); });
}

void Geometry::Paint(const std::function<void(SurfacePoint&)>& paint) {
    for (Triangle& triangle : _triangles) std::ranges::for_each(triangle, paint);
}

void Geometry::Flatten() {
    for (Triangle& triangle : _triangles) {
        Vec3 normal = Direction(AreaVector(triangle));
        for (SurfacePoint& point : triangle) point.normal = normal;
    }
}

void Geometry::AddBackFaces() {
    // Loops over a copy, as `AddTriangle` appends to the list. The reversed normals make it wind
    // the new triangle the other way.
    for (Triangle triangle : std::vector(_triangles)) {
        for (SurfacePoint& point : triangle) point.normal = -point.normal;
        AddTriangle(triangle[0], triangle[1], triangle[2]);
    }
}

void Geometry::RemoveFacing(Vec3 direction) {
    std::erase_if(_triangles, [&](const Triangle& triangle) {
        // `direction` must have length 1 for the limit to hold: 0.95 then means within about 18
        // degrees.
        return glm::dot(Direction(AreaVector(triangle)), direction) > kFacing;
    });
}

void Geometry::Cut(const Plane& plane) {
    for (const Triangle& triangle : std::exchange(_triangles, {})) {
        std::vector<SurfacePoint> sides[2];
        for (int i = 0; i < 3; ++i) {
            const SurfacePoint &from = triangle[i], &to = triangle[(i + 1) % 3];
            float here = plane.SignedDistance(from.position), there = plane.SignedDistance(to.position);
            sides[here > 0].push_back(from);
            if ((here > 0) == (there > 0)) continue;
            // Both sides get the same new point, so the halves still meet. Distances of 1 and -3
            // give t = 1/4. The divisor cannot be 0, since exactly one of the two distances is
            // above 0.
            for (auto& side : sides) side.push_back(Between(from, to, here / (here - there)));
        }
        for (const auto& side : sides) {
            for (std::size_t i = 2; i < side.size(); ++i) AddTriangle(side[0], side[i - 1], side[i]);
        }
    }
}

Bounds Geometry::bounds() const {
    if (_triangles.empty()) return {};
    Vec3 min = _triangles[0][0].position, max = min;
    for (const Triangle& triangle : _triangles) {
        for (const SurfacePoint& point : triangle) {
            min = glm::min(min, point.position);
            max = glm::max(max, point.position);
        }
    }
    return Bounds::FromMinMax(min, max);
}

MeshData Geometry::ToMesh() const {
    MeshData mesh;
    std::map<std::array<int, 11>, std::uint16_t> known;
    for (const Triangle& triangle : _triangles) {
        for (const SurfacePoint& point : triangle) {
            MeshVertex vertex = Pack(point);
            auto [entry, isNew] = known.try_emplace(WeldKey(vertex), std::uint16_t(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
        // Checked after each triangle: an index can wrap round only within the triangle that
        // passes the limit, and the throw then discards the mesh.
        if (mesh.vertices.size() > std::numeric_limits<std::uint16_t>::max()) {
            throw std::runtime_error("the model has more than 65,535 vertices");
        }
    }
    return mesh;
}

}  // namespace glitzway::content

#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/mesh_data.h"

namespace glitzway::content {

using engine::Vec2;
using engine::Vec3;

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
    engine::Color color;
    float glow = 0;
    float gloss = 0;
};

/// Loose triangles on their way to becoming a mesh. Normals say which side is out: winding follows them by itself.
class Geometry {
public:
    using Triangle = std::array<SurfacePoint, 3>;

    /// One without area is dropped, so a grid may pinch together at a pole.
    void AddTriangle(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c);
    void AddQuad(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c, const SurfacePoint& d);
    /// A flat convex face, lit as one, on the side that `outwards` points to.
    void AddFace(const std::vector<Vec3>& corners, Vec3 outwards);
    /// Joins the points of a grid of `columns` by `rows` cells.
    void AddGrid(int columns, int rows, const std::function<SurfacePoint(int column, int row)>& pointAt);
    void Add(const Geometry& other);

    /// Moves every point, and turns its normal as the surface around it turns.
    void Deform(const std::function<Vec3(Vec3)>& move);
    void Transform(const engine::Mat4& matrix);
    void Paint(const std::function<void(SurfacePoint&)>& paint);
    /// Lights each triangle as a flat facet.
    void Flatten();
    void AddBackFaces();
    void RemoveFacing(Vec3 direction);
    /// Splits the triangles that cross the plane.
    void Cut(const engine::Plane& plane);

    const std::vector<Triangle>& triangles() const { return _triangles; }
    engine::Bounds bounds() const;
    /// Shares equal vertices. Throws when there are more than a mesh can hold.
    engine::MeshData ToMesh() const;

private:
    std::vector<Triangle> _triangles;
};

}  // namespace glitzway::content

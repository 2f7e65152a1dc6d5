/*
 * Builds the geometry of the basic solids. Round ones describe a profile of (radius, height)
 * points with normals, which Revolve sweeps about the y axis; Extrude closes a figure with
 * triangulated faces and runs walls along its outlines, and also serves Wedge and the flat Star.
 * Box and Tube lay out grids of their own. Profiles run anticlockwise, up the outer side, so that
 * the normals on their right point outwards.
 */
#include "content/models/solids.h"

namespace glitzway::content::solids {
namespace {

using namespace engine;

Geometry Revolve(const std::vector<OutlinePoint>& profile, Sweep sweep) {
    Geometry solid;
    // A profile of n points makes n - 1 rows. Where a sharp corner comes twice, the row between
    // its copies has no height and only switches the normal.
    solid.AddGrid(sweep.segments, int(profile.size()) - 1, [&](int column, int row) {
        // With ten segments over 360 degrees, column 3 stands at 108.
        Vec2 around = OnCircle(sweep.degrees * float(column) / float(sweep.segments));
        auto spin = [&](Vec2 flat) { return Vec3(flat.x * around.x, flat.y, flat.x * around.y); };
        return SurfacePoint{spin(profile[row].position), spin(profile[row].normal)};
    });
    return solid;
}

void AddArc(std::vector<OutlinePoint>& profile, Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so there is one point more than steps. At radius 0 the points
    // coincide but their normals still turn, which makes a sharp edge with correct light on either
    // side.
    for (int step = 0; step <= steps; ++step) {
        Vec2 normal = OnCircle(Lerp(from, to, float(step) / float(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

void AddFlatFigure(Geometry& solid, const Figure& figure, float z, Vec3 normal) {
    for (auto [a, b, c] : Triangulate(figure)) {
        solid.AddTriangle({Vec3(a, z), normal}, {Vec3(b, z), normal}, {Vec3(c, z), normal});
    }
}

/// The side of an extrusion along one outline, with its two bevels.
void AddWall(Geometry& solid, const Outline& outline, float halfDepth, float bevel) {
    std::vector<OutlinePoint> wall = WithNormals(outline, true);
    Outline inset = Inset(outline, bevel);
    // The rows run from front to back: face edge, wall, wall, face edge. A half depth of 0.5 with
    // a bevel of 0.1 puts them at z = -0.5, -0.4, 0.4 and 0.5. The outer rows take the normal of
    // the face, so the light blends across the bevel.
    solid.AddGrid(int(wall.size()) - 1, 3, [&](int column, int row) {
        auto [position, normal] = wall[column];
        float side = row < 2 ? -1 : 1;
        if (row == 1 || row == 2) return SurfacePoint{Vec3(position, side * (halfDepth - bevel)), Vec3(normal, 0)};
        // The wall has more points than the outline, as sharp corners come twice and the first is
        // repeated, so its index does not fit the inset. WithNormals copies positions unchanged,
        // which lets an exact comparison find the corner.
        Vec2 onFace = inset[std::ranges::find(outline, position) - outline.begin()];
        return SurfacePoint{Vec3(onFace, side * halfDepth), kForward * side};
    });
}

Geometry SharpBox(Vec3 half) {
    Geometry box;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 out, u, v;
        // The other two axes follow in turn: for y, u is z and v is x.
        out[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        for (Vec3 face : {out, -out}) {
            box.AddFace({(face - u - v) * half, (face + u - v) * half, (face + u + v) * half, (face - u + v) * half},
                        face);
        }
    }
    return box;
}

}  // namespace

Geometry Box(Vec3 size, float round, int steps) {
    Vec3 half = size / 2.f;
    // A radius beyond the smallest half side would turn the core inside out.
    round = std::min({round, half.x, half.y, half.z});
    if (round <= 0) return SharpBox(half);

    // A sphere pulled apart into its eight octants; the gaps between them are the edges and the sides.
    Vec3 core = half - round;
    int perQuarter = steps + 1;
    auto angleAt = [&](int index) {
        // Each quarter has both of its end angles, so 90 comes twice: with two steps the indices 0
        // to 5 give 0, 45, 90, 90, 135 and 180. Between the two copies only the octant changes,
        // and that strip becomes a flat side.
        return 90 * (float(index / perQuarter) + float(index % perQuarter) / float(steps));
    };
    Geometry box;
    box.AddGrid(4 * perQuarter, 2 * perQuarter - 1, [&](int column, int row) {
        // The column after the last is the first again, which closes the ring.
        column %= 4 * perQuarter;
        Vec2 around = OnCircle(angleAt(column)), rise = OnCircle(angleAt(row) - 90);
        // The middle of each quarter gives the signs of its corner: (+, +), (-, +), (-, -), (+,
        // -).
        Vec2 quarter = glm::sign(OnCircle(45 + 90 * float(column / perQuarter)));
        Vec3 normal(around.x * rise.x, rise.y, around.y * rise.x);
        return SurfacePoint{core * Vec3(quarter.x, row < perQuarter ? -1 : 1, quarter.y) + normal * round, normal};
    });
    // The first and last rows shrink to the four corners of the core, which leaves the top and
    // bottom open between them.
    for (float y : {-half.y, half.y}) {
        box.AddFace({{-core.x, y, -core.z}, {core.x, y, -core.z}, {core.x, y, core.z}, {-core.x, y, core.z}}, kUp * y);
    }
    return box;
}

Geometry Wedge(Vec3 size) {
    Vec3 half = size / 2.f;
    Geometry wedge = Extrude({{{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}}, size.x);
    // The triangle was drawn as (z, y) and extruded along z, so x and z change places to put the
    // slope along z and size.x along x.
    wedge.Deform([](Vec3 point) { return Vec3(point.z, point.y, point.x); });
    wedge.Flatten();
    return wedge;
}

Geometry Lathe(Outline profile, Sweep sweep) {
    // Ends off the axis are led to it: (1, 0), (1, 2) becomes (0, 0), (1, 0), (1, 2), (0, 2).
    if (profile.front().x > 0) profile.insert(profile.begin(), {0, profile.front().y});
    if (profile.back().x > 0) profile.push_back({0, profile.back().y});
    // Judged after the ends are closed, since the area then tells the direction: a profile given
    // from top to bottom comes out negative and is turned round.
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);
    return Revolve(WithNormals(profile, false), sweep);
}

Geometry Cylinder(float radius, float height, float round, int steps, Sweep sweep) {
    float half = height / 2;
    // Limited so that the rounded edges neither pass the axis nor each other. With radius and half
    // height both equal to it, the result is a sphere.
    round = std::min({round, radius, half});
    std::vector<OutlinePoint> profile{{{0, -half}, {0, -1}}};
    AddArc(profile, {radius - round, round - half}, round, -90, 0, steps);
    AddArc(profile, {radius - round, half - round}, round, 0, 90, steps);
    profile.push_back({{0, half}, {0, 1}});
    return Revolve(profile, sweep);
}

Geometry Sphere(float fromLatitude, int rings, Sweep sweep) {
    Vec2 rim = OnCircle(fromLatitude);
    // The first two points make the flat base, lit from below. The arc then starts at the rim
    // again with the sphere's own normal, which keeps the edge sharp.
    std::vector<OutlinePoint> profile{{{0, rim.y}, {0, -1}}, {rim, {0, -1}}};
    AddArc(profile, {}, 1, fromLatitude, 90, rings);
    return Revolve(profile, sweep);
}

Geometry Torus(float radius, float thickness, int sides, Sweep sweep) {
    std::vector<OutlinePoint> profile;
    // The arc ends where it began, so the ring closes without a further point.
    AddArc(profile, {radius, 0}, thickness, 0, 360, sides);
    return Revolve(profile, sweep);
}

namespace {

/// The strips of a pipe's rings that reach `width` in from its two sides, the corners of the rings at 0 and at half
/// way round, past as many corners of the ring as it takes. Where a strip ends between two corners it is lit as at
/// the corner before: what shows of it, beyond what lies over the pipe, is the part nearest that corner, and a pipe
/// flattened to a band is lit there as the face from that corner is.
void AddRims(Geometry& tube, const std::vector<std::vector<SurfacePoint>>& rings, float width) {
    const int sides = int(rings.front().size());
    const auto& first = rings.front();
    const Vec3 firstCenter = (first[0].position + first[std::size_t(sides / 2)].position) / 2.f;
    const float radius = glm::distance(first[0].position, firstCenter);
    for (int outer : {0, sides / 2}) {
        // Stepping by sides - 1 walks backwards round the ring: with 8 sides, corner 0 leads to 1,
        // 2 one way and to 7, 6 the other.
        for (int turn : {1, sides - 1}) {
            // The corners that the strip passes, counted on the first ring; every ring has them at the same places.
            std::vector<int> corners{outer};
            float reach = 0;
            for (int corner = (outer + turn) % sides; reach < width && corner != (outer + sides / 2) % sides;
                 corner = (corner + turn) % sides) {
                corners.push_back(corner);
                // How far in from the side this corner lies. On 8 sides at radius 1, corner 1 lies
                // 0.293 in and corner 2 a full 1, so a width of 0.2 stops at corner 1 and 0.5 at
                // corner 2.
                reach = radius - glm::dot(first[std::size_t(corner)].position - firstCenter,
                                          Normalized(first[std::size_t(outer)].position - firstCenter));
            }
            auto pointAt = [&](int column, int row) {
                const std::vector<SurfacePoint>& ring = rings[std::size_t(row)];
                const SurfacePoint& at = ring[std::size_t(corners[std::size_t(column)])];
                if (column + 1 < int(corners.size())) return at;
                const SurfacePoint& before = ring[std::size_t(corners[std::size_t(column - 1)])];
                const Vec3 center = (ring[0].position + ring[std::size_t(sides / 2)].position) / 2.f;
                const Vec3 outwards = Normalized(ring[std::size_t(outer)].position - center);
                const float side = glm::dot(ring[std::size_t(outer)].position - center, outwards);
                // Measured afresh on each ring, as the radius may change along the pipe while the
                // width does not.
                const float from = side - glm::dot(before.position - center, outwards);
                const float to = side - glm::dot(at.position - center, outwards);
                if (to <= width) return at;
                // With a width of 0.2 between corners at 0 and 0.293, the strip ends about 0.68 of
                // the way along.
                return SurfacePoint{Lerp(before.position, at.position, (width - from) / (to - from)), before.normal};
            };
            tube.AddGrid(int(corners.size()) - 1, int(rings.size()) - 1, pointAt);
        }
    }
}

}  // namespace

Geometry Tube(const std::vector<Vec3>& path, Vec2 radii, int sides, float rim) {
    int last = int(path.size()) - 1;
    // An inner point takes the direction between its two neighbours, so its ring halves the bend
    // when both are equally far; an end point has only one neighbour to go by.
    auto headingAt = [&](int i) { return Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]); };

    // Each ring takes its sideways axis from the one before, so the pipe never twists.
    std::vector<std::vector<SurfacePoint>> rings(path.size());
    // An axis nearly along the path would all but vanish when projected on the ring's plane, so a
    // path that starts along x starts from up instead.
    Vec3 across = std::abs(headingAt(0).x) < 0.9f ? kRight : kUp;
    for (int i = 0; i <= last; ++i) {
        across = Normalized(ProjectOnPlane(across, headingAt(i)));
        for (int side = 0; side < sides; ++side) {
            Vec3 normal = AngleAxis(360 * float(side) / float(sides), headingAt(i)) * across;
            // The radius goes by the point's index and not by length: of three points from 0.1 to
            // 0.3, the middle one gets 0.2 wherever it lies. The path needs two points or more, or
            // this divides by 0.
            rings[i].push_back({path[i] + normal * Lerp(radii.x, radii.y, float(i) / float(last)), normal});
        }
    }

    Geometry tube;
    // Strips at the sides leave the ends of the pipe open, so the caps are skipped as well.
    if (rim > 0) {
        AddRims(tube, rings, rim);
        return tube;
    }
    tube.AddGrid(sides, last, [&](int column, int row) { return rings[row][column % sides]; });
    for (int end : {0, last}) {
        std::vector<Vec3> cap;
        for (const SurfacePoint& point : rings[end]) cap.push_back(point.position);
        tube.AddFace(cap, end == 0 ? -headingAt(end) : headingAt(end));
    }
    return tube;
}

Geometry Extrude(const Figure& figure, float depth, float bevel) {
    float half = depth / 2;
    // At half the depth the two bevels meet: a depth of 0.2 holds a bevel of 0.3 down to 0.1.
    bevel = std::min(bevel, half);
    Figure face{Inset(figure.rim, bevel)};
    // The solid lies to the left of a clockwise hole, so the same inset widens the hole while it
    // narrows the rim.
    for (const Outline& hole : figure.holes) face.holes.push_back(Inset(hole, bevel));

    Geometry solid;
    AddFlatFigure(solid, face, -half, -kForward);
    if (depth <= 0) return solid;
    AddFlatFigure(solid, face, half, kForward);
    AddWall(solid, figure.rim, half, bevel);
    for (const Outline& hole : figure.holes) AddWall(solid, hole, half, bevel);
    return solid;
}

Geometry Star(Vec2 radii, int points, float depth, float peak) {
    Outline rim;
    // Starts at 90 degrees so that a point stands upright, and alternates between the two radii:
    // five points make ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) rim.push_back(OnCircle(90 + 180 * float(i) / float(points)) * radii[i % 2]);
    if (peak <= 0) return Extrude({rim}, depth);

    Geometry star;
    AddWall(star, rim, depth / 2, 0);
    for (float side : {-1.f, 1.f}) {
        float z = side * depth / 2;
        for (std::size_t i = 0; i < rim.size(); ++i) {
            // Each edge of the rim makes one facet with the raised middle. A depth of 0.2 and a
            // peak of 0.1 put the middles at z = -0.2 and 0.2.
            star.AddFace({{0, 0, z + side * peak}, Vec3(rim[i], z), Vec3(rim[(i + 1) % rim.size()], z)},
                         kForward * side);
        }
    }
    return star;
}

}  // namespace glitzway::content::solids

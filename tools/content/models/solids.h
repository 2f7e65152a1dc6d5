#pragma once

#include "content/models/geometry.h"
#include "content/models/outline.h"

/// The shapes that models are made of: white, upright, and centred on the origin unless they are given as points.
/// Flat ones face -z.
namespace glitzway::content::solids {

/// How a profile is swept about the y axis, from +x towards +z.
struct Sweep {
    int segments = 10;
    float degrees = 360;
};

/// Edges are rounded in `steps` facets each, and lit as if they were smooth.
Geometry Box(Vec3 size, float round = 0, int steps = 1);
/// Rises towards +z.
Geometry Wedge(Vec3 size);

/// The profile is (radius, height) from bottom to top. Both ends are closed.
Geometry Lathe(Outline profile, Sweep sweep);
Geometry Cylinder(float radius, float height, float round, int steps, Sweep sweep);
/// Of radius 1, from a latitude up to the top; closed below.
Geometry Sphere(float fromLatitude, int rings, Sweep sweep);
Geometry Torus(float radius, float thickness, int sides, Sweep sweep);
/// A pipe through the points, whose radius runs from `radii.x` to `radii.y`. With a `rim`, only that much of its width
/// at either side is made, up to the next corner of its ring: the rest of a pipe that lies under another one, which
/// would be painted for nothing.
Geometry Tube(const std::vector<Vec3>& path, Vec2 radii, int sides, float rim = 0);

/// With no depth, only the front face.
Geometry Extrude(const Figure& figure, float depth, float bevel = 0);
/// `peak` raises the middle of each face, which cuts it into facets.
Geometry Star(Vec2 radii, int points, float depth, float peak);

}  // namespace glitzway::content::solids

#pragma once

#include <array>
#include <vector>

#include "content/models/geometry.h"

namespace glitzway::content {

/// The corners of a line in the plane.
using Outline = std::vector<Vec2>;

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

/// A closed outline, anticlockwise, and the clockwise holes in it.
struct Figure {
    Outline rim;
    std::vector<Outline> holes;
};

/// The point at an angle on the unit circle.
Vec2 OnCircle(float degrees);
/// Positive for an anticlockwise outline.
float SignedArea(const Outline& outline);
bool Encloses(const Outline& outline, Vec2 point);

/// Gives each corner the normal on the right of the line. A gentle corner is smooth; a sharp one comes twice, with
/// the normal of each side. A closed line ends where it began.
std::vector<OutlinePoint> WithNormals(const Outline& line, bool closed);
/// Moves every edge of a closed outline to its left, which is inwards for a figure.
Outline Inset(const Outline& outline, float distance);
std::vector<std::array<Vec2, 3>> Triangulate(const Figure& figure);

}  // namespace glitzway::content

/*
 * Geometry on outlines held as lists of corners, where the last corner joins the first without
 * being repeated. Nearly all of it rests on the sign of Turn: left is positive, so the inside of
 * an anticlockwise rim, and the solid around a clockwise hole, lie to the left of each edge.
 * Triangulate first has JoinHole merge the holes into one rim, then cuts off corners that IsEar
 * accepts.
 */
#include "content/models/outline.h"

#include <limits>

namespace glitzway::content {
namespace {

/// The cosine of the sharpest turn that is still lit as a curve.
constexpr float kSmoothTurn = 0.7f;
/// Keeps the inset of a needle-sharp corner from shooting off.
constexpr float kLeastMitre = 0.25f;

// Twice the signed area of the triangle: positive when c lies left of the line from a to b, 0 when
// it lies on it.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 RightOf(Vec2 from, Vec2 to) {
    return engine::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

Vec2 Before(const Outline& outline, std::size_t i) {
    // The size is added before 1 is taken away, as an unsigned index would wrap below 0: corner 0
    // of 4 gives 3.
    return outline[(i + outline.size() - 1) % outline.size()];
}

Vec2 After(const Outline& outline, std::size_t i) {
    return outline[(i + 1) % outline.size()];
}

bool Crosses(const Outline& outline, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = After(outline, i);
        // Strictly below 0, so touching does not count. A slit starts and ends on corners, and
        // their own edges would otherwise block it.
        if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
    }
    return false;
}

/// Whether a point lies within the inner angle of a corner.
bool OpensTowards(const Outline& outline, std::size_t i, Vec2 point) {
    Vec2 a = Before(outline, i), b = outline[i], c = After(outline, i);
    bool leftOfFirst = Turn(a, b, point) > 0, leftOfSecond = Turn(b, c, point) > 0;
    return Turn(a, b, c) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

/// Makes a hole part of the rim, through a slit where the two are nearest.
void JoinHole(Outline& rim, const Outline& hole, const std::vector<Outline>& holes) {
    std::size_t onRim = 0, onHole = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t r = 0; r < rim.size(); ++r) {
        for (std::size_t h = 0; h < hole.size(); ++h) {
            float length = glm::distance(rim[r], hole[h]);
            auto blocks = [&](const Outline& outline) { return Crosses(outline, rim[r], hole[h]); };
            // The angle test matters once a hole has been joined, as the rim then has corners at
            // the same place twice and only the copy that faces the hole will do.
            if (length >= shortest || !OpensTowards(rim, r, hole[h]) || blocks(rim) ||
                std::ranges::any_of(holes, blocks))
                continue;
            shortest = length;
            onRim = r;
            onHole = h;
        }
    }
    Outline detour{rim[onRim]};
    // Goes once round the hole and back to its first corner, and the rim's corner stays in place
    // after the detour. A rim of 4 and a hole of 4 thus make 4 + 4 + 2 = 10 corners.
    for (std::size_t i = 0; i <= hole.size(); ++i) detour.push_back(hole[(onHole + i) % hole.size()]);
    rim.insert(rim.begin() + std::ptrdiff_t(onRim), detour.begin(), detour.end());
}

bool IsEar(const Outline& rim, std::size_t i) {
    Vec2 a = Before(rim, i), b = rim[i], c = After(rim, i);
    return Turn(a, b, c) > 0 && std::ranges::none_of(rim, [&](Vec2 p) {
               // Compared by place and not by index, since the second copy of a slit's corner
               // would otherwise spoil every ear there.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // The triangles from the origin add up to the area wherever the origin lies: the unit square
    // gives 0 + 1 + 1 + 0, halved to 1.
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Turn({}, outline[i], After(outline, i));
    return twice / 2;
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = After(outline, i);
        // Counts the edges to the right of the point; an odd number means inside, whichever way
        // the outline winds. With one end tested as above and the other as not above, a corner
        // shared by two edges counts once and level edges are passed over.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

std::vector<OutlinePoint> WithNormals(const Outline& line, bool closed) {
    std::vector<OutlinePoint> points;
    for (std::size_t i = 0; i < line.size(); ++i) {
        Vec2 in = RightOf(Before(line, i), line[i]), out = RightOf(line[i], After(line, i));
        if (!closed && i == 0) in = out;
        if (!closed && i + 1 == line.size()) out = in;
        // An octagon turns by 45 degrees, a cosine of 0.707, and is smooth; a square's corner
        // gives 0 and is split.
        if (glm::dot(in, out) > kSmoothTurn) {
            points.push_back({line[i], engine::Normalized(in + out)});
        } else {
            points.insert(points.end(), {{line[i], in}, {line[i], out}});
        }
    }
    if (closed) points.push_back(points.front());
    return points;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 in = RightOf(Before(outline, i), outline[i]), out = RightOf(outline[i], After(outline, i));
        // Puts the corner at the given distance from both of its edges: at a right angle it moves
        // by that distance along each axis. The corners keep their number and order, which AddWall
        // relies on.
        inset.push_back(outline[i] - (in + out) * distance / std::max(1 + glm::dot(in, out), kLeastMitre));
    }
    return inset;
}

std::vector<std::array<Vec2, 3>> Triangulate(const Figure& figure) {
    Outline rim = figure.rim;
    for (const Outline& hole : figure.holes) JoinHole(rim, hole, figure.holes);

    std::vector<std::array<Vec2, 3>> triangles;
    // An outline that crosses itself runs out of ears, and is filled as far as it goes.
    for (std::size_t i = 0; rim.size() >= 3 && i < rim.size();) {
        if (!IsEar(rim, i)) {
            ++i;
            continue;
        }
        triangles.push_back({Before(rim, i), rim[i], After(rim, i)});
        rim.erase(rim.begin() + std::ptrdiff_t(i));
        // Taking a corner away can turn earlier ones into ears, so the search starts again. Ten
        // corners make eight triangles when nothing is left over.
        i = 0;
    }
    return triangles;
}

}  // namespace glitzway::content

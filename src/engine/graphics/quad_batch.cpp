#include "engine/graphics/quad_batch.h"

#include <algorithm>

namespace glitzway::engine {
namespace {

constexpr float kGlyphEdge = 0.5f;
/// An edge of 0 would mark the shape as a picture, and would fill the glyph's whole cell.
constexpr float kLowestEdge = 0.02f;

Pixel StyleOf(const Paint& paint) {
    if (!paint.glyph) return Pixel::From({0, paint.grey, paint.texture ? 1.f : 0.f, paint.additive});
    float edge = std::max(kGlyphEdge - paint.glyph->weight, kLowestEdge);
    float outlineEdge = std::max(edge - paint.glyph->outline, kLowestEdge);
    return Pixel::From({edge, outlineEdge, paint.glyph->softness, paint.additive});
}

Pixel Drained(Color color, float grey) {
    if (grey <= 0) return Pixel::From(color);
    float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Pixel::From(Lerp(color, Color{brightness, brightness, brightness, color.a}, grey));
}

/// The rectangle that four corners make when they lie upright on its corners, in any order.
std::optional<Rect> UprightRect(std::span<const QuadBatch::Vertex> corners) {
    if (corners.size() != 4) return std::nullopt;
    Vec2 min(corners[0].position), max = min;
    for (const QuadBatch::Vertex& corner : corners) {
        min = glm::min(min, Vec2(corner.position));
        max = glm::max(max, Vec2(corner.position));
    }
    for (const QuadBatch::Vertex& corner : corners) {
        Vec2 at(corner.position);
        if ((at.x != min.x && at.x != max.x) || (at.y != min.y && at.y != max.y)) return std::nullopt;
        // Upright in one plane: a quad of the sky's sphere or of the world may line up so only in its projection.
        if (corner.position.z != corners[0].position.z) return std::nullopt;
    }
    return Rect{min, max - min};
}

/// The one rectangle that two make when they share a whole side.
std::optional<Rect> Joined(const Rect& a, const Rect& b) {
    for (int axis : {0, 1}) {
        const int other = 1 - axis;
        if (a.min()[other] != b.min()[other] || a.max()[other] != b.max()[other]) continue;
        if (a.max()[axis] == b.min()[axis] || b.max()[axis] == a.min()[axis]) {
            const Vec2 min = glm::min(a.min(), b.min());
            return Rect{min, glm::max(a.max(), b.max()) - min};
        }
    }
    return std::nullopt;
}

/// The parts of `rect` that `hole` leaves: the full width below and above it, and beside it between those.
std::vector<Rect> Around(const Rect& rect, const Rect& hole) {
    const Vec2 min = glm::max(rect.min(), hole.min()), max = glm::min(rect.max(), hole.max());
    std::vector<Rect> parts;
    const auto add = [&](Vec2 from, Vec2 to) {
        if (to.x > from.x && to.y > from.y) parts.push_back({from, to - from});
    };
    add(rect.min(), {rect.max().x, min.y});
    add({rect.min().x, max.y}, rect.max());
    add({rect.min().x, min.y}, {min.x, max.y});
    add({max.x, min.y}, {rect.max().x, max.y});
    return parts;
}

/// A convex polygon of vertices: a triangle cut by up to four lines.
struct Polygon {
    std::array<QuadBatch::Vertex, 8> corners;
    std::uint32_t count = 0;
    void Add(const QuadBatch::Vertex& corner) { corners[count++] = corner; }
};

/// The point `share` of the way from `a` to `b`. The shader spreads a colour across a triangle multiplied by its
/// alpha, so the colour here is what that spreads to; the outline, which the last corner gives the whole triangle,
/// is the caller's to set.
QuadBatch::Vertex Between(const QuadBatch::Vertex& a, const QuadBatch::Vertex& b, float share) {
    const auto premultiplied = [](Pixel pixel) {
        const Color color = pixel.ToColor();
        return glm::vec4(glm::vec3(color.r, color.g, color.b) * color.a, color.a);
    };
    const glm::vec4 mixed = glm::mix(premultiplied(a.color), premultiplied(b.color), share);
    const glm::vec3 straight = mixed.a > 0 ? glm::vec3(mixed) / mixed.a : glm::vec3(0);
    QuadBatch::Vertex between = a;
    between.position = glm::mix(a.position, b.position, share);
    between.uv = glm::mix(a.uv, b.uv, share);
    between.color = Pixel::From({straight.r, straight.g, straight.b, mixed.a});
    return between;
}

/// The part of `polygon` on one side of the line where its `axis` is `at`: below it, or above.
Polygon Cut(const Polygon& polygon, int axis, float at, bool below) {
    Polygon part;
    const auto inside = [&](const QuadBatch::Vertex& corner) {
        return below ? corner.position[axis] <= at : corner.position[axis] >= at;
    };
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const QuadBatch::Vertex& from = polygon.corners[i];
        const QuadBatch::Vertex& to = polygon.corners[(i + 1) % polygon.count];
        if (inside(from)) part.Add(from);
        if (inside(from) != inside(to)) {
            part.Add(Between(from, to, (at - from.position[axis]) / (to.position[axis] - from.position[axis])));
        }
    }
    return part;
}

/// The pieces of `polygon` that `hole` leaves: left and right of it, and below and above it between those.
std::array<Polygon, 4> PiecesAround(const Polygon& polygon, const Rect& hole) {
    const Polygon middle = Cut(Cut(polygon, 0, hole.min().x, false), 0, hole.max().x, true);
    return {Cut(polygon, 0, hole.min().x, true), Cut(polygon, 0, hole.max().x, false),
            Cut(middle, 1, hole.min().y, true), Cut(middle, 1, hole.max().y, false)};
}

}  // namespace

void QuadBatch::Clear() {
    _matrix = Mat4(1);
    _clip.reset();
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _covers.clear();
    _veil.reset();
    _runsHeld.reset();
    _models.clear();
}

void QuadBatch::HoldWhatIsBehind() {
    EndRun();
    _runsHeld = _runs.size() - 1;
}

void QuadBatch::EndRun() {
    if (_runs.empty() || _runs.back().indexCount > 0 || _runs.back().modelCount > 0) StartRun();
}

void QuadBatch::AddRect(const Rect& rect, const Rect& uv, Color color, const Paint& paint) {
    auto corner = [&](Vec2 at) {
        return Corner{Vec3(rect.position + rect.size * at, 0), uv.position + uv.size * at, color};
    };
    AddFan(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, paint);
}

void QuadBatch::AddFan(std::span<const Corner> corners, const Paint& paint) {
    if (corners.size() < 3) return;
    const bool opaque = (!paint.texture || paint.opaque) && !paint.glyph && paint.additive <= 0 &&
                        std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a >= 1; });
    Run& run = RunFor(paint, opaque);

    auto first = std::uint32_t(_vertices.size());
    Pixel style = StyleOf(paint);
    // The shader drains a picture, whose colours it alone knows.
    float grey = paint.glyph || !paint.texture ? paint.grey : 0;
    bool outlined = paint.glyph && paint.glyph->outline > 0;
    for (const Corner& corner : corners) {
        // An outline fades with its glyph.
        Color outline = outlined ? paint.glyph->outlineColor * kWhite.WithAlpha(corner.color.a) : corner.color;
        _vertices.push_back({Vec3(_matrix * Vec4(corner.position, 1)), corner.uv, Drained(corner.color, grey),
                             Drained(outline, grey), style});
    }
    const std::size_t firstIndex = _indices.size();
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    run.indexCount = _indices.size() - run.firstIndex;

    if (!opaque) {
        if (firstIndex == 0 && _models.empty()) FindVeil(paint, std::span(_vertices).subspan(first));
        return;
    }
    const std::optional<Rect> rect = UprightRect(std::span(_vertices).subspan(first));
    if (!rect) return;
    const float z = _vertices[first].position.z;
    const std::size_t count = _indices.size() - firstIndex;
    HideCoveredBy(*rect, z);
    const std::size_t start = _indices.size() - count;
    if (!_covers.empty() && _covers.back().endIndex == start && _covers.back().clip == _clip && _covers.back().z == z) {
        if (std::optional<Rect> joined = Joined(_covers.back().rect, *rect)) {
            _covers.back().rect = *joined;
            _covers.back().endIndex = _indices.size();
            return;
        }
    }
    _covers.push_back({*rect, z, _clip, start, _indices.size()});
}

void QuadBatch::FindVeil(const Paint& paint, std::span<const Vertex> corners) {
    if (paint.texture || paint.glyph || paint.additive > 0 || _clip) return;
    const std::optional<Rect> rect = UprightRect(corners);
    const Pixel color = corners[0].color;
    if (rect && corners[0].position.z == 0 &&
        std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == color; })) {
        _veil = Veil{*rect, color, _indices.size()};
    }
}

void QuadBatch::HideCoveredBy(const Rect& rect, float z) {
    const auto under = [&](const Cover& cover) { return cover.z == z && (!_clip || cover.clip == _clip); };
    // Boxes stacked into a card each have an opaque middle, and each would be painted in full under the next.
    const auto within = [&](const Cover& cover) {
        return glm::all(glm::greaterThanEqual(cover.rect.min(), rect.min())) &&
               glm::all(glm::lessThanEqual(cover.rect.max(), rect.max()));
    };
    std::erase_if(_covers, [&](const Cover& cover) {
        if (!under(cover) || !within(cover)) return false;
        std::fill(_indices.begin() + std::ptrdiff_t(cover.firstIndex),
                  _indices.begin() + std::ptrdiff_t(cover.endIndex), _indices[cover.firstIndex]);
        return true;
    });
    // Their sides, painted as plain colour, lie mostly under the next box's: a plain one that is mostly hidden keeps
    // only the strips around what hides it. The last first, so that moving the indices after one leaves the others.
    for (std::size_t i = _covers.size(); i-- > 0;) {
        const Cover& cover = _covers[i];
        if (!under(cover) || cover.endIndex - cover.firstIndex != 6) continue;
        const Vec2 hidden =
            glm::max(glm::min(cover.rect.max(), rect.max()) - glm::max(cover.rect.min(), rect.min()), 0.f);
        if (hidden.x * hidden.y * 2 < cover.rect.size.x * cover.rect.size.y) continue;
        SplitAround(i, rect);
    }
}

void QuadBatch::SplitAround(std::size_t coverIndex, const Rect& hole) {
    const Cover cover = _covers[coverIndex];
    // A plain quad whose colour changes evenly across it, as a gradient's does: any point's colour follows from three
    // corners.
    std::array<const Vertex*, 4> corners{};  // At the lower left, lower right, upper left and upper right.
    for (std::size_t k = cover.firstIndex; k < cover.endIndex; ++k) {
        const Vertex& vertex = _vertices[_indices[k]];
        const int slot =
            int(vertex.position.x == cover.rect.max().x) + 2 * int(vertex.position.y == cover.rect.max().y);
        corners[std::size_t(slot)] = &vertex;
    }
    if (std::ranges::any_of(corners, [](const Vertex* corner) { return !corner; })) return;
    // A copy: the strips' corners grow the vertices, which may move them.
    const Vertex base = *corners[0];
    if (base.style.b != 0) return;  // A picture.
    const auto channels = [](const Vertex* corner) {
        const Pixel colour = corner->color;
        return glm::ivec4(colour.r, colour.g, colour.b, colour.a);
    };
    if (channels(corners[3]) != channels(corners[1]) + channels(corners[2]) - channels(corners[0])) return;
    const Color origin = base.color.ToColor(), across = corners[1]->color.ToColor() - origin,
                up = corners[2]->color.ToColor() - origin;

    std::vector<std::uint32_t> indices;
    std::vector<Cover> parts;
    const std::size_t shift = cover.firstIndex;
    for (const Rect& part : Around(cover.rect, hole)) {
        const auto first = std::uint32_t(_vertices.size());
        for (Vec2 at : {part.min(), Vec2(part.max().x, part.min().y), part.max(), Vec2(part.min().x, part.max().y)}) {
            const Vec2 share = (at - cover.rect.min()) / cover.rect.size;
            Vertex vertex = base;
            vertex.position = Vec3(at, cover.z);
            vertex.color = vertex.outlineColor = Pixel::From(origin + across * share.x + up * share.y);
            _vertices.push_back(vertex);
        }
        const std::size_t from = shift + indices.size();
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        parts.push_back({part, cover.z, cover.clip, from, shift + indices.size()});
    }
    const auto at = _indices.begin() + std::ptrdiff_t(cover.firstIndex);
    _indices.insert(_indices.erase(at, at + 6), indices.begin(), indices.end());
    const std::ptrdiff_t growth = std::ptrdiff_t(indices.size()) - 6;
    for (Run& run : _runs) {
        if (run.firstIndex > cover.firstIndex) {
            run.firstIndex = std::size_t(std::ptrdiff_t(run.firstIndex) + growth);
        } else if (run.firstIndex + run.indexCount > cover.firstIndex) {
            run.indexCount = std::size_t(std::ptrdiff_t(run.indexCount) + growth);
        }
    }
    for (Cover& later : std::span(_covers).subspan(coverIndex + 1)) {
        later.firstIndex = std::size_t(std::ptrdiff_t(later.firstIndex) + growth);
        later.endIndex = std::size_t(std::ptrdiff_t(later.endIndex) + growth);
    }
    _covers.erase(_covers.begin() + std::ptrdiff_t(coverIndex));
    _covers.insert(_covers.begin() + std::ptrdiff_t(coverIndex), parts.begin(), parts.end());
}

void QuadBatch::AddModel(Renderer& renderer) {
    Run& run = !_runs.empty() && _runs.back().clip == _clip ? _runs.back() : StartRun();
    _models.push_back(&renderer);
    ++run.modelCount;
}

void QuadBatch::CutAway(const HiddenBy& hidden) {
    _cutIndices.clear();
    _movedTo.clear();
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        _movedTo.push_back(_cutIndices.size());
        const std::array<std::uint32_t, 3> corners{_indices[i], _indices[i + 1], _indices[i + 2]};
        const auto keep = [&] { _cutIndices.insert(_cutIndices.end(), corners.begin(), corners.end()); };
        const Vec3 a = _vertices[corners[0]].position, b = _vertices[corners[1]].position,
                   c = _vertices[corners[2]].position;
        if (a.z != 0 || b.z != 0 || c.z != 0) {
            keep();
            continue;
        }
        const Vec2 min = glm::min(glm::min(Vec2(a), Vec2(b)), Vec2(c)),
                   max = glm::max(glm::max(Vec2(a), Vec2(b)), Vec2(c));
        const std::optional<Rect> hole = min == max ? std::nullopt : hidden(i, min, max);
        if (!hole) {
            keep();
        } else if (!(hole->Contains(min) && hole->Contains(max))) {
            Polygon triangle;
            for (std::uint32_t corner : corners) triangle.Add(_vertices[corner]);
            for (Polygon& piece : PiecesAround(triangle, *hole)) {
                const auto first = std::uint32_t(_vertices.size());
                for (std::uint32_t k = 0; k < piece.count; ++k) {
                    piece.corners[k].outlineColor = _vertices[corners[2]].outlineColor;
                }
                _vertices.insert(_vertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
                for (std::uint32_t k = 2; k < piece.count; ++k)
                    _cutIndices.insert(_cutIndices.end(), {first, first + k - 1, first + k});
            }
        }
    }
    _movedTo.push_back(_cutIndices.size());
    const auto moved = [&](std::size_t index) { return _movedTo[index / 3]; };
    for (Run& run : _runs) {
        const std::size_t end = moved(run.firstIndex + run.indexCount);
        run.firstIndex = moved(run.firstIndex);
        run.indexCount = end - run.firstIndex;
    }
    for (Cover& cover : _covers) {
        cover.firstIndex = moved(cover.firstIndex);
        cover.endIndex = moved(cover.endIndex);
    }
    if (_veil) _veil->endIndex = moved(_veil->endIndex);
    _indices.swap(_cutIndices);
}

QuadBatch::Run& QuadBatch::RunFor(const Paint& paint, bool opaque) {
    auto slot = paint.glyph ? &Run::glyphs : &Run::pictures;
    // A software rasterizer reads every texture of a draw call at every pixel, so plain colour, pictures and glyphs
    // each have calls of their own: a full-screen backdrop then costs its pixels alone.
    auto sameKind = [&](const Run& run) {
        if (run.indexCount == 0) return true;
        if (!paint.texture) return !run.pictures && !run.glyphs;
        return run.*slot == paint.texture;
    };
    // Opaque shapes go without blending, which spares reading what lies behind, so they keep to calls of their own.
    auto fits = [&](const Run& run) {
        return run.clip == _clip && run.modelCount == 0 && sameKind(run) &&
               (run.indexCount == 0 || run.opaque == opaque);
    };
    Run& run = !_runs.empty() && fits(_runs.back()) ? _runs.back() : StartRun();
    if (paint.texture) run.*slot = paint.texture;
    run.opaque = opaque;
    return run;
}

QuadBatch::Run& QuadBatch::StartRun() {
    return _runs.emplace_back(Run{.clip = _clip, .firstIndex = _indices.size(), .firstModel = _models.size()});
}

}  // namespace glitzway::engine

/*
 * Stores recipes as named models and builds geometry from them on demand. Make looks a model up
 * and MakeAll walks its shapes: a group recurses, a borrowed model is built from its stored
 * shapes, and anything else becomes a painted solid or text. Looks pass down through the calls,
 * while finished geometry comes back up to be placed, faded and merged. Borrowed names are
 * resolved only while building, so models may be added in any order before the Make that needs
 * them.
 */
#include "content/models/workshop.h"

#include <charconv>

#include "content/models/lettering.h"
#include "content/models/placing.h"
#include "content/models/solids.h"

namespace glitzway::content {
namespace {

using namespace engine;

constexpr int kDefaultSegments = 10;
constexpr int kDefaultTextSmoothness = 3;
// Counts borrowings only, not groups: the first has nesting 0, so a chain of 25 passes and the
// 26th fails.
constexpr int kDeepestNesting = 24;
/// Shade leans to violet, never to grey.
constexpr Color kDarkest = Color::Hex(0x150C2B);
constexpr Color kGroundShade = Color::Hex(0xA596BC);

Geometry Scaled(Geometry solid, Vec3 scale) {
    solid.Transform(Compose({}, {}, scale));
    return solid;
}

// The first field set wins, in the order of these tests. What is left is a flat outline, gathered
// in rim and extruded.
Geometry MakeSolid(const Shape& shape, int segments) {
    solids::Sweep sweep{segments, shape.arc};
    int ringsPerQuarter = std::max(segments / 4, 1);
    if (shape.box) return solids::Box(*shape.box, shape.round, shape.steps);
    if (shape.wedge) return solids::Wedge(*shape.wedge);
    if (shape.sphere) return Scaled(solids::Sphere(-90, shape.rings.value_or(segments / 2 + 1), sweep), *shape.sphere);
    if (shape.dome) return Scaled(solids::Sphere(0, shape.rings.value_or(ringsPerQuarter + 1), sweep), *shape.dome);
    if (auto size = shape.cylinder) return solids::Cylinder(size->x, size->y, shape.round, shape.steps, sweep);
    if (auto size = shape.capsule)
        return solids::Cylinder(size->x, size->y, size->x, shape.rings.value_or(ringsPerQuarter), sweep);
    if (shape.torus) return solids::Torus(shape.torus->x, shape.torus->y, shape.sides, sweep);
    if (shape.star) return solids::Star(*shape.star, shape.points, shape.depth, shape.peak);
    if (shape.lathe) return solids::Lathe(*shape.lathe, sweep);
    if (shape.tube) return solids::Tube(*shape.tube, shape.radius, std::max(segments, 3), shape.rim);
    if (const auto& size = shape.cone) {
        // Two numbers end in a point and three cut the tip off: {2, 6, 1} runs from (2, -3) to (1,
        // 3).
        float half = size->at(1) / 2;
        return solids::Lathe({{size->at(0), -half}, {size->size() > 2 ? size->at(2) : 0, half}}, sweep);
    }

    Outline rim = shape.extrude.value_or(Outline());
    if (std::optional<Vec2> size = shape.quad ? shape.quad : shape.floor) {
        for (Vec2 corner : {Vec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) rim.push_back(corner * *size / 2.f);
    }
    // A full disc leaves out the last point, which would repeat the first. An arc of 180 with 10
    // segments needs 11 points to reach its end.
    for (int i = 0; shape.disc && i < segments + int(shape.arc < 360); ++i) {
        rim.push_back(OnCircle(shape.arc * float(i) / float(segments)) * *shape.disc);
    }
    if (rim.size() < 3) shape.Fail("too few segments");
    // Outlines may be written in either direction, but Extrude gets them with one winding.
    if (SignedArea(rim) < 0) std::ranges::reverse(rim);
    Geometry solid = solids::Extrude({rim}, shape.depth, shape.round);
    if (shape.floor) solid.Transform(Compose({}, AngleAxis(90, kRight), Vec3(1)));
    return solid;
}

// With bounds from 0 to 4, a point at height 1 keeps a quarter of its own colour and takes three
// quarters of lowest.
void FadeDownwards(Geometry& geometry, Color lowest) {
    Bounds bounds = geometry.bounds();
    geometry.Paint([&](SurfacePoint& point) {
        point.color = Lerp(lowest, point.color, InverseLerp(bounds.min().y, bounds.max().y, point.position.y));
    });
}

void ShadeNearGround(Geometry& geometry, float height) {
    geometry.Paint([&](SurfacePoint& point) {
        // Surfaces that face straight up or glow fully stay unshaded. For height 2, a sideways
        // point at 0.5 with glow 0.2 gets 0.75 * 1 * 0.8 = 0.6 of the shade.
        float shade = InverseLerp(height, 0, point.position.y) * (1 - Clamp01(point.normal.y)) * (1 - point.glow);
        point.color = point.color * Lerp(kWhite, kGroundShade, shade);
    });
}

}  // namespace

std::vector<std::string> Workshop::Add(const std::string& name, const Recipe& recipe) {
    std::vector<std::string> names;
    auto add = [&](const std::string& model, const std::vector<Shape>& shapes) {
        if (!_models.try_emplace(model, Model{shapes, recipe.ground}).second) {
            throw std::runtime_error(fmt::format("there is another model named '{}'", model));
        }
        names.push_back(model);
    };
    if (!recipe.shapes.empty()) add(name, recipe.shapes);
    for (const auto& [part, shapes] : recipe.parts) add(name + "/" + part, shapes);
    if (names.empty()) throw std::runtime_error("a recipe needs shapes or parts");
    return names;
}

Geometry Workshop::Make(const std::string& name) const {
    const Model& model = _models.at(name);
    Geometry geometry = MakeAll(model.shapes, {}, 0);
    // Only the outermost model's ground counts, since MakeBorrowed takes just the shapes of the
    // others.
    if (model.ground > 0) ShadeNearGround(geometry, model.ground);
    return geometry;
}

Geometry Workshop::MakeAll(const std::vector<Shape>& shapes, const Shape::Look& outer, int nesting) const {
    Geometry all;
    for (const Shape& shape : shapes) {
        Shape::Look look = shape.look.Within(outer);
        Geometry geometry = shape.group   ? MakeAll(*shape.group, look, nesting)
                            : shape.model ? MakeBorrowed(shape, look, nesting)
                                          : MakePainted(shape, look);
        Place(shape, geometry);
        // Fading measures the geometry after Place, so it runs down the parent's vertical axis and
        // not the shape's own.
        if (shape.fade) FadeDownwards(geometry, ColorOf(*shape.fade, shape, look));
        all.Add(geometry);
    }
    return all;
}

Geometry Workshop::MakeBorrowed(const Shape& shape, const Shape::Look& look, int nesting) const {
    auto model = _models.find(*shape.model);
    if (model == _models.end()) shape.Fail(fmt::format("unknown model '{}'", *shape.model));
    if (nesting > kDeepestNesting) shape.Fail(fmt::format("the model '{}' contains itself", *shape.model));
    return MakeAll(model->second.shapes, look, nesting + 1);
}

Geometry Workshop::MakePainted(const Shape& shape, const Shape::Look& look) const {
    Geometry solid = shape.text ? MakeText(shape, look) : MakeSolid(shape, look.segments.value_or(kDefaultSegments));
    Color color = look.color ? ColorOf(*look.color, shape, look) : kWhite;
    solid.Paint([&](SurfacePoint& point) {
        point.color = color;
        point.glow = look.glow.value_or(0);
        point.gloss = look.gloss.value_or(0);
    });
    return solid;
}

Geometry Workshop::MakeText(const Shape& shape, const Shape::Look& look) const {
    auto font = _fonts.find(shape.font);
    if (font == _fonts.end()) shape.Fail(fmt::format("unknown font '{}'", shape.font));
    Geometry letters;
    try {
        for (const Figure& figure :
             TraceText(font->second, *shape.text, look.segments.value_or(kDefaultTextSmoothness))) {
            letters.Add(solids::Extrude(figure, shape.depth));
        }
    } catch (const std::runtime_error& error) {
        shape.Fail(error.what());
    }
    // The fit can only shrink the text: letters 5 wide with size 2 and fit 6 are scaled by min(2,
    // 1.2) = 1.2. The depth is not scaled.
    float size = shape.fit ? std::min(shape.size, *shape.fit / letters.bounds().size().x) : shape.size;
    return Scaled(letters, {size, size, 1});
}

Color Workshop::ColorOf(const std::string& text, const Shape& shape, const Shape::Look& look) const {
    std::size_t sign = std::min(text.find_first_of("+-"), text.size());
    std::string name = text.substr(0, sign);
    std::optional<Color> color = Color::Parse(name);
    if (_palette.contains(name)) color = _palette.at(name);
    // A recolour wins over the palette, and the palette over a parsed colour. The empty look stops
    // recolouring after one step, so a name may be mapped to a shade of itself.
    if (look.recolor.contains(name)) color = ColorOf(look.recolor.at(name), shape, {});

    int percent = 0;
    const char* end = text.data() + text.size();
    if (!color || (sign < text.size() && std::from_chars(&text[sign + 1], end, percent).ptr != end)) {
        shape.Fail(fmt::format("unknown colour '{}'", text));
    }
    // Without a sign, text[sign] is the terminating null and percent is 0, so the colour stays as
    // it is. With -30 it moves 30% of the way to kDarkest.
    return Lerp(*color, text[sign] == '+' ? kWhite : kDarkest, float(percent) / 100);
}

}  // namespace glitzway::content

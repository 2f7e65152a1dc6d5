/*
 * Ties the fields of a recipe to their names in JSON and checks each entry as it is read. Describe
 * lists the names, and the Codec's Read fills a Shape and then rejects combinations that the
 * builders could not use. Look::Within is the separate step that settles what an entry takes from
 * the group or model around it.
 */
#include "content/models/recipe.h"

namespace glitzway::content {

Shape::Look Shape::Look::Within(const Look& outer) const {
    // What counts is whether a value was given, not what it is: a glow of 0 inside still wins over
    // 0.8 outside.
    Look look{color ? color : outer.color, glow ? glow : outer.glow, gloss ? gloss : outer.gloss,
              segments ? segments : outer.segments, recolor};
    // Follows the inner replacement through the outer one: red to blue inside and blue to green
    // outside make red to green. This comes before the insertion, or the outer entries would pass
    // through their own map, and a swap of red and blue would undo itself.
    for (auto& [from, to] : look.recolor) {
        if (outer.recolor.contains(to)) to = outer.recolor.at(to);
    }
    // Insertion leaves names that are already there alone, so the inner replacement wins.
    look.recolor.insert(outer.recolor.begin(), outer.recolor.end());
    return look;
}

void Shape::Describe(engine::Fields& fields) {
    fields("box", box);
    fields("wedge", wedge);
    fields("sphere", sphere);
    fields("dome", dome);
    fields("quad", quad);
    fields("floor", floor);
    fields("cylinder", cylinder);
    fields("capsule", capsule);
    fields("torus", torus);
    fields("star", star);
    fields("disc", disc);
    fields("cone", cone);
    fields("lathe", lathe);
    fields("extrude", extrude);
    fields("tube", tube);
    fields("text", text);
    fields("model", model);
    fields("group", group);

    fields("round", round);
    fields("steps", steps);
    fields("rings", rings);
    fields("sides", sides);
    fields("arc", arc);
    fields("radius", radius);
    fields("rim", rim);
    fields("depth", depth);
    fields("points", points);
    fields("peak", peak);
    fields("size", size);
    fields("font", font);
    fields("fit", fit);

    fields("taper", taper);
    fields("lean", lean);
    fields("omit", omit);
    fields("slices", slices);
    fields("scale", scale);
    fields("rotate", rotate);
    fields("at", at);
    fields("base", base);
    fields("mirror", mirror);
    fields("twoSided", twoSided);
    fields("flat", flat);

    // The look's fields stand beside the others in an entry, with no object of their own.
    fields("color", look.color);
    fields("glow", look.glow);
    fields("gloss", look.gloss);
    fields("segments", look.segments);
    fields("recolor", look.recolor);
    fields("fade", fade);
}

void Recipe::Describe(engine::Fields& fields) {
    fields("shapes", shapes);
    fields("parts", parts);
    fields("ground", ground);
}

}  // namespace glitzway::content

void glitzway::engine::Codec<glitzway::content::Shape>::Read(content::Shape& shape, const Json& json,
                                                             const Reader& reader) {
    Description(shape).Read(json, reader);
    // Set before the checks, as Fail reads through it. It points into the JSON that was read,
    // which has to outlive each use of it.
    shape.where = &json;

    // Counts the optionals that hold a value. A new kind of shape has to be added to this call as
    // well as to Describe, or an entry with it alone would count 0 and fail.
    auto count = [](const auto&... kinds) { return (int(kinds.has_value()) + ...); };
    if (count(shape.box, shape.wedge, shape.sphere, shape.dome, shape.quad, shape.floor, shape.cylinder, shape.capsule,
              shape.torus, shape.star, shape.disc, shape.cone, shape.lathe, shape.extrude, shape.tube, shape.text,
              shape.model, shape.group) != 1) {
        shape.Fail("an entry needs exactly one shape, such as box, sphere or group");
    }
    // Rings and segments that were not given count as 1, so leaving them out passes.
    if (std::min({shape.steps, shape.slices, shape.rings.value_or(1), shape.look.segments.value_or(1)}) < 1) {
        shape.Fail("steps, slices, rings and segments start at 1");
    }
    if (shape.sides < 3 || shape.points < 2) shape.Fail("too few sides or points");
    if (shape.cone && shape.cone->size() != 2 && shape.cone->size() != 3) {
        shape.Fail("a cone is [radius, height] or [radius, height, top radius]");
    }
    if ((shape.lathe && shape.lathe->size() < 2) || (shape.tube && shape.tube->size() < 2) ||
        (shape.extrude && shape.extrude->size() < 3)) {
        shape.Fail("too few points");
    }
    // Place takes 'x' from each letter to get an axis from 0 to 2, so any other letter would point
    // outside the vector. An empty string passes and mirrors nothing.
    if (shape.mirror.find_first_not_of("xyz") != std::string::npos) shape.Fail("mirror takes the letters x, y and z");
}

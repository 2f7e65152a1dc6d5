/*
 * Reads anchors and insets from content. An anchor is looked up by name in a fixed table, and
 * insets are spread over the four sides.
 */
#include "engine/ui/layout/anchor.h"

#include <nlohmann/json.hpp>

#include "engine/types/codecs.h"

namespace glitzway::engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    float left, bottom, right, top;
};

// Equal left and right, or bottom and top, make a point on that axis; different ones stretch over
// it. "stretch-top" runs from (0, 1) to (1, 1): the full width, with no height of its own.
constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1, 0, 1},       {"top", 0.5f, 1, 0.5f, 1},          {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},     {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},    {"bottom", 0.5f, 0, 0.5f, 0},       {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},        {"stretch-top", 0, 1, 1, 1},        {"stretch-middle", 0, 0.5f, 1, 0.5f},
    {"stretch-bottom", 0, 0, 1, 0}, {"stretch-left", 0, 0, 0, 1},       {"stretch-center", 0.5f, 0, 0.5f, 1},
    {"stretch-right", 1, 0, 1, 1},
};

}  // namespace

void Codec<Anchor>::Read(Anchor& anchor, const Json& json, const Reader& reader) {
    std::string name;
    Codec<std::string>::Read(name, json, reader);
    const auto found = std::ranges::find(kAnchors, name, &NamedAnchor::name);
    // The match is read right after this, so the code relies on `Fail` not returning.
    if (found == std::end(kAnchors))
        reader.Fail(json,
                    fmt::format("\"{}\" is no anchor; try center, top, bottom-left, stretch or stretch-top", name));
    anchor = {{found->left, found->bottom}, {found->right, found->top}};
}

void Codec<Insets>::Read(Insets& insets, const Json& json, const Reader& reader) {
    // A pair counts for opposite sides alike: [8, 4] gives 8 left and right, 4 bottom and top.
    if (json.is_array() && json.size() == 2) {
        Codec<Vec2>::Read(insets.leftBottom, json, reader);
        insets.rightTop = insets.leftBottom;
        return;
    }
    Vec4 sides;
    Codec<Vec4>::Read(sides, json, reader);
    insets = {{sides.x, sides.y}, {sides.z, sides.w}};
}

}  // namespace glitzway::engine

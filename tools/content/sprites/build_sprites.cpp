#include "content/sprites/build_sprites.h"

#include <algorithm>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "content/frame/build.h"
#include "content/frame/file_bytes.h"
#include "content/sprites/packer.h"
#include "content/sprites/svg_sprite.h"
#include "engine/types/json.h"

namespace glitzway::content {
namespace {

constexpr int kPageSide = 2048;
/// Around each sprite, and the grid that cells keep to: neighbours stay apart in the atlas at a quarter of its size.
constexpr int kPadding = 4;

struct SpriteFile {
    std::filesystem::path file;
    SvgSprite sprite;
};

glm::ivec2 CellSize(const SvgSprite& sprite) {
    return (sprite.pixels + 3 * kPadding - 1) / kPadding * kPadding;
}

std::string PageName(std::size_t page) {
    return fmt::format("Atlas/Page{}", page);
}

/// The padding repeats the sprite's edge, so one that is drawn to its edge stays solid there.
void PaintCell(engine::Bitmap& page, glm::ivec2 corner, const SvgSprite& sprite) {
    const engine::Bitmap picture = sprite.Rasterise();
    const glm::ivec2 cell = CellSize(sprite);
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - kPadding, glm::ivec2(0), sprite.pixels - 1);
            page.At(corner.x + x, corner.y + y) = picture.At(from.x, from.y);
        }
    }
}

/// The one colour of the texels from `low` up to `high`, if they have one: every pixel alike, or every one see-through.
std::optional<engine::Color> OneColour(const engine::Bitmap& picture, glm::ivec2 low, glm::ivec2 high) {
    if (glm::any(glm::greaterThanEqual(low, high))) return std::nullopt;
    const engine::Pixel first = picture.At(low.x, low.y);
    bool alike = true, clear = true;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const engine::Pixel pixel = picture.At(x, y);
            alike &= pixel == first;
            clear &= pixel.a == 0;
        }
    }
    if (clear) return engine::kClear;
    if (alike) return first.ToColor();
    return std::nullopt;
}

/// How a nine-sliced sprite's middle row and column are painted, with the texel around each that filtering reads.
struct PlainCells {
    /// The one colour of the middle cell, if it has one.
    std::optional<engine::Color> centre;
    /// Whether the four cells along the sides are of that colour too, out to the sprite's edges.
    bool sides = false;
};

PlainCells PlainCellsOf(const SvgSprite& sprite, const engine::Bitmap& picture) {
    const engine::Vec4& border = sprite.border;
    if (border == engine::Vec4(0)) return {};
    const glm::ivec2 inset =
        glm::max(glm::ivec2(glm::floor(glm::min(engine::Vec2(border.x, border.y), engine::Vec2(border.z, border.w)) *
                                       sprite.density)) -
                     1,
                 glm::ivec2(0));
    const glm::ivec2 low = inset, high = sprite.pixels - inset;
    const std::optional<engine::Color> centre = OneColour(picture, low, high);
    if (!centre) return {};
    // The padding repeats the sprite's edge, so that a side plain out to the edge stays plain under filtering.
    const bool sides = OneColour(picture, {low.x, 0}, {high.x, sprite.pixels.y}) == centre &&
                       OneColour(picture, {0, low.y}, {sprite.pixels.x, high.y}) == centre;
    return {centre, sides};
}

/// The octagon, upright and at 45 degrees, about every texel of a picture that is not see-through, as fractions of its
/// size; nothing when that is the whole picture. Filtering reads a texel's neighbours, and a mipmap level's texel
/// stands for several, so each texel counts as a little larger than it is.
std::vector<engine::Vec2> Outline(const engine::Bitmap& picture) {
    // Two texels cover what a mipmap level of half the size spreads to.
    constexpr float kReach = 2;
    // Each side keeps the least of its measure, x, y, x + y and x - y, over the corners of the texels that show.
    constexpr std::array<engine::Vec2, 8> kSides{
        {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};
    std::array<float, 8> least;
    least.fill(std::numeric_limits<float>::max());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a == 0) continue;
            for (std::size_t side = 0; side < kSides.size(); ++side) {
                const engine::Vec2 outwards = kSides[side];
                const engine::Vec2 corner = engine::Vec2(x, y) + 0.5f + (outwards * (0.5f + kReach));
                least[side] = std::min(least[side], -glm::dot(outwards, corner));
            }
        }
    }
    if (least[0] == std::numeric_limits<float>::max()) return {};
    // The picture's own rectangle, cut by each side in turn.
    const engine::Vec2 size(picture.width, picture.height);
    std::vector<engine::Vec2> polygon{{0, 0}, {size.x, 0}, size, {0, size.y}};
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        const auto beyond = [&](engine::Vec2 point) { return -glm::dot(kSides[side], point) - least[side]; };
        std::vector<engine::Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (beyond(from) >= 0) kept.push_back(from);
            if ((beyond(from) < 0) != (beyond(to) < 0))
                kept.push_back(from + (to - from) * (beyond(from) / (beyond(from) - beyond(to))));
        }
        polygon = std::move(kept);
    }
    std::vector<engine::Vec2> corners;
    for (engine::Vec2 point : polygon) {
        if (corners.empty() || glm::distance(corners.back(), point) > 1e-3f) corners.push_back(point);
    }
    if (corners.size() > 1 && glm::distance(corners.front(), corners.back()) <= 1e-3f) corners.pop_back();
    polygon = std::move(corners);
    const float whole = size.x * size.y;
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += (a.x * b.y - b.x * a.y) / 2;
    }
    if (polygon.size() < 3 || area >= whole * 0.99f) return {};
    for (engine::Vec2& point : polygon) point /= size;
    return polygon;
}

void WriteSpriteAsset(Build& build, const SpriteFile& entry, const Packing::Place& place) {
    engine::Json asset = {{"type", "Sprite"},
                          {"texture", PageName(place.page)},
                          {"region", engine::ToJson(engine::Rect{place.corner + kPadding, entry.sprite.pixels})},
                          {"border", engine::ToJson(entry.sprite.border)},
                          {"density", entry.sprite.density}};
    const engine::Bitmap picture = entry.sprite.Rasterise();
    if (const PlainCells plain = PlainCellsOf(entry.sprite, picture); plain.centre) {
        asset["plainCentre"] = engine::ToJson(*plain.centre);
        if (plain.sides) asset["plainSides"] = true;
    }
    if (std::ranges::all_of(picture.pixels, [](engine::Pixel pixel) { return pixel.a == 255; })) asset["opaque"] = true;
    if (entry.sprite.fade) asset["fade"] = engine::ToJson(*entry.sprite.fade);
    if (entry.sprite.border == engine::Vec4(0) && !entry.sprite.fade) {
        if (std::vector<engine::Vec2> outline = Outline(picture); !outline.empty())
            asset["outline"] = engine::ToJson(outline);
    }
    build.Write("assets/" + build.NameOf(entry.file, "sprites") + ".json", asset.dump());
}

}  // namespace

void BuildSprites(Build& build) {
    std::vector<SpriteFile> entries;
    std::vector<glm::ivec2> sizes;
    std::string allSources;
    for (const std::filesystem::path& file : build.Files("sprites", ".svg")) {
        build.Check(file, [&] {
            entries.push_back({file, SvgSprite::Parse(ReadBytes(file), file.string())});
            sizes.push_back(CellSize(entries.back().sprite));
            allSources += entries.back().sprite.text;
        });
    }

    const Packing packing = Pack(sizes, kPageSide);
    for (std::size_t i = 0; i < entries.size(); ++i) WriteSpriteAsset(build, entries[i], packing.places[i]);

    for (std::size_t index = 0; index < packing.pageSizes.size(); ++index) {
        const std::string output = "textures/" + PageName(index) + ".png";
        if (build.IsCurrent(output, allSources)) continue;

        auto page = engine::Bitmap::Filled(packing.pageSizes[index].x, packing.pageSizes[index].y, engine::kClear);
        bool isWhole = true;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (packing.places[i].page != index) continue;
            isWhole &=
                build.Check(entries[i].file, [&] { PaintCell(page, packing.places[i].corner, entries[i].sprite); });
        }
        if (isWhole) build.Write(output, page.EncodePng());
    }
}

}  // namespace glitzway::content

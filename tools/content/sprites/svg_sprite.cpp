/*
 * Reads an SVG sprite, refuses what could not be drawn faithfully, and turns it into pixels. Parse
 * hands the text to a Reader, whose constructor checks the whole element tree before the root's
 * attributes are read for size, border and fade. Each refusal goes through Fail, which turns an
 * offset in the text into a line number. Rasterise later decodes the kept text and spreads colours
 * into the clear pixels around the drawing. The Reader only views the text and the file name, so
 * both must outlive it.
 */
#include "content/sprites/svg_sprite.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "content/source/problems.h"

namespace glitzway::content {
namespace {

using engine::Bitmap;
using engine::Pixel;

constexpr float kLargestSide = 1024;
/// As far as the smallest copy of the atlas that is still in use mixes pixels.
constexpr int kBleedDistance = 4;
constexpr std::string_view kDrawnElements[] = {"svg",     "g",        "defs",           "title",          "desc",
                                               "path",    "rect",     "circle",         "ellipse",        "line",
                                               "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
constexpr std::string_view kIgnoredProperties[] = {"clip-path", "filter", "mask"};

/// Empty unless the whole text is numbers.
std::vector<float> Numbers(std::string_view text) {
    // Blank text gives an empty list as well, so callers learn of a missing, blank or malformed
    // attribute by checking the count.
    std::vector<float> numbers;
    for (const char* at = text.begin(); at != text.end();) {
        if (*at == ' ' || *at == ',') {
            ++at;
            continue;
        }
        // Parsing goes on wherever the last number stopped, so "1-2" gives 1 and -2, while "10px"
        // fails at the "p". The finite check is needed because from_chars accepts "inf" and "nan".
        const auto [end, error] = std::from_chars(at, text.end(), numbers.emplace_back());
        if (error != std::errc{} || !std::isfinite(numbers.back())) return {};
        at = end;
    }
    return numbers;
}

class Reader {
public:
    Reader(std::string_view text, const std::string& file) : _text(text), _file(file) {
        const auto result = _document.load_buffer(text.data(), text.size());
        if (!result) Fail(result.offset, result.description());
        _root = _document.document_element();
        if (std::string_view(_root.name()) != "svg") Fail(_root.offset_debug(), "a sprite starts with <svg>");
        CheckDrawable(_root);
    }

    int PixelsAlong(const char* side) const {
        const auto numbers = Numbers(_root.attribute(side).value());
        // The count comes first, because a missing attribute reads as empty text and leaves no
        // numbers[0].
        if (numbers.size() != 1 || numbers[0] < 1 || numbers[0] > kLargestSide || numbers[0] != std::floor(numbers[0]))
            Fail(_root.offset_debug(), fmt::format("{} must be a whole number from 1 to {}", side, kLargestSide));
        return int(numbers[0]);
    }

    engine::Vec2 Size(engine::Vec2 pixels) const {
        const auto attribute = _root.attribute("viewBox");
        // Without a viewBox a canvas unit is one pixel, and the density comes out as 1.
        if (!attribute) return pixels;
        const auto box = Numbers(attribute.value());
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) Fail(_root.offset_debug(), "viewBox must be four numbers");
        // One pixel of slack lets the sides be rounded to whole pixels. A viewBox of 100 by 50
        // drawn 200 wide expects a height of 100: 101 passes and 102 fails.
        if (std::abs(box[3] * pixels.x / box[2] - pixels.y) > 1)
            Fail(_root.offset_debug(), "width and height must have the shape of the viewBox");
        return {box[2], box[3]};
    }

    engine::Vec4 Border(engine::Vec2 size) const {
        const auto attribute = _root.attribute("data-border");
        if (!attribute) return {};
        auto sides = Numbers(attribute.value());
        // The braces copy the number first, since assign must not be given a reference into the
        // vector that it overwrites.
        if (sides.size() == 1) sides.assign(4, float{sides[0]});
        if (sides.size() != 4 || std::ranges::min(sides) < 0)
            Fail(_root.offset_debug(), "data-border must be one number, or four: left, bottom, right and top");
        // Borders are in canvas units, like `size`. On a sprite of 30 by 20 a border of 10 just
        // fits, and 11 fails because 22 is more than the height.
        if (sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y)
            Fail(_root.offset_debug(), "data-border is larger than the sprite");
        return {sides[0], sides[1], sides[2], sides[3]};
    }

    std::optional<engine::SpriteFade> Fade(glm::ivec2 pixels) const {
        const auto attribute = _root.attribute("data-fade");
        if (!attribute) return std::nullopt;
        using enum engine::SpriteFade::Shape;
        engine::SpriteFade fade;
        const std::string_view value = attribute.value();
        // Skips the word "beams", so "beams 12 20" gives 12 and 20. The min keeps substr from
        // throwing on values shorter than five characters, such as "down".
        const std::vector<float> beams = Numbers(value.substr(std::min(value.size(), std::size_t(5))));
        if (value == "down") {
            fade.shape = Down;
        } else if (value == "disc") {
            fade.shape = Disc;
        } else if (value.starts_with("beams ") && beams.size() == 2 && beams[0] >= 1 && beams[1] > 0 &&
                   beams[1] < 180) {
            fade = {.shape = Beams, .beams = int(beams[0]), .beamDegrees = beams[1], .edge = 1.f / float(pixels.x)};
        } else {
            Fail(_root.offset_debug(), "data-fade must be down, disc, or beams with their count and width in degrees");
        }
        // The fade stands for the whole picture, so with a second gradient it would be unclear
        // which colours to take. The gradient's own coordinates are not read: the shape comes from
        // data-fade alone.
        const auto gradients = _root.select_nodes("//linearGradient | //radialGradient");
        if (gradients.size() != 1) Fail(_root.offset_debug(), "a sprite with data-fade has one gradient");
        for (pugi::xml_node stop : gradients.first().node().children("stop")) {
            // Offsets must be plain fractions, as "50%" is not a number here. A colour given
            // through `style` is not seen and ends in the error below.
            const std::vector<float> offset = Numbers(stop.attribute("offset").value());
            const std::optional<engine::Color> color = engine::Color::Parse(stop.attribute("stop-color").value());
            const std::vector<float> opacity = Numbers(stop.attribute("stop-opacity").as_string("1"));
            if (offset.size() != 1 || !color || opacity.size() != 1)
                Fail(stop.offset_debug(), "a stop of a fade has an offset, a stop-color and at most a stop-opacity");
            fade.stops.push_back(offset[0]);
            fade.colors.push_back(color->WithAlpha(opacity[0]));
        }
        if (fade.stops.size() < 2) Fail(gradients.first().node().offset_debug(), "a fade has two stops or more");
        return fade;
    }

private:
    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view message) const {
        throw SourceError({_file, 1 + int(std::ranges::count(_text.substr(0, offset), '\n'))}, message);
    }

    void CheckDrawable(pugi::xml_node element) const {
        if (std::ranges::count(kDrawnElements, element.name()) == 0)
            Fail(element.offset_debug(), fmt::format("<{}> cannot be drawn in a sprite", element.name()));
        const std::string_view style = element.attribute("style").value();
        for (std::string_view property : kIgnoredProperties) {
            // `data()` may serve as a C string only because these views cover whole literals. The
            // style is searched as plain text, so the property's name is refused wherever it
            // occurs in it.
            if (element.attribute(property.data()) || style.find(property) != style.npos)
                Fail(element.offset_debug(), fmt::format("{} cannot be drawn in a sprite", property));
        }
        for (pugi::xml_node child : element.children()) {
            // Comments and text are nodes too, but have no element name to check.
            if (child.type() == pugi::node_element) CheckDrawable(child);
        }
    }

    std::string_view _text;
    const std::string& _file;
    pugi::xml_document _document;
    pugi::xml_node _root;
};

// Grows the coloured area by one pixel a round, diagonals included. Each new pixel takes the mean
// colour of its coloured neighbours but an alpha of 0, so the drawing itself looks the same. Clear
// pixels further away than kBleedDistance keep what they had.
void BleedColours(Bitmap& bitmap) {
    std::vector<bool> coloured;
    for (Pixel pixel : bitmap.pixels) coloured.push_back(pixel.a > 0);

    for (int ring = 0; ring < kBleedDistance; ++ring) {
        // Neighbours are looked up in the state before this round. Otherwise a pixel just filled
        // would feed the next one, and colour would run right across a row in a single round.
        const std::vector<bool> before = coloured;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (before[y * bitmap.width + x]) continue;
                engine::Color sum = engine::kClear;
                int count = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, bitmap.height - 1); ++ny) {
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, bitmap.width - 1); ++nx) {
                        if (!before[ny * bitmap.width + nx]) continue;
                        sum = sum + bitmap.At(nx, ny).ToColor();
                        ++count;
                    }
                }
                // Nothing coloured is near yet, and the mean would divide by zero. A later round
                // may still reach this pixel.
                if (count == 0) continue;
                bitmap.At(x, y) = Pixel::From((sum * (1.f / count)).WithAlpha(0));
                coloured[y * bitmap.width + x] = true;
            }
        }
    }
}

}  // namespace

SvgSprite SvgSprite::Parse(std::string text, const std::string& file) {
    // The text moves to its final place first, because the Reader keeps a view of it.
    SvgSprite sprite{.text = std::move(text)};
    const Reader reader(sprite.text, file);
    sprite.pixels = {reader.PixelsAlong("width"), reader.PixelsAlong("height")};
    const engine::Vec2 size = reader.Size(sprite.pixels);
    sprite.density = sprite.pixels.x / size.x;
    sprite.border = reader.Border(size);
    sprite.fade = reader.Fade(sprite.pixels);
    return sprite;
}

Bitmap SvgSprite::Rasterise() const {
    auto bitmap = Bitmap::Decode(text);
    // The size is compared with the one Parse announced, so that a bitmap of another size is never
    // handed out.
    if (!bitmap || glm::ivec2(bitmap->width, bitmap->height) != pixels) throw std::runtime_error("cannot be drawn");
    BleedColours(*bitmap);
    return std::move(*bitmap);
}

}  // namespace glitzway::content

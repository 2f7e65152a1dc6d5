/*
 * Converts colours between engine values, bytes and hex text, and gives them a form for JSON.
 * Float colours are first brought to bytes and then share ColorToHex with pixels.
 */
#include "util/scene/color_utils.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/graphics/texture.h"
#include "engine/types/fields.h"

namespace glitzway::util {

std::string ColorUtils::ColorToHex(engine::Pixel color, bool alpha) {
    // Two digits a part, padded with a zero, so 10 gives "0A".
    std::string hex = fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
    return alpha ? fmt::format("{}{:02X}", hex, color.a) : hex;
}

engine::Color ColorUtils::HexToColor(std::string_view text) {
    // The parser gets the "#" from here, so callers pass the digits alone.
    if (auto color = engine::Color::Parse(fmt::format("#{}", text))) return *color;
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
}

void ColorUtils::SetTextureColor(engine::Texture& texture, engine::Color color) {
    std::ranges::fill(texture.EditBitmap().pixels, engine::Pixel::From(color));
}

std::string ColorExtensions::ToHex(engine::Color color, bool alpha) {
    auto toByte = [](float part) {
        // Clamped first, as a part above 1 would not fit the byte: 1.2 gives 255, and 0.5 gives
        // 127.5, cut to 127.
        return static_cast<std::uint8_t>(engine::TruncateToInt(engine::Clamp01(part) * 255));
    };
    return ColorUtils::ColorToHex({toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}, alpha);
}

void SimpleColor::Describe(engine::Fields& fields) {
    fields("r", r);
    fields("g", g);
    fields("b", b);
    fields("a", a);
}

}  // namespace glitzway::util

#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace glitzway::engine {
class Fields;
class Texture;
}  // namespace glitzway::engine

namespace glitzway::util {

namespace ColorUtils {

/// "FF8000", or with alpha "FF800040".
std::string ColorToHex(engine::Pixel color, bool alpha = false);
/// The reverse. Throws `std::invalid_argument` for anything but six or eight hex digits.
engine::Color HexToColor(std::string_view text);
void SetTextureColor(engine::Texture& texture, engine::Color color);

}  // namespace ColorUtils

namespace ColorExtensions {
/// Truncates each part, so a half is "7F".
std::string ToHex(engine::Color color, bool alpha = false);
}  // namespace ColorExtensions

/// A colour that is stored in JSON as its four parts.
struct SimpleColor {
    float r = 0, g = 0, b = 0, a = 0;

    static SimpleColor GetSimpleColor(engine::Color color) { return {color.r, color.g, color.b, color.a}; }
    static engine::Color GetEngineColor(SimpleColor col) { return col.ToEngineColor(); }
    engine::Color ToEngineColor() const { return {r, g, b, a}; }
    void Describe(engine::Fields& fields);
};

}  // namespace glitzway::util

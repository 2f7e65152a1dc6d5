/*
 * Turns colours into hex text and back, and compares them with a tolerance.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/format.h>

namespace glitzway::engine {

std::optional<Color> Color::Parse(std::string_view text) {
    bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that some character was not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#80FF0040" gives the colour 0x80FF00 and an alpha of 64 / 255, about 0.25.
    return hasAlpha ? Hex(bits >> 8, float(bits & 255) / 255) : Hex(bits);
}

std::string Color::ToString() const {
    auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

bool Approximately(Color a, Color b) {
    return Approximately(Vec3(a.ToVec4()), Vec3(b.ToVec4())) && Approximately(Vec2(a.a), Vec2(b.a));
}

}  // namespace glitzway::engine

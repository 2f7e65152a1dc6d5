#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace glitzway::engine {

/// A colour in four bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Clamps each part to its range.
    static Pixel From(Color color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.f); }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Like everything else in the engine it counts from the bottom left: row 0 is the lowest.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Bitmap Filled(int width, int height, Color color);
    /// From the bytes of a PNG, JPEG or SVG file; nothing when they are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// Copies another picture in with its lower left corner at (x, y). What does not fit is left out.
    void Paste(const Bitmap& other, int x, int y);
    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace glitzway::engine

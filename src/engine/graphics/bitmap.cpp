/*
 * Converts between `Bitmap` and SDL surfaces to read and write picture files, and fills and pastes
 * pixels in memory. Decoding and encoding both pass through `RowFromBottom`, which turns the rows
 * over between the two layouts. Decoding reports failure as an empty optional, while encoding and
 * saving throw.
 */
#include "engine/graphics/bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace glitzway::engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL keeps the top row first.
char* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y = 0 gives row 3. The step is the pitch, which may be more than
    // the width in bytes, so callers copy row by row.
    return static_cast<char*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

SurfacePointer ToSurface(const Bitmap& bitmap) {
    // RGBA32 names the order of the bytes in memory, whatever the machine's endianness, so it
    // matches `Pixel` and rows can be copied whole.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
    // If SDL could not make the surface, the loop is skipped and the null pointer goes back for
    // the caller to check.
    for (int y = 0; surface && y < bitmap.height; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &bitmap.pixels[std::size_t(y) * bitmap.width],
                    bitmap.width * sizeof(Pixel));
    }
    return surface;
}

std::uint8_t ToByte(float part) {
    // Adding 0.5 before the cut rounds to the nearest: 0.5 becomes 128. NaN fails the comparison
    // and gives 0.
    return part > 0 ? std::uint8_t(std::min(part, 1.f) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap Bitmap::Filled(int width, int height, Color color) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {width, height, std::vector(std::size_t(width) * height, Pixel::From(color))};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // The stream reads `bytes` in place, and `SDL_TRUE` has the loader close it, on failure too.
    SurfacePointer surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE), SDL_FreeSurface);
    if (!surface) return std::nullopt;
    // An atlas page holds megabytes: no more than two copies of it at once, the decoded one going as it is converted.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed conversion as well. An empty surface must stop here, because `Filled` would
    // raise its size to 1 and the copy would read a row that does not exist.
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    Bitmap bitmap = Filled(surface->w, surface->h, kClear);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    // The bounds clip to both pictures: with x = -2, column 0 takes the other's column 2. Pixels
    // are replaced, alpha included, not blended.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            At(column, row) = other.At(column - x, row - y);
        }
    }
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    SDL_RWops output{};
    output.hidden.unknown.data1 = &bytes;
    output.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    SurfacePointer surface = ToSurface(*this);
    // `SDL_FALSE` keeps SDL from closing `output`, which lives on the stack and has no close
    // callback.
    if (!surface || IMG_SavePNG_RW(surface.get(), &output, SDL_FALSE) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", IMG_GetError()));
    }
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    SurfacePointer surface = ToSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace glitzway::engine

#include "engine/graphics/gl/texture_store.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace glitzway::engine::gl {
namespace {

/// The rows that go to the GPU in one piece: a picture of megabytes costs a few hundred kilobytes of ours.
constexpr int kBandRows = 64;

/// Gives the next row of a picture from its top; false when it cannot.
using NextRow = std::function<bool(std::span<Pixel>)>;

/// Fills the bound texture, of that size, from the bottom band up; false, with part of it filled, when a row fails.
bool FillInBands(int width, int height, bool redOnly, const NextRow& next) {
    std::vector<Pixel> band(std::size_t(width) * std::min(height, kBandRows));
    std::vector<std::uint8_t> reds(redOnly ? band.size() : 0);
    for (int top = height; top > 0; top -= kBandRows) {
        const int rows = std::min(top, kBandRows);
        // The rows come from the picture's top, and the texture counts from its bottom.
        for (int row = rows - 1; row >= 0; --row) {
            if (!next(std::span(band).subspan(std::size_t(row) * width, std::size_t(width)))) return false;
        }
        const std::span<Pixel> filled(band.data(), std::size_t(rows) * width);
        if (redOnly) {
            std::ranges::transform(filled, reds.begin(), &Pixel::r);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top - rows, width, rows, GL_RED, GL_UNSIGNED_BYTE, reds.data());
            continue;
        }
        for (Pixel& pixel : filled) {
            auto scaled = [&](int part) { return std::uint8_t((part * pixel.a + 127) / 255); };
            if (pixel.a < 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top - rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    return true;
}

}  // namespace

TextureStore::Picture::Picture(const Texture& texture) {
    const std::unique_ptr<RowReader> rows = texture.ReadRows();
    const int width = rows->width(), height = rows->height();
    SetUpSampling(name, texture.mipmaps);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, texture.redOnly ? GL_R8 : GL_RGBA8, width, height, 0,
                 texture.redOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!FillInBands(width, height, texture.redOnly, [&](std::span<Pixel> row) { return rows->Next(row); })) {
        // A file damaged part of the way down is drawn clear, rather than torn.
        FillInBands(width, height, texture.redOnly, [](std::span<Pixel> row) {
            std::ranges::fill(row, Pixel{0, 0, 0, 0});
            return true;
        });
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::Bind(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    auto* drawnInto = dynamic_cast<const RenderTexture*>(&texture);
    glBindTexture(GL_TEXTURE_2D,
                  drawnInto ? TargetOf(*drawnInto).texture() : GLuint(_pictures.Get(texture.gpuKey(), texture).name));
}

const RenderTarget& TextureStore::TargetOf(const RenderTexture& texture) {
    const RenderTexture::Options options = texture.options();
    return _targets.Get(texture.gpuKey(), texture.width(), texture.height(), false, options.blank, options.depth);
}

void TextureStore::Sweep() {
    _pictures.Sweep();
    _targets.Sweep();
}

}  // namespace glitzway::engine::gl

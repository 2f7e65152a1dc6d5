/*
 * Serves a texture's pixels from memory or by opening its source again. Reading loads them on
 * demand, editing drops the source for good, and handing out rows for the GPU lets go of pixels
 * that the source can give again.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

namespace glitzway::engine {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Load(RowSource source) {
    const std::unique_ptr<RowReader> rows = source();
    if (!rows) return nullptr;
    // The reader above serves only for the size; the empty bitmap marks the pixels as not loaded.
    auto texture = std::make_shared<Texture>(Bitmap{});
    texture->_width = rows->width();
    texture->_height = rows->height();
    texture->_source = std::move(source);
    return texture;
}

Color Texture::GetPixel(int x, int y) const {
    return bitmap().At(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) EditBitmap().At(x, y) = Pixel::From(color);
}

const Bitmap& Texture::bitmap() const {
    if (_source && !holdsPixels()) {
        const std::unique_ptr<RowReader> rows = Reopen();
        std::optional<Bitmap> again = rows ? rows->ReadAll() : std::nullopt;
        _bitmap = again ? std::move(*again) : Bitmap::Filled(_width, _height, kClear);
    }
    return _bitmap;
}

Bitmap& Texture::EditBitmap() {
    // Loads the pixels while the source is still there; once it is dropped, an empty bitmap would
    // stay empty.
    bitmap();
    _source = nullptr;
    _gpuKey.MarkChanged();
    return _bitmap;
}

std::unique_ptr<RowReader> Texture::ReadRows() const {
    if (!_source) return std::make_unique<BitmapRows>(_bitmap);
    // Moves the pixels out instead of copying them, so a reference got earlier from `bitmap()`
    // sees an empty picture until they are read again.
    if (holdsPixels()) return std::make_unique<BitmapRows>(std::exchange(_bitmap, Bitmap{}));
    if (std::unique_ptr<RowReader> rows = Reopen()) return rows;
    return std::make_unique<BitmapRows>(Bitmap::Filled(_width, _height, kClear));
}

std::unique_ptr<RowReader> Texture::Reopen() const {
    std::unique_ptr<RowReader> rows = _source();
    return rows && rows->width() == _width && rows->height() == _height ? std::move(rows) : nullptr;
}

// The base gets a single clear pixel, while the true size lives in this class's own fields, which
// its `width()` and `height()` report.
RenderTexture::RenderTexture(int width, int height, Options options)
    : Texture(Bitmap::Filled(1, 1, kClear)),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _options(options) {}

}  // namespace glitzway::engine

#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

namespace glitzway::engine {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Load(PixelSource source) {
    std::optional<Bitmap> bitmap = source();
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*bitmap));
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
        std::optional<Bitmap> again = _source();
        // A source that has failed or changed leaves a clear picture of the same size, rather than a torn one.
        _bitmap = again && again->width == _width && again->height == _height ? std::move(*again)
                                                                              : Bitmap::Filled(_width, _height, kClear);
    }
    return _bitmap;
}

Bitmap& Texture::EditBitmap() {
    bitmap();
    _source = nullptr;
    _gpuKey.MarkChanged();
    return _bitmap;
}

Bitmap Texture::TakePixels() const {
    if (!_source) return _bitmap;
    bitmap();
    return std::exchange(_bitmap, Bitmap{});
}

RenderTexture::RenderTexture(int width, int height, Options options)
    : Texture(Bitmap::Filled(1, 1, kClear)),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _options(options) {}

}  // namespace glitzway::engine

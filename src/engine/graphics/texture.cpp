#include "engine/graphics/texture.h"

namespace glitzway::engine {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

Color Texture::GetPixel(int x, int y) const {
    return _bitmap.At(std::clamp(x, 0, _bitmap.width - 1), std::clamp(y, 0, _bitmap.height - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < _bitmap.width && y < _bitmap.height) EditBitmap().At(x, y) = Pixel::From(color);
}

Bitmap& Texture::EditBitmap() {
    _gpuKey.MarkChanged();
    return _bitmap;
}

RenderTexture::RenderTexture(int width, int height)
    : Texture(Bitmap::Filled(1, 1, kClear)), _width(std::max(width, 1)), _height(std::max(height, 1)) {}

}  // namespace glitzway::engine

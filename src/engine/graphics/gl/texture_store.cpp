#include "engine/graphics/gl/texture_store.h"

#include <algorithm>
#include <vector>

namespace glitzway::engine::gl {

TextureStore::Picture::Picture(const Texture& texture) {
    Bitmap bitmap = texture.TakePixels();
    SetUpSampling(name, texture.mipmaps);
    if (texture.redOnly) {
        std::vector<std::uint8_t> reds(bitmap.pixels.size());
        std::ranges::transform(bitmap.pixels, reds.begin(), &Pixel::r);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE, reds.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    for (Pixel& pixel : bitmap.pixels) {
        auto scaled = [&](int part) { return std::uint8_t((part * pixel.a + 127) / 255); };
        if (pixel.a < 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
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

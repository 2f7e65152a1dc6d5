#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gpu_key.h"
#include "engine/resources/asset.h"

namespace glitzway::engine {

/// A picture that can be drawn. Its pixels stay in memory, and changes reach the GPU when it is next drawn.
class Texture : public Asset {
public:
    /// Starts white.
    Texture(int width, int height) : Texture(Bitmap::Filled(width, height, kWhite)) {}
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    /// From the bytes of a PNG or JPEG file; nothing when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    virtual int width() const { return _bitmap.width; }
    virtual int height() const { return _bitmap.height; }
    Vec2 size() const { return {width(), height()}; }

    /// A position outside reads the nearest edge.
    Color GetPixel(int x, int y) const;
    /// A position outside is ignored.
    void SetPixel(int x, int y, Color color);
    const Bitmap& bitmap() const { return _bitmap; }
    Bitmap& EditBitmap();

    const GpuKey& gpuKey() const { return _gpuKey; }

    /// Keeps smaller copies, so that it stays smooth when drawn below its size. Distance fields want none.
    bool mipmaps = true;

private:
    Bitmap _bitmap;
    GpuKey _gpuKey;
};

/// A texture that cameras draw into. Its picture exists only on the GPU: it costs nothing, and is see-through,
/// until a frame is drawn into it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    int width() const override { return _width; }
    int height() const override { return _height; }

private:
    int _width;
    int _height;
};

}  // namespace glitzway::engine

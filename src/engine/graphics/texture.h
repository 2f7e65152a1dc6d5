#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gpu_key.h"
#include "engine/graphics/row_reader.h"
#include "engine/resources/asset.h"

namespace glitzway::engine {

/// A picture that can be drawn. Its pixels stay in memory, and changes reach the GPU when it is next drawn. One that
/// can read them again, as a picture of the package can, holds them only while they are asked for, and the GPU takes
/// them from their file a few rows at a time.
class Texture : public Asset {
public:
    /// Gives the same rows each time, or nothing when it no longer can.
    using RowSource = std::function<std::unique_ptr<RowReader>()>;

    /// Starts white.
    Texture(int width, int height) : Texture(Bitmap::Filled(width, height, kWhite)) {}
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    /// From the bytes of a PNG or JPEG file; nothing when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// One whose pixels come from `source` whenever they are wanted; nothing when it gives none now. Its size is read
    /// now, its pixels not.
    static std::shared_ptr<Texture> Load(RowSource source);

    virtual int width() const { return _source ? _width : _bitmap.width; }
    virtual int height() const { return _source ? _height : _bitmap.height; }
    Vec2 size() const { return {width(), height()}; }

    /// A position outside reads the nearest edge.
    Color GetPixel(int x, int y) const;
    /// A position outside is ignored.
    void SetPixel(int x, int y, Color color);
    /// Reads the pixels again when they have left memory.
    const Bitmap& bitmap() const;
    /// From now on the pixels stay in memory.
    Bitmap& EditBitmap();
    /// The rows for the GPU: from the source when it can read them again, taking along any pixels held meanwhile; else
    /// from a copy. A source that has failed or changed gives a clear picture of the same size, rather than a torn one.
    std::unique_ptr<RowReader> ReadRows() const;
    bool holdsPixels() const { return !_bitmap.pixels.empty(); }

    const GpuKey& gpuKey() const { return _gpuKey; }

    /// Keeps smaller copies, so that it stays smooth when drawn below its size. Distance fields want none.
    bool mipmaps = true;
    /// Only its red part is read, as of a page of glyph fields, so the GPU keeps that alone: a quarter of the memory.
    bool redOnly = false;

private:
    /// The source's rows, when it still gives a picture of this size.
    std::unique_ptr<RowReader> Reopen() const;

    /// Only a picture with a source lets go of them, and it reads them again when asked.
    mutable Bitmap _bitmap;
    RowSource _source;
    /// The size of a picture with a source, whether or not its pixels are in memory.
    int _width = _bitmap.width;
    int _height = _bitmap.height;
    GpuKey _gpuKey;
};

/// How a render texture begins.
struct RenderTextureOptions {
    /// See-through until drawn into; else it holds nothing defined there, and costs no memory until it is.
    bool blank = true;
    /// What is drawn into it can hide by depth.
    bool depth = true;
};

/// A texture that cameras draw into. Its picture exists only on the GPU: it costs nothing, and is see-through,
/// until a frame is drawn into it.
class RenderTexture : public Texture {
public:
    using Options = RenderTextureOptions;

    RenderTexture(int width, int height, Options options = {});

    int width() const override { return _width; }
    int height() const override { return _height; }
    Options options() const { return _options; }

private:
    int _width;
    int _height;
    Options _options;
};

}  // namespace glitzway::engine

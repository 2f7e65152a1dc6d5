#pragma once

#include <optional>
#include <span>

#include "engine/graphics/bitmap.h"

namespace glitzway::engine {

/// Gives a picture a row at a time, from the top, so that it need never be in memory whole.
class RowReader {
public:
    virtual ~RowReader() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Fills `row`, `width()` pixels long, with the next row; false when it cannot, and after the last.
    virtual bool Next(std::span<Pixel> row) = 0;

    /// All of its rows, as a bitmap, from a reader that has given none yet; nothing when one of them cannot be read.
    std::optional<Bitmap> ReadAll();
};

/// The rows of a bitmap that it holds.
class BitmapRows final : public RowReader {
public:
    explicit BitmapRows(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    int width() const override { return _bitmap.width; }
    int height() const override { return _bitmap.height; }
    bool Next(std::span<Pixel> row) override;

private:
    Bitmap _bitmap;
    int _given = 0;
};

}  // namespace glitzway::engine

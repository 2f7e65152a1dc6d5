#include "engine/graphics/row_reader.h"

#include <algorithm>

namespace glitzway::engine {

std::optional<Bitmap> RowReader::ReadAll() {
    Bitmap bitmap = Bitmap::Filled(width(), height(), kClear);
    // A bitmap counts from the bottom row, and the rows come from the top.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        if (!Next(std::span(&bitmap.At(0, y), std::size_t(bitmap.width)))) return std::nullopt;
    }
    return bitmap;
}

bool BitmapRows::Next(std::span<Pixel> row) {
    if (_given == _bitmap.height || row.size() != std::size_t(_bitmap.width)) return false;
    const Pixel* from = &_bitmap.At(0, _bitmap.height - 1 - _given++);
    std::copy_n(from, row.size(), row.begin());
    return true;
}

}  // namespace glitzway::engine

#pragma once

#include <memory>
#include <string>

#include "engine/graphics/row_reader.h"

namespace glitzway::engine {

/// Decodes a PNG file a row at a time, so that a picture of megabytes costs a row of memory on its way to the GPU.
class PngRows final : public RowReader {
public:
    /// Nothing when the bytes are no PNG. One saved interlaced gives its rows only all at once, so it is decoded whole.
    static std::unique_ptr<RowReader> Open(std::string bytes);
    ~PngRows() override;

    int width() const override;
    int height() const override;
    /// False from the first row that the file is damaged in.
    bool Next(std::span<Pixel> row) override;

private:
    struct Decoder;

    explicit PngRows(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> _decoder;
};

}  // namespace glitzway::engine

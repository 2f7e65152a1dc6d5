#include "engine/graphics/png_rows.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace glitzway::engine {
namespace {

/// The file's bytes, and how far libpng has read them.
struct Input {
    std::string bytes;
    std::size_t read = 0;
};

void ReadInput(png_structp png, png_bytep into, png_size_t count) {
    Input& input = *static_cast<Input*>(png_get_io_ptr(png));
    if (count > input.bytes.size() - input.read) png_error(png, "the file ends early");
    std::memcpy(into, input.bytes.data() + input.read, count);
    input.read += count;
}

/// A damaged file is this decoder's to report, by what its calls answer, and not libpng's to print.
void Fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

// libpng leaves a damaged file by a long jump out of its own calls, so they are made here alone, in frames that hold
// nothing to destroy.

/// Reads the header and asks for straight RGBA in bytes, whatever the file holds.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool ReadRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

}  // namespace

struct PngRows::Decoder {
    Input input;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    int width = 0;
    int height = 0;
    int given = 0;
    bool damaged = false;

    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

std::unique_ptr<RowReader> PngRows::Open(std::string bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) return nullptr;
    auto decoder = std::make_unique<Decoder>();
    if (!decoder->info) return nullptr;
    decoder->input.bytes = std::move(bytes);
    png_set_read_fn(decoder->png, &decoder->input, ReadInput);
    if (!ReadHeader(decoder->png, decoder->info)) return nullptr;
    if (png_get_interlace_type(decoder->png, decoder->info) != PNG_INTERLACE_NONE) {
        std::optional<Bitmap> whole = Bitmap::Decode(decoder->input.bytes);
        return whole ? std::make_unique<BitmapRows>(std::move(*whole)) : nullptr;
    }
    decoder->width = int(png_get_image_width(decoder->png, decoder->info));
    decoder->height = int(png_get_image_height(decoder->png, decoder->info));
    if (decoder->width <= 0 || decoder->height <= 0 ||
        png_get_rowbytes(decoder->png, decoder->info) != std::size_t(decoder->width) * sizeof(Pixel)) {
        return nullptr;
    }
    return std::unique_ptr<RowReader>(new PngRows(std::move(decoder)));
}

PngRows::PngRows(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)) {}

PngRows::~PngRows() = default;

int PngRows::width() const {
    return _decoder->width;
}

int PngRows::height() const {
    return _decoder->height;
}

bool PngRows::Next(std::span<Pixel> row) {
    Decoder& decoder = *_decoder;
    if (decoder.damaged || decoder.given == decoder.height || row.size() != std::size_t(decoder.width)) return false;
    if (!ReadRow(decoder.png, reinterpret_cast<png_bytep>(row.data()))) {
        decoder.damaged = true;
        return false;
    }
    ++decoder.given;
    return true;
}

}  // namespace glitzway::engine

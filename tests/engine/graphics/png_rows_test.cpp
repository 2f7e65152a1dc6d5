#include "engine/graphics/png_rows.h"

#include <gtest/gtest.h>

namespace glitzway::engine {
namespace {

/// Pixels that differ in colour and in alpha, so that a row out of place or a part out of order shows, and that do not
/// compress much, so that a file's pixels run to many rows.
Bitmap Noise(int width, int height) {
    Bitmap bitmap = Bitmap::Filled(width, height, kClear);
    std::uint32_t state = 12345;
    for (Pixel& pixel : bitmap.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8), std::uint8_t(state)};
    }
    return bitmap;
}

TEST(PngRows, GiveTheRowsOfTheFileFromTheTopAndThenNoMore) {
    const Bitmap picture = Noise(37, 23);
    std::unique_ptr<RowReader> rows = PngRows::Open(picture.EncodePng());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->width(), 37);
    EXPECT_EQ(rows->height(), 23);
    std::vector<Pixel> row(37);
    for (int y = 22; y >= 0; --y) {
        ASSERT_TRUE(rows->Next(row));
        EXPECT_TRUE(std::equal(row.begin(), row.end(), picture.pixels.begin() + y * 37))
            << "row " << y << " from the bottom";
    }
    EXPECT_FALSE(rows->Next(row));

    EXPECT_EQ(PngRows::Open(picture.EncodePng())->ReadAll()->pixels, picture.pixels);
}

TEST(PngRows, AreNoneForWhatIsNoPictureAndStopWhereAFileIsDamaged) {
    const std::string file = Noise(256, 256).EncodePng();
    for (const std::string& nothing : {std::string(), std::string("<html>404</html>"), file.substr(0, 20)}) {
        EXPECT_FALSE(PngRows::Open(nothing)) << nothing.size() << " bytes";
    }

    std::unique_ptr<RowReader> cut = PngRows::Open(file.substr(0, file.size() / 2));
    ASSERT_TRUE(cut) << "the header is whole";
    std::vector<Pixel> row(256);
    int read = 0;
    while (cut->Next(row)) ++read;
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 256);
    EXPECT_FALSE(cut->Next(row)) << "nor anything after";
    EXPECT_FALSE(PngRows::Open(file.substr(0, file.size() / 2))->ReadAll());
}

}  // namespace
}  // namespace glitzway::engine

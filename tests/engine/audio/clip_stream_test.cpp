#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "support/temp_folder.h"
#include "support/wav_file.h"

namespace glitzway::engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;

/// A mono clip whose samples count 0 to 9, read four at a time.
class ClipStreamTest : public ::testing::Test {
protected:
    std::vector<std::int16_t> Read(bool loop) {
        std::vector<std::int16_t> piece(4);
        const std::size_t bytes = stream.Read({reinterpret_cast<char*>(piece.data()), 8}, loop);
        piece.resize(bytes / sizeof(std::int16_t));
        return piece;
    }

    void Shorten(std::size_t frames) { std::filesystem::resize_file(_file, kHeaderBytes + 2 * frames); }

private:
    static std::filesystem::path Counting(std::filesystem::path file) {
        std::vector<std::int16_t> samples(10);
        std::iota(samples.begin(), samples.end(), 0);
        tests::WriteWav(file, 1, 8000, samples);
        return file;
    }

    tests::TempFolder _folder;
    std::filesystem::path _file = Counting(_folder / "count.wav");
    AudioClip _clip{_file};

public:
    ClipStream stream{_clip};
};

using Samples = std::vector<std::int16_t>;

TEST_F(ClipStreamTest, ALoopWrapsInsideAPieceAndAnotherClipEndsShort) {
    EXPECT_EQ(Read(true), (Samples{0, 1, 2, 3}));
    EXPECT_EQ(Read(true), (Samples{4, 5, 6, 7}));
    EXPECT_EQ(Read(true), (Samples{8, 9, 0, 1}));
    EXPECT_EQ(Read(true), (Samples{2, 3, 4, 5}));
    // Let go of its loop, it plays to the end and then gives nothing, however often it is asked.
    EXPECT_EQ(Read(false), (Samples{6, 7, 8, 9}));
    EXPECT_EQ(Read(false), Samples{});
    EXPECT_EQ(Read(false), Samples{});
}

TEST_F(ClipStreamTest, AFileThatShrankEndsTheClipWhereItNowEnds) {
    EXPECT_EQ(Read(true), (Samples{0, 1, 2, 3}));
    Shorten(6);
    EXPECT_EQ(Read(true), (Samples{4, 5, 0, 1}));
    EXPECT_EQ(Read(false), (Samples{2, 3, 4, 5}));
    EXPECT_EQ(Read(false), Samples{});
    // With nothing left in the file, even a loop gives nothing rather than spinning.
    Shorten(0);
    EXPECT_EQ(Read(true), Samples{});
}

}  // namespace
}  // namespace glitzway::engine

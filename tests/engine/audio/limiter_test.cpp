#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace glitzway::engine {
namespace {

constexpr int kRate = 44100;
const float kCeiling = std::pow(10.f, LimiterShape{}.ceilingDecibels / 20);

/// Stereo frames of a 440 Hz tone, the right side at half the left's level.
std::vector<float> Tone(float level, float seconds) {
    std::vector<float> frames(2 * static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < frames.size(); i += 2) {
        frames[i] = level * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i / 2) / kRate);
        frames[i + 1] = frames[i] / 2;
    }
    return frames;
}

float Peak(const std::vector<float>& frames, std::size_t from = 0) {
    float peak = 0;
    for (std::size_t i = from; i < frames.size(); ++i) peak = std::max(peak, std::abs(frames[i]));
    return peak;
}

TEST(Limiter, KeepsEveryPileUpUnderTheCeilingAndLeavesTheRestAlone) {
    struct Case {
        float level;
        float highest;
        std::string_view label;
    };
    for (auto [level, highest, label] : {Case{0.5f, 0.5f, "a quiet tone passes as it is"},
                                         {kCeiling, kCeiling, "the ceiling itself passes"},
                                         {1.f, kCeiling, "full scale is brought down"},
                                         {6.f, kCeiling, "a pile-up of six loud sounds too"}}) {
        Limiter limiter(kRate);
        std::vector<float> frames = Tone(level, 0.5f);
        limiter.Process(frames);
        EXPECT_LE(Peak(frames), kCeiling) << label;
        // Once the gain has found its level, the tone keeps its shape at that level.
        EXPECT_NEAR(Peak(frames, frames.size() / 2), highest, 0.01f) << label;
    }
}

TEST(Limiter, DelaysByItsLookAndLetsAQuietStreamThroughUntouched) {
    Limiter limiter(kRate);
    const std::vector<float> tone = Tone(0.5f, 0.1f);
    std::vector<float> frames = tone;
    limiter.Process(frames);
    const std::size_t delay = 2 * limiter.delayFrames();
    ASSERT_GT(delay, 0u);
    for (std::size_t i = 0; i + delay < frames.size(); ++i) ASSERT_EQ(frames[i + delay], tone[i]) << i;
}

TEST(Limiter, GlidesDownBeforeASuddenPeakAndComesBackAfterIt) {
    Limiter limiter(kRate);
    std::vector<float> frames = Tone(0.3f, 1);
    // One loud click in the middle of a quiet tone, on the right side only.
    frames[kRate + 1] = 4;
    limiter.Process(frames);
    const std::size_t delay = 2 * limiter.delayFrames();
    EXPECT_LE(Peak(frames), kCeiling);
    EXPECT_NEAR(frames[kRate + 1 + delay], kCeiling, 0.001f);
    // No step in the gain: the frame before the click is already a little lower, not cut.
    const float before = std::abs(frames[kRate - 1 + delay] / Tone(0.3f, 1)[kRate - 1]);
    EXPECT_GT(before, 0.2f);
    EXPECT_LT(before, 1.f);
    // A third of a second later, the tone is back at its own level.
    EXPECT_NEAR(Peak(frames, frames.size() - kRate / 3), 0.3f, 0.005f);
}

}  // namespace
}  // namespace glitzway::engine

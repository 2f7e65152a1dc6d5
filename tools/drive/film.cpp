/*
 * Measures what each step of the game puts on screen. While a film lives, its wrapper around the
 * driver's steps plays the step, draws the frame and reduces the pixels to a few numbers, kept
 * with the scene's name and visible texts. The previous frame's samples are held to measure
 * change. Describe turns a record into a line of text.
 */
#include "drive/film.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/scene/scenes.h"
#include "presentation/transitions/scene_transition.h"

namespace glitzway::drive {
namespace {

/// A pixel this close to the mean in each part counts as of its colour.
constexpr float kSameColour = 3 / 255.f;
/// Of all the pixels, so many of one colour make a screen of one colour.
constexpr float kBareShare = 0.98f;
constexpr float kBlackest = 2 / 255.f;
/// Every so many pixels along each side are looked at.
constexpr int kSampleGap = 2;

}  // namespace

bool Frame::isBare() const {
    return flat >= kBareShare;
}

// A dark mean is not enough: a few bright spots on black could still give one. The frame must be
// of one colour as well.
bool Frame::isBlack() const {
    return isBare() && mean.r <= kBlackest && mean.g <= kBlackest && mean.b <= kBlackest;
}

Film::Film(Driver& driver) : _driver(driver) {
    // Draws after the step, so the picture shows its result. The wrapper keeps a pointer to this
    // film, which therefore must stay in place while it records. The driver counts a step after
    // the wrapper returns, so its very first frame is number 0.
    _driver.WrapSteps([this](const Driver::GameStep& step) {
        step();
        engine::FrameRenderer& renderer = _driver.Renderer();
        renderer.Draw(false);
        Record(renderer.ReadPixels());
    });
}

Film::~Film() {
    // Puts the plain step back, as the old wrapper would point to a film that is gone.
    _driver.WrapSteps([](const Driver::GameStep& step) { step(); });
}

void Film::Record(const engine::Bitmap& picture) {
    std::vector<float> parts;
    // Room for the most samples there can be, three parts each: a width of 5 gives 5 / 2 + 1 = 3
    // columns, at 0, 2 and 4.
    parts.reserve(std::size_t(picture.width / kSampleGap + 1) * std::size_t(picture.height / kSampleGap + 1) * 3);
    for (int y = 0; y < picture.height; y += kSampleGap) {
        for (int x = 0; x < picture.width; x += kSampleGap) {
            const engine::Color colour = picture.At(x, y).ToColor();
            parts.insert(parts.end(), {colour.r, colour.g, colour.b});
        }
    }
    const std::size_t count = parts.size() / 3;
    Frame frame{.step = _driver.steps(), .scene = engine::Scenes::activeName()};
    engine::Color sum{0, 0, 0, 0};
    for (std::size_t i = 0; i < parts.size(); i += 3)
        sum = sum + engine::Color{parts[i], parts[i + 1], parts[i + 2], 0};
    // A picture without pixels keeps a sum of zero instead of dividing by it.
    frame.mean = count ? sum * (1.f / static_cast<float>(count)) : sum;
    frame.mean.a = 1;
    int same = 0;
    for (std::size_t i = 0; i < parts.size(); i += 3) {
        // Adds 1 when all three parts are near the mean, else 0.
        same += std::abs(parts[i] - frame.mean.r) <= kSameColour &&
                std::abs(parts[i + 1] - frame.mean.g) <= kSameColour &&
                std::abs(parts[i + 2] - frame.mean.b) <= kSameColour;
    }
    frame.flat = count ? static_cast<float>(same) / static_cast<float>(count) : 1;
    // The first frame has nothing to be compared with, and after a change of size the samples no
    // longer match, so the change keeps its initial value.
    if (_last.size() == parts.size()) {
        double difference = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) difference += std::abs(parts[i] - _last[i]);
        // Averaged over all colour parts: a cut from full black to full white gives 1, and the
        // same cut in half of the picture 0.5.
        frame.change = static_cast<float>(difference / static_cast<double>(parts.size()));
    }
    frame.inTransition = static_cast<bool>(engine::FindObjectOfType<presentation::SceneTransition>());
    frame.texts = TextsOnScreen();
    // Moved away last, since the sums above still read the samples.
    _last = std::move(parts);
    _frames.push_back(std::move(frame));
}

std::string Describe(const Frame& frame, const Frame* before) {
    std::string line =
        fmt::format("{} {} {:.3f} {:.3f} {:.3f} flat {:.2f} change {:.3f}{}", frame.step, frame.scene, frame.mean.r,
                    frame.mean.g, frame.mean.b, frame.flat, frame.change, frame.inTransition ? " fading" : "");
    // Texts are written for the first frame and whenever they differ from the frame before, so a
    // line without them means that they stayed the same.
    if (!before || before->texts != frame.texts) line += fmt::format(" | {}", fmt::join(frame.texts, " / "));
    return line;
}

}  // namespace glitzway::drive

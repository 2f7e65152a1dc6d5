#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"

namespace glitzway::engine {
struct Bitmap;
}

namespace glitzway::drive {

class Driver;

/// What a player saw in one drawn frame.
struct Frame {
    int step = 0;
    std::string scene;
    engine::Color mean;
    /// The share of the pixels that are of the mean colour, give or take a hair: 1 for a screen of one colour.
    float flat = 0;
    /// How much the picture changed since the frame before, as the mean difference of a pixel's parts, 0 to 1.
    float change = 0;
    /// Whether an effect that covers a change of scene is drawing.
    bool inTransition = false;
    /// The visible texts, back to front.
    std::vector<std::string> texts;

    /// One colour and nothing else, as a clear colour drawn alone or a screen covered whole.
    bool isBare() const;
    bool isBlack() const;
};

/// Draws every step while it lives, as a window shows each one, and keeps what each frame showed.
class Film {
public:
    explicit Film(Driver& driver);
    ~Film();
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    const std::vector<Frame>& frames() const { return _frames; }

private:
    void Record(const engine::Bitmap& picture);

    Driver& _driver;
    std::vector<Frame> _frames;
    std::vector<float> _last;
};

/// "412 Map 0.52 0.61 0.70 flat 0.01 change 0.00 fading", then " | " and the texts when they differ from the frame
/// before.
std::string Describe(const Frame& frame, const Frame* before);

}  // namespace glitzway::drive

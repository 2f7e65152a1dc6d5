/*
 * Runs decorations that need no steering once started: a ring stepped by an endless coroutine,
 * stars posed from sines of the unscaled clock, and logos faded by looping tweens. Stars and logos
 * draw their random paces from one shared generator.
 */
#include "presentation/widgets/ornaments.h"

#include "engine/base/random.h"
#include "engine/base/statics.h"

namespace glitzway::presentation {

namespace {

constexpr float kSlowestTwinkle = 0.3f;
constexpr float kLogoAlpha = 0.25f;
constexpr float kLongestLogoDelay = 6;
constexpr float kShortestLogoFade = 2;
constexpr float kLongestLogoFade = 5;

struct Whims {
    engine::RandomStream random;
};

float Whim(float min, float max) {
    return engine::Static<Whims>().random.Range(min, max);
}

}  // namespace

void CircularProgressBar::Describe(engine::Fields& fields) {
    fields("progressBarFront", _progressBarFront);
    fields("fillDirection", _fillDirection);
    fields("resolution", _resolution);
    fields("speed", _speed);
}

engine::Coroutine CircularProgressBar::Turn() {
    while (true) {
        float fill = _progressBarFront->fillAmount();
        // Direction 1 empties the ring and -1 fills it. At either end, this step turns the
        // direction round instead of moving.
        if (_fillDirection > 0 ? fill <= 0 : fill >= 1) {
            _progressBarFront->SetFillClockwise(!_progressBarFront->fillClockwise());
            _fillDirection = -_fillDirection;
        } else {
            // With the defaults a step is 0.01 * 1.2 = 0.012, so a full ring empties in 84 steps.
            _progressBarFront->SetFillAmount(fill - _resolution * _speed * static_cast<float>(_fillDirection));
        }
        co_yield engine::Seconds{_resolution};
    }
}

void RotateStar::Awake() {
    _rotateSpeed = Whim(kSlowestTwinkle, 1);
    _scaleSpeed = Whim(kSlowestTwinkle, 1);
}

void RotateStar::Update() {
    float now = engine::Time::unscaledTime();
    float size = std::sin(now * _scaleSpeed);
    transform().Rotate({0, 0, std::sin(now) * _rotateSpeed});
    // The sine runs from -1 to 1; below zero both axes flip, which looks like half a turn.
    transform().SetLocalScale({size, size, 1});
}

void BackgroundLogo::tweenLogo(float delay, float duration) {
    // Otherwise a second call would leave two tweens writing the same colour.
    tween.Destroy();
    // Keeps the logo invisible through the delay and gives the fade its starting point.
    image->color.a = 0;
    auto setColor = [](engine::SpriteRenderer& sprite, engine::Color color) { sprite.color = color; };
    tween = engine::Tweens::Value(*image, &engine::SpriteRenderer::color, setColor, image->color.WithAlpha(kLogoAlpha),
                                  {.duration = duration, .delay = delay, .loop = engine::Loop::PingPong});
}

void ParallaxLogos::Start() {
    for (BackgroundLogo& logo : _logos) {
        // Drawn in a statement of its own because the order in which a call's arguments are
        // evaluated is not fixed.
        float delay = Whim(0, kLongestLogoDelay);
        logo.tweenLogo(delay, Whim(kShortestLogoFade, kLongestLogoFade));
    }
}

}  // namespace glitzway::presentation

#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/drawing/image.h"

namespace glitzway::presentation {

/// A ring that empties and fills for ever, changing its winding each time.
class CircularProgressBar : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { StartProgressUpdate(); }
    void StartProgressUpdate() { StartCoroutine(Turn()); }

private:
    engine::Coroutine Turn();

    engine::Ref<engine::Image> _progressBarFront;
    int _fillDirection = 1;
    /// Seconds between steps.
    float _resolution = 0.01f;
    float _speed = 1.2f;
};

/// Turns about z, in degrees a second, at any time scale.
class RotateSprite : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("speed", _speed); }
    void Update() override { transform().Rotate({0, 0, _speed * engine::Time::unscaledDeltaTime()}); }

private:
    float _speed = 0;
};

/// Twinkles: rocks about z, and swells through zero, each at a pace of its own.
class RotateStar : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    float _rotateSpeed = 0;
    float _scaleSpeed = 0;
};

/// A sprite that fades faintly in and out for ever.
struct BackgroundLogo {
    engine::Ref<engine::SpriteRenderer> image;
    engine::Tween tween;

    void Describe(engine::Fields& fields) { fields("image", image); }
    void tweenLogo(float delay, float duration);
};

/// Sets its logos going, each at a random moment and pace.
class ParallaxLogos : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("logos", _logos); }
    void Start() override;

private:
    std::vector<BackgroundLogo> _logos;
};

}  // namespace glitzway::presentation

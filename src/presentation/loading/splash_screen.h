#pragma once

#include <optional>
#include <vector>

#include "core/kernel/scene_contracts.h"
#include "engine/graphics/sprite.h"
#include "presentation/transitions/capture_camera.h"

namespace glitzway::presentation {

/// Shows a sequence of sprites for as long as its queue has work, and raises `Done` at the first change of sprite after
/// that. It needs a sprite renderer on its object, and uses a camera below its parent or makes one.
class SplashScreen : public core::SplashQueue {
public:
    struct SplashScreenSegment {
        std::shared_ptr<engine::Sprite> sprite;
        float delay = 0;

        void Describe(engine::Fields& fields);
    };

    /// How one sprite blends into the next.
    struct Transition {
        std::shared_ptr<engine::Material> effect;
        float duration = 2;

        void Describe(engine::Fields& fields);
    };

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void ManualStart() override;
    void Update() override;

    bool TasksPending() const { return Count() > 0; }

private:
    engine::Coroutine ShowSplashScreen();
    /// Answers how long to stay on it.
    float SetSprite(const SplashScreenSegment& segment);

    std::vector<SplashScreenSegment> _segments;
    Transition _transition;
    bool _cyclic = false;
    /// Whether each sprite is made to fill the screen's height.
    bool _autoFit = true;
    engine::Ref<engine::Camera> _camera;
    std::optional<CaptureCamera> _captureCamera;
    engine::Ref<core::ShaderProcessor> _processor;
    std::optional<float> _switchTime;
};

}  // namespace glitzway::presentation

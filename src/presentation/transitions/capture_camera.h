#pragma once

#include <memory>

#include "core/helpers/shader_processor.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"

namespace glitzway::presentation {

std::shared_ptr<engine::RenderTexture> ScreenSizedTexture();
/// Takes one picture, and leaves the camera as it was.
void RenderInto(engine::Camera& camera, std::shared_ptr<engine::RenderTexture> texture);
/// Puts a copy of a blending material on the camera, with its inputs set for the start of the blend.
engine::Ref<core::ShaderProcessor> BlendFrom(engine::Camera& camera, const engine::Material& effect,
                                             std::shared_ptr<engine::Texture> oldPicture, float duration);

/// Keeps what a camera saw at a chosen moment.
class CaptureCamera {
public:
    explicit CaptureCamera(engine::Ref<engine::Camera> camera = engine::Camera::main()) : _camera(camera) {}

    void Capture() const { RenderInto(*_camera, _texture); }
    const std::shared_ptr<engine::RenderTexture>& Texture() const { return _texture; }

private:
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::RenderTexture> _texture = ScreenSizedTexture();
};

/// Holds the camera on its object in front of a background.
class SceneCamera : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _background;
    float _orthographicSize = 0;
    /// In the background's own space.
    engine::Vec3 _normal = engine::kForward;
};

}  // namespace glitzway::presentation

#pragma once

#include <memory>
#include <string>

#include "core/helpers/shader_processor.h"
#include "engine/graphics/texture.h"
#include "presentation/transitions/scene_transition.h"

namespace glitzway::presentation {

/// Fades to a colour and back.
class SceneFadeOutIn : public SceneTransition {
public:
    void Describe(engine::Fields& fields) override;
    void OnGUI() override;

private:
    engine::Color _fadeColor = engine::kBlack;
    /// When false, the screen stays fully covered through that stage.
    bool _fadeIn = true;
    bool _fadeOut = true;
};

/// Fades the main camera's last picture of the old scene out over the new one.
class SceneCrossfade : public SceneTransition {
public:
    void OnGUI() override;

private:
    void OnStartTransitionOut() override;

    std::shared_ptr<engine::RenderTexture> _targetTexture;
};

/// Lets a material blend a picture of the old scene, "_tex1", into a camera of the new one, while "_now" runs from
/// "_startTime" to "_endTime".
class ShaderSceneTransition : public SceneTransition {
public:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;

private:
    void OnStartTransitionOut() override;
    void OnStartTransitionIn() override;
    void OnEndTransitionIn() override { engine::Destroy(_shaderProcessor); }

    std::shared_ptr<engine::Material> _material;
    /// Part of the name of the camera to use, else the main one.
    std::string _targetCameraName = "<unknown>";
    std::shared_ptr<engine::RenderTexture> _oldSceneTexture;
    engine::Ref<core::ShaderProcessor> _shaderProcessor;
};

}  // namespace glitzway::presentation

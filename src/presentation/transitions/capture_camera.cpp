/*
 * Takes pictures with a camera, sets up a blend from an old picture, and places a camera relative
 * to a background. A transition first fills a texture through RenderInto and later hands it to
 * BlendFrom, which leaves it to the caller to advance the blend's clock.
 */
#include "presentation/transitions/capture_camera.h"

#include "engine/input/screen.h"

namespace glitzway::presentation {

std::shared_ptr<engine::RenderTexture> ScreenSizedTexture() {
    return std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
}

void RenderInto(engine::Camera& camera, std::shared_ptr<engine::RenderTexture> texture) {
    // Without its effect, which may be reading this very texture.
    engine::Ref<engine::PostEffect> effect = camera.GetComponent<engine::PostEffect>();
    std::shared_ptr<engine::Material> material = effect ? std::exchange(effect->material, nullptr) : nullptr;
    // While the camera renders, the parameter holds its previous target, and the second swap puts
    // that back, also when it was null.
    std::swap(camera.targetTexture, texture);
    camera.Render();
    std::swap(camera.targetTexture, texture);
    if (effect) effect->material = material;
}

// Works on a clone, so that the inputs set here do not change the material passed in. The clock
// runs from 0 to the duration, and the caller moves "_now". A camera that already has a processor
// keeps it and gets the new material.
engine::Ref<core::ShaderProcessor> BlendFrom(engine::Camera& camera, const engine::Material& effect,
                                             std::shared_ptr<engine::Texture> oldPicture, float duration) {
    engine::Ref<core::ShaderProcessor> processor = camera.gameObject().GetOrAddComponent<core::ShaderProcessor>();
    processor->material = effect.Clone();
    processor->material->SetTexture("_tex1", std::move(oldPicture));
    processor->material->SetFloat("_startTime", 0);
    processor->material->SetFloat("_endTime", duration);
    processor->material->SetFloat("_now", 0);
    return processor;
}

void SceneCamera::Describe(engine::Fields& fields) {
    fields("background", _background);
    fields("orthographicSize", _orthographicSize);
    fields("normal", _normal);
}

void SceneCamera::Update() {
    const engine::Camera& camera = *GetComponent<engine::Camera>();
    // The size counts as the view's height, so the width is the longer side just when the aspect
    // is above 1. With a size of 10, an aspect of 2 gives 10 and an aspect of 0.5 gives 5.
    const float halfLongerSide = std::max(camera.aspect(), 1.f) * _orthographicSize / 2;
    const float distance = halfLongerSide * std::tan(glm::radians(camera.fieldOfView));
    engine::Vec3 centre = _background ? _background->position() : engine::Vec3();
    // The background's rotation turns the normal into world space. Without a background, the
    // world's origin and the normal as it stands are used.
    transform().SetPosition(centre - (_background ? _background->rotation() * _normal : _normal) * distance);
}

}  // namespace glitzway::presentation

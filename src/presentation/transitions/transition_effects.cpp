/*
 * Draws three kinds of transition on top of the shared timing: a fade through a colour, a
 * crossfade from the old scene's picture, and a blend by a shader. The first two paint over the
 * screen in OnGUI, with `_progress` as the opacity. The third takes a picture as the out stage
 * starts, and blends from it on a camera of the new scene.
 */
#include "presentation/transitions/transition_effects.h"

#include "engine/base/text.h"
#include "engine/input/screen.h"
#include "engine/ui/immediate/gui.h"
#include "presentation/transitions/capture_camera.h"

namespace glitzway::presentation {

namespace {

void CoverScreen(std::shared_ptr<engine::Texture> texture, engine::Color tint) {
    if (tint.a <= 0) return;
    // The GUI colour is shared state, so it is put back for whatever draws next.
    engine::Color before = engine::Gui::color();
    engine::Gui::SetColor(tint);
    engine::Gui::DrawTexture({{}, engine::Screen::size()}, std::move(texture));
    engine::Gui::SetColor(before);
}

}  // namespace

void SceneFadeOutIn::Describe(engine::Fields& fields) {
    SceneTransition::Describe(fields);
    fields("fadeColor", _fadeColor);
    fields("fadeIn", _fadeIn);
    fields("fadeOut", _fadeOut);
}

void SceneFadeOutIn::OnGUI() {
    // A stage whose fade is switched off is covered completely for its whole length. Without a
    // fade in, the colour therefore stays until the stage is Done and then goes at once, as the
    // progress is 0 by then.
    bool covered = (_stage == Stage::Out && !_fadeOut) || (_stage == Stage::In && !_fadeIn);
    CoverScreen(nullptr, _fadeColor.WithAlpha(covered ? 1 : _progress));
}

void SceneCrossfade::OnStartTransitionOut() {
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    // The camera keeps this target after the hook, so the old scene goes on being drawn into the
    // texture, which OnGUI shows. The explicit render fills it at once, before it is first shown.
    camera->targetTexture = _targetTexture = ScreenSizedTexture();
    camera->Render();
}

void SceneCrossfade::OnGUI() {
    // Relies on the order of the Stage values: those before In show the picture at full strength,
    // and from In on it fades with the progress.
    if (_targetTexture) CoverScreen(_targetTexture, engine::kWhite.WithAlpha(_stage < Stage::In ? 1 : _progress));
}

void ShaderSceneTransition::Describe(engine::Fields& fields) {
    SceneTransition::Describe(fields);
    fields("material", _material);
    fields("targetCameraName", _targetCameraName);
}

void ShaderSceneTransition::OnStartTransitionOut() {
    if (!_material) return;
    _oldSceneTexture = ScreenSizedTexture();
    // The cameras share one texture and render in the order of the list, so the picture is built
    // up from each of them.
    for (const engine::Ref<engine::Camera>& camera : engine::Camera::all()) RenderInto(*camera, _oldSceneTexture);
}

void ShaderSceneTransition::OnStartTransitionIn() {
    if (!_material) return;
    std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::all();
    auto named = std::ranges::find_if(
        cameras, [&](const auto& each) { return engine::Contains(each->gameObject().name(), _targetCameraName); });
    // The first camera whose name contains the target name is taken, else the main one. If there
    // is neither, no processor is set and LateUpdate does nothing.
    if (engine::Ref<engine::Camera> camera = named != cameras.end() ? *named : engine::Camera::main()) {
        _shaderProcessor = BlendFrom(*camera, *_material, _oldSceneTexture, transitionInMinimalDuration);
    }
}

void ShaderSceneTransition::LateUpdate() {
    // Turns the falling progress into the rising clock that BlendFrom set up: with a duration of
    // 3, a progress of 0.75 gives 0.75 seconds, and 0 gives the full 3.
    if (_shaderProcessor) _shaderProcessor->material->SetFloat("_now", (1 - _progress) * transitionInMinimalDuration);
}

}  // namespace glitzway::presentation

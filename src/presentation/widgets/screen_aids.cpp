/*
 * Reacts to presses, focus changes and the enabling of overlays with small changes to the scene.
 * Most of these are a single step. The exception is the stilling of the main camera, which
 * remembers in _held the camera it stopped, so that the same one is released later.
 */
#include "presentation/widgets/screen_aids.h"

#include "engine/audio/audio_manager.h"

namespace glitzway::presentation {

void ButtonClickedEffectScript::Describe(engine::Fields& fields) {
    fields("button", _button);
    fields("buttonCarpet", _buttonCarpet);
    fields("normalMat", _normalMat);
    fields("dimmedMat", _dimmedMat);
    fields.Handler("dimObjects", this, &ButtonClickedEffectScript::dimObjects);
    fields.Handler("resetObjects", this, &ButtonClickedEffectScript::resetObjects);
}

void ButtonClickedEffectScript::Show(const std::shared_ptr<engine::Material>& material) {
    _button->material = material;
    // The carpet is optional, while the button must be set.
    if (_buttonCarpet) _buttonCarpet->material = material;
}

void FocusListener::OnApplicationFocus(bool focused) {
    focused ? engine::AudioManager::ResumePlaylists() : engine::AudioManager::PausePlaylists();
}

void StillWorldBehind::OnEnable() {
    if (const engine::Ref<engine::Graphic> dimmer = GetComponent<engine::Graphic>()) dimmer->SetHoldsWhatIsBehind(true);
    HoldTheWorld();
}

void StillWorldBehind::OnDisable() {
    if (const engine::Ref<engine::Graphic> dimmer = GetComponent<engine::Graphic>())
        dimmer->SetHoldsWhatIsBehind(false);
    LetGo();
}

void StillWorldBehind::HoldTheWorld() {
    const engine::Ref<engine::Camera> world = engine::Camera::main();
    // This runs each frame, and normally ends here. When another camera becomes the main one, the
    // old one is let go before the new one is considered.
    if (world == _held) return;
    LetGo();
    // A camera that is already still belongs to another holder, so it is not recorded and LetGo
    // will not wake it. If that holder releases it while this is enabled, the next LateUpdate
    // takes it.
    if (!world || world->still) return;
    world->still = true;
    _held = world;
}

void StillWorldBehind::LetGo() {
    if (_held) _held->still = false;
    _held = {};
}

void UICanvasFixer::Start() {
    transform().root().SetParent(engine::GameObject::Create("CanvasRoot")->transform());
    SetEnabled(false);
}

void ImageResources::Describe(engine::Fields& fields) {
    fields("backgroundGreen", backgroundGreen);
    fields("backgroundYellow", backgroundYellow);
    fields("backgroundPink", backgroundPink);
}

}  // namespace glitzway::presentation

/*
 * Handles a click on a settings button by flipping the setting and then redrawing from its new
 * state. The subclasses supply the flip, through the sound manager or the settings model.
 */
#include "presentation/sound/toggle_button_views.h"

namespace glitzway::presentation {

void SettingToggleView::Describe(engine::Fields& fields) {
    fields("label", _label);
    fields("OnIcon", _OnIcon);
    fields("OffIcon", _OffIcon);
    fields.Handler("OnClick", this, &SettingToggleView::OnClick);
}

void SettingToggleView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(soundManager);
}

void SettingToggleView::OnClick() {
    Flip();
    UpdateLabel();
}

void SettingToggleView::UpdateLabel() {
    // With the caption "SOUND" the text is "SOUND ON" or "SOUND OFF".
    if (_label) _label->SetText(fmt::format("{} {}", _caption, IsOn() ? "ON" : "OFF"));
    if (_OnIcon) _OnIcon->SetEnabled(IsOn());
    if (_OffIcon) _OffIcon->SetEnabled(!IsOn());
}

// The click comes after the unmute, because the manager ignores requests on a muted layer.
// Switching off makes no click, for the same reason.
void LayerToggleView::Flip() {
    if (IsOn()) return soundManager->MuteSoundLayer(_layer);
    soundManager->UnMuteSoundLayer(_layer);
    soundManager->PlayButtonClick(_layer);
}

void VibrationToggleButtonView::Inject(engine::Injector& inject) {
    SettingToggleView::Inject(inject);
    inject(_settingsStateModel);
}

void VibrationToggleButtonView::Flip() {
    soundManager->PlayButtonClick();
    _settingsStateModel->ToogleVibration();
}

}  // namespace glitzway::presentation

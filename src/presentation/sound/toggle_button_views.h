/*
 * Provides the buttons for sound, music and vibration on one base, which owns the click and the
 * drawing. The base asks IsOn for the state and calls Flip to change it, so the setting itself
 * stays in the sound manager or the settings model.
 */
#pragma once

#include "core/views/game_view.h"
#include "data/settings/settings_state_model.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "presentation/sound/sound_manager.h"

namespace glitzway::presentation {

/// A button that flips a setting, and shows it in a label and one of two icons. Each of those may be absent.
class SettingToggleView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    // The first drawing waits until here, because IsOn reads injected objects that a constructor
    // does not have yet.
    void PostConstruct() override { UpdateLabel(); }

protected:
    explicit SettingToggleView(std::string_view caption) : _caption(caption) {}
    virtual bool IsOn() const = 0;
    // Has to change the setting before it returns, as the label and icons are redrawn from IsOn
    // straight afterwards.
    virtual void Flip() = 0;

    engine::Injected<SoundManager> soundManager;

private:
    void OnClick();
    void UpdateLabel();

    // A view and not a copy, so the text has to outlive the button. The subclasses here pass
    // string literals, which do.
    std::string_view _caption;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Image> _OnIcon;
    engine::Ref<engine::Image> _OffIcon;
};

// Shows a layer's mute switch the other way round: "on" means not muted. The state is read from
// the manager at each drawing, and drawing happens at construction and after a click.
class LayerToggleView : public SettingToggleView {
protected:
    LayerToggleView(std::string_view caption, SoundLayer layer) : SettingToggleView(caption), _layer(layer) {}

private:
    bool IsOn() const override { return !soundManager->IsLayerMuted(_layer); }
    void Flip() override;

    SoundLayer _layer;
};

class SoundToggleButtonView : public LayerToggleView {
public:
    SoundToggleButtonView() : LayerToggleView("SOUND", SoundLayer::Main) {}
};

class MusicToggleButtonView : public LayerToggleView {
public:
    MusicToggleButtonView() : LayerToggleView("MUSIC", SoundLayer::Music) {}
};

class VibrationToggleButtonView : public SettingToggleView {
public:
    VibrationToggleButtonView() : SettingToggleView("VIBRATE") {}
    void Inject(engine::Injector& inject) override;

private:
    bool IsOn() const override { return _settingsStateModel->VibrationOn(); }
    void Flip() override;

    engine::Injected<data::SettingsStateModel> _settingsStateModel;
};

}  // namespace glitzway::presentation

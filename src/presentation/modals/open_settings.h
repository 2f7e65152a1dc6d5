/*
 * Splits opening the settings between a button that only dispatches a signal and a command that
 * deals with the modality manager, so the button itself holds no reference to the modals.
 */
#pragma once

#include "core/views/game_view.h"
#include "engine/injection/command.h"
#include "presentation/modals/modality_manager.h"
#include "presentation/sound/sound_manager.h"

namespace glitzway::presentation {

struct RequestOpenSettingsSignal : engine::Signal<> {};

// Depends on the interface alone, so it also runs with `NullModalityManager`, whose `Add` returns
// the handle without opening it.
class OpenSettingCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override { inject(_modalityManager); }
    void Execute() override;

private:
    engine::Injected<IModalityManager> _modalityManager;
};

class OpenSettingsButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

private:
    void OnClick();

    engine::Injected<RequestOpenSettingsSignal> _openSettingsSignal;
    engine::Injected<SoundManager> _soundManager;
};

}  // namespace glitzway::presentation

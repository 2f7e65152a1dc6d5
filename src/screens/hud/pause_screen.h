#pragma once

#include "core/views/game_view.h"
#include "presentation/back_key/back_button_manager.h"

namespace glitzway::screens {

/// The pause panel. It also answers the back key for the whole run, by the state of the HUD: it pauses a run,
/// resumes a pause that the button opened, leaves the run from one that it did not, and declines a revive.
class PauseScreen : public core::GameView {
public:
    void Inject(engine::Injector& inject) override;
    void OnDisable() override { fromTap = false; }
    void OnDestroy() override;

    bool OnBackButton();
    presentation::BackButtonManager& backButtonManager() const { return *_backButtonManager; }

    /// The pause button opened it. Cleared whenever it is hidden.
    bool fromTap = false;

private:
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
};

}  // namespace glitzway::screens

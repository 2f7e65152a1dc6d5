#include "screens/hud/pause_screen.h"

#include "runner/camera/animation_event_trigger.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/objective_progress_bar.h"
#include "screens/hud/revive_screen.h"
#include "screens/run_end/run_end_screen.h"

namespace glitzway::screens {

using enum runner::HudState;

void PauseScreen::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_backButtonManager);
}

void PauseScreen::OnDestroy() {
    _backButtonManager->RemoveBackButtonHandler({this, &PauseScreen::OnBackButton});
    GameView::OnDestroy();
}

bool PauseScreen::OnBackButton() {
    const engine::Ref<LevelUI> hud = LevelUI::instance();
    if (!hud) return false;
    switch (hud->state()) {
        case START:
            // The tutorial's intro runs long; the back key starts the run at once.
            if (runner::GameRuntime::Runtime->IsTutorial()) runner::AnimationEventTrigger::SkipIntro();
            break;
        case RUN:
            if (!runner::GameRuntime::Runtime->IsTutorial()) hud->SetState(PAUSE);
            break;
        case PAUSE: fromTap ? hud->ButtonResume() : hud->ButtonBackToMenu(); break;
        case COUNT:
        case END_IDLE: break;
        case REVIVE1: hud->reviveScreen().SkipRevive(); break;
        case RUN_OVER:
            if (hud->runEndScreen().IsDoublerOfferShown()) {
                hud->runEndScreen().HideDoublerOffer();
            } else if (hud->runEndScreen().FinishFameLevelUp()) {
                // Pressed while the fame bar still fills towards a new level: its screen comes up now, and the
                // next press goes on from there, so the level-up is never left unseen.
            } else {
                hud->ButtonContinue();
            }
            break;
        case OBJECTIVE: hud->objectiveProgressBar().OnButtonGotIt(); break;
    }
    return false;
}

}  // namespace glitzway::screens

/*
 * Runs the rating prompt from its opening to its fade. Start registers the back key and records
 * the time of display; a button's handler then logs the answer, reports it to the rating service
 * and stores the toggle, while RateUsClose does the closing.
 */
#include "screens/popups/rate_us_panel.h"

#include "data/database/unit_of_work.h"
#include "engine/audio/audio_manager.h"
#include "presentation/loading/level_loader.h"
#include "presentation/panels/fades.h"
#include "screens/sounds.h"

namespace glitzway::screens {

using monetization::RateUsDialogResult;

void RateUsPanel::Describe(engine::Fields& fields) {
    fields("NeverShowToggle", _neverShowToggle);
    fields.Handler("OnRateUsClicked", this, &RateUsPanel::OnRateUsClicked);
    fields.Handler("OnLaterClicked", this, &RateUsPanel::OnLaterClicked);
    fields.Handler("OnClose", this, &RateUsPanel::OnClose);
}

void RateUsPanel::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_rateUsService, _rateUsModel, _backClick, _eventLog);
}

void RateUsPanel::Start() {
    GameView::Start();
    _backClick->AddBackButtonHandler({this, &RateUsPanel::HideAndRemoveRateUs});
    data::UnitOfWork work(*_rateUsModel);
    // Recorded on opening, so it holds whatever the player answers.
    _rateUsModel->SetLastDisplayed(engine::Time::localNow());
}

void RateUsPanel::OnDestroy() {
    _backClick->RemoveBackButtonHandler({this, &RateUsPanel::HideAndRemoveRateUs});
    GameView::OnDestroy();
}

void RateUsPanel::OnRateUsClicked() {
    _eventLog->RateGameEvent("RATE");
    _rateUsService->DialogResultEvent(RateUsDialogResult::Rate, neverShow());
    StoreNeverShow();
    engine::AudioManager::PlaySound(sounds::kPress);
}

void RateUsPanel::Decline(RateUsDialogResult result) {
    // Later and Close log the same status; only the result given to the service tells them apart.
    _eventLog->RateGameEvent(DeclineStatus());
    _rateUsService->DialogResultEvent(result, neverShow());
    StoreNeverShow();
    engine::AudioManager::PlaySound(sounds::kBack);
}

bool RateUsPanel::HideAndRemoveRateUs() {
    // The back key presses no button, so the wiring that calls Kill does not run and the panel has
    // to be closed from here.
    if (auto close = gameObject().GetComponent<RateUsClose>()) close->Kill();
    _eventLog->RateGameEvent(DeclineStatus());
    engine::AudioManager::PlaySound(sounds::kBack);
    return true;
}

std::string RateUsPanel::DeclineStatus() const {
    return neverShow() ? "CANCELDONTASK" : "CANCEL";
}

void RateUsPanel::StoreNeverShow() const {
    // An unticked toggle is stored too, as 0; without a loader nothing is stored.
    if (const auto& loader = presentation::LevelLoader::Loader) loader->SetRateUsInt(neverShow() ? 1 : 0);
}

void RateUsClose::Describe(engine::Fields& fields) {
    fields.Handler("Kill", this, &RateUsClose::Kill);
}

void RateUsClose::Kill() {
    // Away over the map in the moment, not from one frame to the next.
    presentation::FadeOutAndDestroy(gameObject(), kDelay);
}

}  // namespace glitzway::screens

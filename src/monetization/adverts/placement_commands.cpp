/*
 * Runs the commands that show a location at session start, between scenes or as the app shelf, and
 * one that puts up banners. PlacementCommand owns the common sequence: Show opens a popup handle,
 * HandleResult hands the outcome to OnResult, and then a success waits for the close while a
 * failure ends at once. Both routes meet in End. Subclasses decide in Execute whether to call
 * Show, and put their side effects in the hooks.
 */
#include "monetization/adverts/placement_commands.h"

#include "core/config/kesh_settings_data.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "monetization/adverts/i_banner_ads.h"
#include "presentation/sound/sound_manager.h"

namespace glitzway::monetization {

using data::ApplicationLocation;
using engine::BoolText;
using engine::LogInfo;

namespace {
// PopupHandle::Open takes a timeout of zero or less to mean no waiting, so with -1 a location that
// is not ready fails at once.
constexpr float kImmediately = -1;
// The fallback for the SessionStartTimeOut parameter, in seconds, since the handle adds it to the
// time since startup.
constexpr float kDefaultSessionStartTimeOut = 10;
}  // namespace

void PlacementCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_locationManager, _settings);
}

void PlacementCommand::Show(const ApplicationLocation& location, float timeout) {
    // Pairs with the Release in End. In between, the handle's callbacks point at this command, so
    // it has to stay alive until the failure or the close.
    Retain();
    _popupHandle = _locationManager->Get(location);
    _popupHandle->Open({this, &PlacementCommand::HandleResult}, timeout);
}

void PlacementCommand::HandleResult(const LocationResult& result) {
    OnResult(result.success);
    if (result.success) {
        // Only a location that was shown has a close to wait for. AddOnce keeps it to one close,
        // so End and its Release run once.
        _popupHandle->Closed().AddOnce({this, &PlacementCommand::HandleClosed});
    } else {
        End(result);
    }
}

void PlacementCommand::HandleClosed(const LocationResult& result) {
    OnClosed();
    End(result);
}

void PlacementCommand::End(const LocationResult& result) {
    // OnDone comes before Release so that the hook can still use the command's members.
    OnDone(result);
    Release();
}

void ShowSessionStartCommand::Inject(engine::Injector& inject) {
    PlacementCommand::Inject(inject);
    inject(_parameters, _requestBannersSignal);
}

void ShowSessionStartCommand::Execute() {
    logger->Log(Tag(), "Attempting to show start if available");
    if (!ShouldShow()) return;
    Show(ApplicationLocation::AppLoaded(), _parameters->GetFloat(SessionStartTimeOut, kDefaultSessionStartTimeOut));
}

bool ShowSessionStartCommand::ShouldShow() const {
    // The parameter defaults to true, so with ads turned off the location is skipped unless the
    // configuration sets it to false.
    if (!_settings->ShowingAds() && _parameters->GetBool("DisableSessionStartOnNoAds", true)) {
        logger->Log(Tag(), "No ads bought - skip showing session start");
        return false;
    }

    const bool showOnFirstSession = _parameters->GetBool("ShowSessionStartOnFirstSession", true);
    const int launches = engine::Preferences::GetInt("TimesLaunched", 1);
    LogInfo("ShowSessionStartOnFirstSession :{}", BoolText(showOnFirstSession));
    LogInfo("App Launch count : {}", launches);
    // A missing launch count reads as 1 and so counts as the first session. With the parameter
    // off, launch 1 is skipped and launch 2 goes on; with it on, which is the default, neither is
    // stopped here.
    if (launches <= 1 && !showOnFirstSession) {
        logger->Log(Tag(), "skipping show in first game session");
        return false;
    }

    if (engine::Application::isEditor() && !core::KeshSettingsData::Instance().IsShowingSessionStartInEditor) {
        logger->Log(Tag(), "skipping show in Engine Editor");
        return false;
    }
    return true;
}

void ShowSessionStartCommand::OnResult(bool success) {
    LogInfo("ShowSessionStartCommand - result: {}", BoolText(success));
}

void ShowSessionStartCommand::OnClosed() {
    LogInfo("ShowSessionStartCommand - SessionStart Location closed");
}

// Reached after a failure as well as after a close, so banners do not depend on the location
// having been shown.
void ShowSessionStartCommand::OnDone(const LocationResult&) {
    LogInfo("ShowSessionStartCommand - after attempt to show session start, requesting banners to show");
    _requestBannersSignal->Dispatch();
}

void ShowInterstitialCommand::Inject(engine::Injector& inject) {
    PlacementCommand::Inject(inject);
    inject(_soundManager, _interstitialDoneSignal);
}

void ShowInterstitialCommand::Execute() {
    logger->Log(Tag(),
                fmt::format("Attempting to show Interstitial - showingAds: {}", BoolText(_settings->ShowingAds())));
    // The two skipping branches never call Show, so nothing is retained and End does not run. They
    // call OnDone themselves, because whoever waits for the interstitial to finish still needs the
    // signal.
    if (!_settings->ShowingAds()) {
        logger->Log(Tag(), "will not show ad since noAds was bought");
        OnDone({});
    } else if (engine::Application::isEditor()) {
        logger->Log(Tag(), "Skipping show in engine editor");
        OnDone({.success = true});
    } else {
        logger->Log(Tag(), "Attempting to show Interstitial");
        Show(ApplicationLocation::SceneTransitions(), kImmediately);
    }
}

void ShowInterstitialCommand::OnResult(bool success) {
    logger->Log(Tag(), fmt::format("OnLocationResult:{}", BoolText(success)));
    if (success) _soundManager->PauseAllLayers();
}

// Runs only after a successful result, so each unpause matches the pause made in OnResult.
void ShowInterstitialCommand::OnClosed() {
    _soundManager->UnPauseAllLayers();
}

void ShowAppShelfCommand::Inject(engine::Injector& inject) {
    PlacementCommand::Inject(inject);
    inject(_bannerAds, _requestBannersSignal);
}

void ShowAppShelfCommand::Execute() {
    LogInfo("ShowAppShelfCommand : Attempting to show app shelf");
    // Leaving here runs none of the hooks, so the banners stay as they were.
    if (!_locationManager->IsReady(ApplicationLocation::MoreApps())) {
        engine::LogWarning("ShowAppShelfCommand - Will not show app shelf, location not ready");
        return;
    }
    Show(ApplicationLocation::MoreApps(), kImmediately);
}

void ShowAppShelfCommand::OnResult(bool success) {
    // Remembers whether a banner was up before hiding it, so that OnClosed asks only for what was
    // taken away. If none was showing, the flag is false and the close requests nothing.
    _bannersWereShown = success && _bannerAds->IsShowing();
    if (_bannersWereShown) _bannerAds->Hide();
}

void ShowAppShelfCommand::OnClosed() {
    if (_bannersWereShown) _requestBannersSignal->Dispatch();
}

void ShowBannersCommand::Inject(engine::Injector& inject) {
    inject(_settings, _bannerAds);
}

void ShowBannersCommand::Execute() {
    const bool active = _bannerAds->IsActive();
    LogInfo("ShowBannersCommand - Banners Active: {} ShowingAds: {}", BoolText(active),
            BoolText(_settings->ShowingAds()));
    // Both conditions are needed: an active banner service still shows nothing when ads are turned
    // off in the settings.
    if (active && _settings->ShowingAds()) _bannerAds->Show();
}

}  // namespace glitzway::monetization

/*
 * Keeps the settings switches and the audio manager in line with the stored sound and music flags,
 * and chooses which privacy entries are visible. Two outside events refresh this state: the SDK
 * becoming ready updates the privacy entries, and the end of an interstitial reapplies the audio
 * settings. Both listeners are bound to this object, so StopListening has to run before it goes
 * away.
 */
#include "screens/map/map_gui_settings.h"

#include "data/database/unit_of_work.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/application.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "screens/popups/credits_panel.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kSoundBus = "Sound";
/// The publisher's pages.
constexpr std::string_view kPolicyPage = "https://www.norvik-games.example/privacy-policy.html";
constexpr std::string_view kTermsPage = "https://www.norvik-games.example/terms-of-use.html";

}  // namespace

void MapGuiSettings::Describe(engine::Fields& fields) {
    fields("mTermsOfUse", _termsOfUse);
    fields("mPrivacyPolicy", _privacyPolicy);
    fields("mPrivacySettings", _privacySettings);
    fields("UI_SoundOn", _soundOn);
    fields("UI_SoundOff", _soundOff);
    fields("UI_MusicOn", _musicOn);
    fields("UI_MusicOff", _musicOff);
}

void MapGuiSettings::Inject(engine::Injector& inject) {
    inject(_settingState, _signalBlackboardHax, _interstitialDoneSignal);
}

void MapGuiSettings::ListenForSdk() {
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady += {this, &MapGuiSettings::OnOvraReady};
}

void MapGuiSettings::ListenForInterstitial() {
    _interstitialDoneSignal->AddOnce({this, &MapGuiSettings::AdClosedOrFailed});
}

// The listeners are rebuilt from the same object and method that were added, so no token has to be
// kept.
void MapGuiSettings::StopListening() {
    _interstitialDoneSignal->RemoveListener({this, &MapGuiSettings::AdClosedOrFailed});
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady -= {this, &MapGuiSettings::OnOvraReady};
}

// Either the privacy settings entry or the pair of terms and policy shows, never both. Without a
// consent service the pair shows.
void MapGuiSettings::UpdateView() {
    engine::Ref<monetization::IOvraConsent> consent = monetization::OVRAMgr::Instance().GetConsentService();
    const bool choiceMade = consent && consent->ShouldShowPrivacyPolicyOption();
    engine::SetActive(_privacySettings, choiceMade);
    engine::SetActive(_termsOfUse, !choiceMade);
    engine::SetActive(_privacyPolicy, !choiceMade);
}

// Unsubscribes itself first, so one subscription leads to one refresh.
void MapGuiSettings::OnOvraReady() {
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady -= {this, &MapGuiSettings::OnOvraReady};
    UpdateView();
}

void MapGuiSettings::OnPrivacySettingsButtonClicked() {
    if (auto consent = monetization::OVRAMgr::Instance().GetConsentService()) consent->ShowPrivacySettings();
}

void MapGuiSettings::onPolicyButtonClick() {
    engine::Application::OpenUrl(std::string(kPolicyPage));
}

void MapGuiSettings::onTermsOfUseButtonClick() {
    engine::Application::OpenUrl(std::string(kTermsPage));
}

void MapGuiSettings::onCreditsButtonClick() {
    CreditsPanelManager::OpenCreditsPanel();
}

// The early return matters: CheckSound and CheckMusic would unmute the audio under the advert if
// the stored flags are on. AdClosedOrFailed makes up for the skipped checks later.
void MapGuiSettings::setAndCheck() {
    if (_signalBlackboardHax->state() == runner::SignalBlackboardHax::State::REQUESTED_AD)
        return DisableSoundForVideoAd();
    CheckSound();
    CheckMusic();
}

// The two icons and the bus are all set from one reading of the stored flag, so they cannot
// disagree. It changes no setting and can be called again at will.
void MapGuiSettings::CheckSound() {
    const bool on = _settingState->SoundOn();
    engine::SetActive(_soundOn, on);
    engine::SetActive(_soundOff, !on);
    engine::AudioManager::SetBusMuted(kSoundBus, !on);
}

void MapGuiSettings::CheckMusic() {
    const bool on = _settingState->MusicOn();
    engine::SetActive(_musicOn, on);
    engine::SetActive(_musicOff, !on);
    engine::AudioManager::SetPlaylistsMuted(!on);
}

// Mutes the output but leaves the stored flags and the switches alone, which is what lets
// CheckSound and CheckMusic bring back the player's choice afterwards.
void MapGuiSettings::DisableSoundForVideoAd() {
    engine::AudioManager::SetBusMuted(kSoundBus, true);
    engine::AudioManager::SetPlaylistsMuted(true);
}

// The toggle must come before CheckSound, which reads the flag back to set the icons and the bus.
void MapGuiSettings::soundToggleClicked() {
    data::UnitOfWork work(*_settingState);
    _settingState->ToggleSound();
    CheckSound();
}

void MapGuiSettings::musicToggleClicked() {
    data::UnitOfWork work(*_settingState);
    _settingState->ToggleMusic();
    CheckMusic();
}

// The result is not needed: whether the advert was closed or failed, the stored flags decide what
// is heard again.
void MapGuiSettings::AdClosedOrFailed(const monetization::LocationResult& /*result*/) {
    CheckSound();
    CheckMusic();
}

}  // namespace glitzway::screens

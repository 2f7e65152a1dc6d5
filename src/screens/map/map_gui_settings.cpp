// The map HUD's settings: sound and music, privacy, terms and credits.
#include "data/database/unit_of_work.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/application.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "screens/map/map_gui_control.h"
#include "screens/popups/credits_panel.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kSoundBus = "Sound";
/// The publisher's pages.
constexpr std::string_view kPolicyPage = "https://www.norvik-games.example/privacy-policy.html";
constexpr std::string_view kTermsPage = "https://www.norvik-games.example/terms-of-use.html";

}  // namespace

void MapGuiControl::UpdateView() {
    engine::Ref<monetization::IOvraConsent> consent = monetization::OVRAMgr::Instance().GetConsentService();
    const bool choiceMade = consent && consent->ShouldShowPrivacyPolicyOption();
    engine::SetActive(_privacySettings, choiceMade);
    engine::SetActive(_termsOfUse, !choiceMade);
    engine::SetActive(_privacyPolicy, !choiceMade);
}

void MapGuiControl::OnOvraReady() {
    if (auto hub = monetization::OvraEventSystem::Instance()) hub->onOvraReady -= {this, &MapGuiControl::OnOvraReady};
    UpdateView();
}

void MapGuiControl::OnPrivacySettingsButtonClicked() {
    if (auto consent = monetization::OVRAMgr::Instance().GetConsentService()) consent->ShowPrivacySettings();
}

void MapGuiControl::onPolicyButtonClick() {
    engine::Application::OpenUrl(std::string(kPolicyPage));
}

void MapGuiControl::onTermsOfUseButtonClick() {
    engine::Application::OpenUrl(std::string(kTermsPage));
}

void MapGuiControl::onCreditsButtonClick() {
    CreditsPanelManager::OpenCreditsPanel();
}

void MapGuiControl::setAndCheck() {
    if (_signalBlackboardHax->state() == runner::SignalBlackboardHax::State::REQUESTED_AD)
        return DisableSoundForVideoAd();
    CheckSound();
    CheckMusic();
}

void MapGuiControl::CheckSound() {
    const bool on = _settingState->SoundOn();
    engine::SetActive(_soundOn, on);
    engine::SetActive(_soundOff, !on);
    engine::AudioManager::SetBusMuted(kSoundBus, !on);
}

void MapGuiControl::CheckMusic() {
    const bool on = _settingState->MusicOn();
    engine::SetActive(_musicOn, on);
    engine::SetActive(_musicOff, !on);
    engine::AudioManager::SetPlaylistsMuted(!on);
}

void MapGuiControl::DisableSoundForVideoAd() {
    engine::AudioManager::SetBusMuted(kSoundBus, true);
    engine::AudioManager::SetPlaylistsMuted(true);
}

void MapGuiControl::soundToggleClicked() {
    data::UnitOfWork work(*_settingState);
    _settingState->ToggleSound();
    CheckSound();
}

void MapGuiControl::musicToggleClicked() {
    data::UnitOfWork work(*_settingState);
    _settingState->ToggleMusic();
    CheckMusic();
}

void MapGuiControl::AdClosedOrFailed(const monetization::LocationResult& /*result*/) {
    CheckSound();
    CheckMusic();
}

}  // namespace glitzway::screens

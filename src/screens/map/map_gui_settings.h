#pragma once

#include "data/settings/settings_state_model.h"
#include "monetization/adverts/advert_signals.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class MapGuiControl;

/// The map HUD's settings: the sound and music switches, which it keeps in step with the stored settings and with
/// adverts, and the privacy, terms and credits entries, which follow the publisher's consent service.
class MapGuiSettings : public ViewPart<MapGuiControl> {
public:
    using ViewPart::ViewPart;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    /// Shows the privacy entries that the consent service asks for, now and again once the publisher's SDK is ready.
    void UpdateView();
    void ListenForSdk();
    /// Mutes the map under an interstitial that is still up, else applies the settings, and again when it closes.
    void setAndCheck();
    void ListenForInterstitial();
    void StopListening();

    void CheckSound();
    void CheckMusic();
    void DisableSoundForVideoAd();

    void soundToggleClicked();
    void musicToggleClicked();
    void OnPrivacySettingsButtonClicked();
    void onPolicyButtonClick();
    void onTermsOfUseButtonClick();
    void onCreditsButtonClick();

private:
    void OnOvraReady();
    void AdClosedOrFailed(const monetization::LocationResult& result);

    engine::Ref<engine::GameObject> _termsOfUse, _privacyPolicy, _privacySettings;
    engine::Ref<engine::GameObject> _soundOn, _soundOff, _musicOn, _musicOff;

    engine::Injected<data::SettingsStateModel> _settingState;
    engine::Injected<runner::SignalBlackboardHax> _signalBlackboardHax;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
};

}  // namespace glitzway::screens

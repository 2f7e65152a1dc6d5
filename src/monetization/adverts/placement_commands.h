#pragma once

#include "core/views/game_command.h"
#include "monetization/adverts/i_location_manager.h"

namespace glitzway::data {
class GeneralParameterConfigModel;
class SettingsStateModel;
}  // namespace glitzway::data

namespace glitzway::presentation {
class SoundManager;
}

namespace glitzway::monetization {

class IBannerAds;

/// The base of a command that shows one location, and lives until that has failed or closed.
class PlacementCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;

protected:
    void Show(const data::ApplicationLocation& location, float timeout);
    virtual void OnResult(bool /*success*/) {}
    virtual void OnClosed() {}
    /// Last, with the result of the failure or of the close.
    virtual void OnDone(const LocationResult& /*result*/) {}

    engine::Injected<ILocationManager> _locationManager;
    engine::Injected<data::SettingsStateModel> _settings;

private:
    void HandleResult(const LocationResult& result);
    void HandleClosed(const LocationResult& result);
    void End(const LocationResult& result);

    std::shared_ptr<IPopupHandle> _popupHandle;
};

/// Shows the advert that opens a session. Banners are asked for only after an attempt.
class ShowSessionStartCommand : public PlacementCommand {
public:
    static constexpr std::string_view SessionStartTimeOut = "SessionStartTimeOut";

    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    bool ShouldShow() const;
    void OnResult(bool success) override;
    void OnClosed() override;
    void OnDone(const LocationResult& result) override;

    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<RequestBannersSignal> _requestBannersSignal;
};

/// Shows the advert between a run and the map, and always ends with one `InterstitialDoneSignal`.
class ShowInterstitialCommand : public PlacementCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void OnResult(bool success) override;
    void OnClosed() override;
    void OnDone(const LocationResult& result) override { _interstitialDoneSignal->Dispatch(result); }

    engine::Injected<presentation::SoundManager> _soundManager;
    engine::Injected<InterstitialDoneSignal> _interstitialDoneSignal;
};

/// Shows the publisher's other games, with the banner out of the way.
class ShowAppShelfCommand : public PlacementCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void OnResult(bool success) override;
    void OnClosed() override;

    engine::Injected<IBannerAds> _bannerAds;
    engine::Injected<RequestBannersSignal> _requestBannersSignal;
    bool _bannersWereShown = false;
};

class ShowBannersCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<data::SettingsStateModel> _settings;
    engine::Injected<IBannerAds> _bannerAds;
};

}  // namespace glitzway::monetization

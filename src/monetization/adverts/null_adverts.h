#pragma once

#include "engine/base/log.h"
#include "monetization/adverts/i_banner_ads.h"
#include "monetization/adverts/i_location_manager.h"
#include "monetization/adverts/i_rewarded_ads.h"

/// What answers when the configuration names no advert provider.

namespace glitzway::monetization {

/// Fails at once, so that nobody waits for an advert that will never come.
class NullPopupHandle : public IPopupHandle {
public:
    engine::Signal<LocationResult>& Closed() override { return _closed; }
    const data::ApplicationLocation& Location() const override { return _location; }
    void SetLocation(const data::ApplicationLocation& location) override { _location = location; }
    std::string_view Name() const override { return "Null Popup"; }
    bool IsReady() override { return false; }

    void Open(const ResultCallback& resultCallback, float) override {
        engine::LogInfo("NullPopupHandle.Open");
        resultCallback({});
    }

private:
    engine::Signal<LocationResult> _closed;
    data::ApplicationLocation _location;
};

class NullLocations : public engine::Object, public ILocationManager {
public:
    bool IsReady(const data::ApplicationLocation&) override { return false; }
    bool IsViewVisible() override { return false; }
    std::shared_ptr<IPopupHandle> Get(const data::ApplicationLocation&) override {
        return std::make_shared<NullPopupHandle>();
    }
    engine::Promise<LocationResult> Show(const data::ApplicationLocation&) override { return {}; }
};

/// Claims to be showing a banner of no height.
class NullBannerAds : public engine::Object, public IBannerAds {
public:
    engine::Promise<> Show() override { return {}; }
    engine::Promise<> Hide() override { return {}; }
    bool IsShowing() const override { return true; }
    bool IsActive() override { return false; }
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override { return 0; }
};

/// Always offers a video, which is never watched.
class NullRewardedAds : public engine::Object, public IRewardedAds {
public:
    engine::Promise<bool> ShowAd() override { return engine::Promise<bool>::Resolved(false); }
    bool IsAdReady() override { return true; }
    bool IsAdPlaying() override { return false; }
};

}  // namespace glitzway::monetization

#pragma once

#include <cstdint>
#include <string>

#include "monetization/bridge/services/locations.h"
#include "monetization/bridge/support/ovra_singleton.h"

namespace glitzway::monetization {

/// Sends the hub a location's callback in the next frame, as the native SDK would.
void PostLocationMessage(const std::string& handler, const std::string& location, std::int64_t attributes);

/// What the editor shows for an advert: one button that fills the screen.
class OvraLocationDebugButtons : public OvraSingleton<OvraLocationDebugButtons> {
public:
    static constexpr std::int64_t kAttributes = LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC;

    void Show(const std::string& location);
    void Hide() { _visible = false; }
    bool visible() const { return _visible; }

private:
    void OnGUI() override;

    bool _visible = false;
    std::string _location;
};

/// What the editor shows for a video: a button for each callback that the native SDK would make.
class OvraRewardedAdsButtons : public OvraSingleton<OvraRewardedAdsButtons> {
public:
    void Show();
    bool adIsReady() const { return _adIsReady; }
    bool adIsPlaying() const { return _adIsPlaying; }

private:
    void OnGUI() override;
    void OnClosed(bool rewarded);

    bool _visible = false;
    bool _adIsReady = false;
    bool _adIsPlaying = false;
};

}  // namespace glitzway::monetization

/*
 * Ties objects in a scene to the event hub and to the services of OVRAMgr. Describe exposes the
 * settings, the events and a Show handler to the scene, and Start subscribes to the hub. Each call
 * to Show or IsReady looks its service up afresh, so a service that is absent gives no advert and
 * false.
 */
#include "monetization/bridge/scene_components.h"

#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

using namespace engine;

void OvraLocationComponent::Describe(Fields& fields) {
    fields("handleSessionStartAutomatically", _handleSessionStartAutomatically);
    fields("locationName", _location);
    fields("OnLoaded", onLoaded);
    fields("OnFailed", onFailed);
    fields("OnShown", onShown);
    fields("OnClosed", onClosed);
    fields.Handler("Show", this, &OvraLocationComponent::Show);
}

void OvraLocationComponent::Start() {
    // The hub reports on every location, so each relay compares names first: a component set to
    // "shop" ignores an event for "home". The second argument is generic because its type differs
    // between events. `to` is held by reference, which works because each event passed in is a
    // member of this component.
    auto relay = [this](auto& from, SceneEvent<>& to) {
        from += {this, [this, &to](const std::string& location, const auto& /*detail*/) {
                     if (location == _location) to();
                 }};
    };
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    hub->onOvraReady += {this, &OvraLocationComponent::ShowSessionStart};
    hub->onLocationLoadedEvent += {this, [this](const std::string&, std::int64_t) { ShowSessionStart(); }};
    relay(hub->onLocationLoadedEvent, onLoaded);
    relay(hub->onLocationFailedEvent, onFailed);
    relay(hub->onShownEvent, onShown);
    relay(hub->onClosedEvent, onClosed);
    // A failed show is reported as closed, so a scene that waits for the advert to end carries on
    // either way.
    relay(hub->onShownFailedEvent, onClosed);
}

void OvraLocationComponent::ShowSessionStart() {
    // Both triggers in Start end here. The flag is off by default, and the name must match
    // exactly.
    if (_handleSessionStartAutomatically && _location == "sessionStart") Show();
}

void OvraLocationComponent::Show() {
    if (auto locations = OVRAMgr::Instance().GetLocationManagerService()) locations->Show(_location);
}

bool OvraLocationComponent::IsReady() const {
    const auto locations = OVRAMgr::Instance().GetLocationManagerService();
    return locations && locations->IsLocationReady(_location);
}

void OvraRewardedAdsComponent::Describe(Fields& fields) {
    fields("OnLoaded", onLoaded);
    fields("OnFailed", onFailed);
    fields("OnShown", onShown);
    fields("OnClosed", onClosed);
    fields.Handler("Show", this, &OvraRewardedAdsComponent::Show);
}

void OvraRewardedAdsComponent::Start() {
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    hub->onRewardedAdIsReadyEvent += {this, [this] { onLoaded(); }};
    hub->onRewardedAdIsNotReadyEvent += {this, [this] { onFailed(); }};
    hub->onRewardedAdWillShowEvent += {this, [this] { onShown(); }};
    hub->onRewardedAdDidClosedWithResultEvent += {this, [this](bool rewarded) { onClosed(rewarded); }};
}

void OvraRewardedAdsComponent::Show() {
    // IsReady is false when there is no service, which is why the pointer fetched again here is
    // used without a check.
    if (IsReady()) OVRAMgr::Instance().GetRewardedAdsService()->ShowAd();
}

bool OvraRewardedAdsComponent::IsReady() const {
    const auto videos = OVRAMgr::Instance().GetRewardedAdsService();
    return videos && videos->IsAdReady();
}

bool OvraRewardedAdsComponent::IsPlaying() const {
    const auto videos = OVRAMgr::Instance().GetRewardedAdsService();
    return videos && videos->IsAdPlaying();
}

}  // namespace glitzway::monetization

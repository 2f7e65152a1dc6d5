#pragma once

#include "data/locations/application_location.h"
#include "data/records/game_element_data.h"
#include "engine/events/signal.h"

namespace glitzway::monetization {

/// What became of a request to show an advert location. The default is the failure of no location.
struct LocationResult {
    data::ApplicationLocation location;
    bool sourceAssigned = false;
    bool success = false;
    bool playsMusic = false;
};

struct LocationLoadedSignal : engine::Signal<LocationResult> {};
struct LocationShownSignal : engine::Signal<LocationResult> {};
struct LocationClosedSignal : engine::Signal<LocationResult> {};

/// Each request is answered by exactly one `InterstitialDoneSignal`, which may come before the dispatch returns.
struct RequestInterstitialSignal : engine::Signal<> {};
struct InterstitialDoneSignal : engine::Signal<LocationResult> {};
struct RequestAppShelfSignal : engine::Signal<> {};

/// Carries what a watched video earns. Each request is answered by one `RewardedAdResultSignal`, perhaps at once.
struct RequestRewardedAdsSignal : engine::Signal<data::GameElementData> {};
/// Whether the video was watched, and its reward, which is credited after the listeners have run.
struct RewardedAdResultSignal : engine::Signal<bool, data::GameElementData> {};
struct RewardedAdReadySignal : engine::Signal<bool> {};
struct RewardedAdWillShowSignal : engine::Signal<> {};
struct RewardedAdClosedSignal : engine::Signal<bool> {};

struct RequestBannersSignal : engine::Signal<> {};
struct BannerAdsShownSignal : engine::Signal<> {};
struct BannerAdsHiddenSignal : engine::Signal<> {};
struct BannerAdsWillDisplaySignal : engine::Signal<> {};
struct BannerAdsClosedSignal : engine::Signal<> {};

}  // namespace glitzway::monetization

#include "app/bindings/layer_bindings.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "monetization/adverts/null_adverts.h"
#include "monetization/adverts/placement_commands.h"
#include "monetization/adverts/rewarded_commands.h"
#include "monetization/analytics/analytics_service.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/analytics/null_analytics_provider.h"
#include "monetization/analytics/report_segments.h"
#include "monetization/providers/sdk_signals.h"
#include "monetization/rate_us/null_rate_us_service.h"

namespace glitzway::app {
namespace {

using namespace monetization;

void BindAdverts(Wiring& main) {
    main.Share<LocationLoadedSignal, LocationShownSignal, LocationClosedSignal, InterstitialDoneSignal>();
    main.ShareSignal<RequestInterstitialSignal, ShowInterstitialCommand>();
    main.ShareSignal<RequestAppShelfSignal, ShowAppShelfCommand>();
    main.ShareSignal<OvraSessionStartSignal, ShowSessionStartCommand>();
    main.Run<core::FirstSceneLoadedSignal, ShowSessionStartCommand>();
    main.Share<OvraRestartAppSignal>();

    main.Share<RewardedAdReadySignal, RewardedAdWillShowSignal, RewardedAdClosedSignal>();
    main.ShareSignal<RequestRewardedAdsSignal, ShowRewardedAdsCommand>();
    main.ShareSignal<RewardedAdResultSignal, RewardedAdResultHandlerCommand>();

    main.Share<BannerAdsShownSignal, BannerAdsHiddenSignal, BannerAdsWillDisplaySignal, BannerAdsClosedSignal>();
    main.ShareSignal<RequestBannersSignal, ShowBannersCommand>();
}

void BindAnalytics(Wiring& main) {
    main.ShareAs<NullAnalyticsProvider, IKeshAnalyticsProvider>();
    main.ShareAs<AnalyticsService, AnalyticsService, data::ILevelReporter>();
}

/// The game's side of monetization: adverts, store, rewards and analytics.
class StoreLayer : public LayerBindings {
    void BindMainContext(Wiring& main) const override {
        BindAdverts(main);
        BindAnalytics(main);
    }

    void BindGameContext(Wiring& game) const override {
        // A second instance, so that the catalogue's target mask is its own.
        core::ReBind<IAnalyticsService>(game.binder).CrossContext().ToSingleton<AnalyticsService>();
        game.Share<DeltaDNAManagerEvents>();
        game.ShareSignal<ReportSegmentsSignal, ReportSegmentsCommand>();
    }

    void LoadNullBindings(engine::InjectionBinder& binder) const override {
        LoadNullProvider<ILocationManager, NullLocations>(binder);
        LoadNullProvider<IBannerAds, NullBannerAds>(binder);
        LoadNullProvider<IRewardedAds, NullRewardedAds>(binder);
        LoadNullProvider<IAnalyticsService, NullAnalyticsProvider>(binder);
        LoadNullProvider<IRateUsService, NullRateUsService>(binder);
    }
};

}  // namespace

const LayerBindings& StoreBindings() {
    static const StoreLayer layer;
    return layer;
}

}  // namespace glitzway::app

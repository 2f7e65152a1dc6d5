/*
 * Connects the game to adverts, purchases, rewards, energy, analytics and notifications. Views and
 * services dispatch shared request signals, commands in the main context carry them out, and
 * further signals report the result. The concrete advert, billing and attribution providers are
 * only registered as bindable, so the choice of class is left to the database. The game context
 * then binds its own analytics and rating services and the reporting of segments.
 */
#include "app/bindings/layer_bindings.h"
#include "core/kernel/kernel_services.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "monetization/adverts/advert_views.h"
#include "monetization/adverts/more_apps_button_view.h"
#include "monetization/adverts/ovra_banner_ads_provider.h"
#include "monetization/adverts/ovra_location_manager_provider.h"
#include "monetization/adverts/ovra_rewarded_ads_provider.h"
#include "monetization/adverts/placement_commands.h"
#include "monetization/adverts/popup_handle.h"
#include "monetization/adverts/rewarded_commands.h"
#include "monetization/analytics/analytics_service.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/analytics/kesh_analytics_provider.h"
#include "monetization/analytics/report_segments.h"
#include "monetization/billing/billing_demo.h"
#include "monetization/energy/energy_counter_view.h"
#include "monetization/energy/energy_state_model.h"
#include "monetization/notifications/local_notifications.h"
#include "monetization/notifications/null_notification_service.h"
#include "monetization/providers/apps_flyer.h"
#include "monetization/providers/audience.h"
#include "monetization/providers/sdk_signals.h"
#include "monetization/rate_us/rate_us_service.h"
#include "monetization/rate_us/rate_us_state_model.h"
#include "monetization/rate_us/rate_us_view.h"
#include "monetization/rewards/mystery_box.h"
#include "monetization/rewards/reward_button_view.h"
#include "monetization/rewards/reward_service.h"
#include "monetization/store/engine_iap_provider.h"
#include "monetization/store/example_shop.h"
#include "monetization/store/purchase_commands.h"
#include "monetization/store/restore_commands.h"
#include "monetization/store/store_buttons.h"
#include "monetization/store/store_manager.h"

namespace glitzway::app {
namespace {

using namespace monetization;

void BindAdverts(Wiring& main) {
    main.Share<LocationLoadedSignal, LocationShownSignal, LocationClosedSignal, InterstitialDoneSignal>();
    // The request and the outcome are separate signals: the command starts the interstitial, and
    // InterstitialDoneSignal is there for code that waits for the end.
    main.ShareSignal<RequestInterstitialSignal, ShowInterstitialCommand>();
    main.ShareSignal<RequestAppShelfSignal, ShowAppShelfCommand>();
    main.ShareSignal<OvraSessionStartSignal, ShowSessionStartCommand>();
    // ShowSessionStartCommand has two triggers, the session start above and the first loaded
    // scene. The core layer must already have shared FirstSceneLoadedSignal, with its own command.
    // Otherwise Run would create a signal that only the main context sees.
    main.Run<core::FirstSceneLoadedSignal, ShowSessionStartCommand>();
    main.Share<OvraRestartAppSignal>();

    main.Share<RewardedAdReadySignal, RewardedAdWillShowSignal, RewardedAdClosedSignal>();
    // A rewarded advert takes two commands: one shows it on request, and the other handles the
    // result when RewardedAdResultSignal is dispatched.
    main.ShareSignal<RequestRewardedAdsSignal, ShowRewardedAdsCommand>();
    main.ShareSignal<RewardedAdResultSignal, RewardedAdResultHandlerCommand>();

    main.Share<BannerAdsShownSignal, BannerAdsHiddenSignal, BannerAdsWillDisplaySignal, BannerAdsClosedSignal>();
    main.ShareSignal<RequestBannersSignal, ShowBannersCommand>();
}

void BindStore(Wiring& main) {
    // The class comes first and then the keys, so IStoreManager and StoreManager both give the
    // same instance.
    main.ShareAs<StoreManager, IStoreManager, StoreManager>();
    main.Share<IAPPurchaseDoneSignal, BillerInitDoneSignal, RewardItemBoughtSignal, VibrationSignal>();
    main.ShareSignal<RequestPurchaseInAppItemSignal, PurchaseInAppItemCommand>();
    // InSequence keeps the list order, so IAPPurchasedCommand comes before the analytics command
    // for the same purchase. Swapping the two would report a purchase before it has been handled.
    main.ShareSignal<PurchasedIAPSignal, IAPPurchasedCommand, IAPPurchasedAnalyticsCommand>().InSequence();
    // Restoring mirrors the rewarded adverts: one command sends the request, and another acts when
    // PurchasesRestoredSignal arrives.
    main.ShareSignal<RequestRestoreSignal, RequestRestoreCommand>();
    main.ShareSignal<PurchasesRestoredSignal, PurchasesRestoredCommand>();
    main.ShareSignal<ExampleRequestOpenShopSignal, ExampleShopButtonCommand>();
}

void BindRewards(Wiring& main) {
    main.Share<RewardConfigModel, RewardItemConfigModel, RewardService, MysteryBoxOpenedSignal>();
    // The reward state also answers data::IRewardSchedule, which lets data code read the schedule
    // without depending on monetization.
    main.ShareAs<RewardStateModel, RewardStateModel, data::IRewardSchedule>();
    main.ShareSignal<OpenMysteryBoxSignal, CollectMysteryBoxCommand>();
    main.ShareSignal<DoubleUpMysteryBoxSignal, DoubleUpMysteryBoxCommand>();
    main.Share<EnergySystemService, EnergyStateModel, EnergyChargeCompleteSignal, EnergyConsumedCompleteSignal>();
}

void BindAnalytics(Wiring& main) {
    main.ShareAs<KeshAnalyticsProvider, IKeshAnalyticsProvider>();
    // IAnalyticsService is deliberately absent from these keys: the game context binds it to a
    // separate AnalyticsService. Code that asks for the class or for ILevelReporter therefore gets
    // a different object from code that asks for IAnalyticsService.
    main.ShareAs<AnalyticsService, AnalyticsService, data::ILevelReporter>();
}

/// The game's side of monetization: adverts, store, rewards and analytics.
class StoreLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<RewardedAdsButtonView, MoreAppsButtonView, AdjustToBannersHeightView, RewardButtonView,
                            EnergyCounterView, RateUsView, EngineNotifications>();
        types.AddComponents<BuyItemButtonView, RestoreButtonView, ExampleShopButtonView, BillingDemo>();
        // These five calls only offer classes for their interfaces. Until a binding is made for
        // ILocationManager, IRewardedAds, IBannerAds, IBillingService or IAppsFlyer, this layer
        // gives an injection nothing to resolve.
        types.AddBindable<OVraLocationManagerProvider, ILocationManager>();
        types.AddBindable<OVraRewardedAdsProvider, IRewardedAds>();
        types.AddBindable<OVraBannerAdsProvider, IBannerAds>();
        types.AddBindable<EngineIAPProvider, IBillingService>();
        types.AddBindable<OVraAppsFlyerProvider, IAppsFlyer>();
    }

    void DeclareKernelServices(core::KernelServices& services) const override {
        // NullNotifications is the initial provider, so the service has an implementation before
        // any real one is supplied.
        services.DeclareWithInitial<ILocalNotificationServices, NullNotifications>(
            core::KernelServices::Resolved::OnRequest);
    }

    void BindMainContext(Wiring& main) const override {
        BindAdverts(main);
        BindStore(main);
        BindRewards(main);
        BindAnalytics(main);
        main.Share<RateUsStateModel, NotificationClickedSignal, NotificationsReceivedSignal>();
        // These two use the binder directly, with neither CrossContext nor ToSingleton. They are
        // visible to the main context only, and every injection gets a new object.
        main.binder.Bind<IAudience>().To<OvraAudienceProvider>();
        main.binder.Bind<IPopupHandle>().To<PopupHandle>();
    }

    void BindGameContext(Wiring& game) const override {
        // A second instance, so that the catalogue's target mask is its own.
        core::ReBind<IAnalyticsService>(game.binder).CrossContext().ToSingleton<AnalyticsService>();
        game.Share<DeltaDNAManagerEvents>();
        // The signal is shared, but its command is attached in the game context, so a dispatch has
        // no command to run until that context is bound.
        game.ShareSignal<ReportSegmentsSignal, ReportSegmentsCommand>();
        // The key is the interface alone, and the binding crosses contexts, so the main context
        // sees this RateUsService as well once the game context has been set up.
        core::ReBind<IRateUsService>(game.binder).CrossContext().ToSingleton<RateUsService>();
    }
};

}  // namespace

const LayerBindings& StoreBindings() {
    static const StoreLayer layer;
    return layer;
}

}  // namespace glitzway::app

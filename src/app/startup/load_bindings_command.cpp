/*
 * Fills the injection binder in two passes. The records of the configuration model go in first,
 * one by one as JSON text, and then a typed table of Null providers covers what they left open.
 * The table has to come second, because it looks for gaps: run first, it would find every service
 * unbound that the records are about to name.
 */
#include "app/startup/load_bindings_command.h"

#include "app/bindings/wiring.h"
#include "core/config/app_info.h"
#include "engine/types/json.h"
#include "monetization/adverts/null_adverts.h"
#include "monetization/analytics/null_analytics_provider.h"
#include "monetization/bridge/startup/core_initializer.h"
#include "monetization/bridge/startup/core_services.h"
#include "monetization/notifications/null_notification_service.h"
#include "monetization/providers/apps_flyer.h"
#include "monetization/rate_us/null_rate_us_service.h"
#include "monetization/store/null_billing_service.h"
#include "social/game_services/i_social_service.h"
#include "social/game_services/share_service.h"
#include "social/network/i_social_network_service.h"
#include "util/logging/core_logger.h"

namespace glitzway::app {

void LoadBindingsCommand::Execute() {
    util::CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
    for (const data::BindingData& binding : _keshConfigModel->GetBindings()) LoadBinding(binding);
    LoadNullBindings();
}

void LoadBindingsCommand::LoadBinding(const data::BindingData& binding) {
    try {
        // The binder reads a list, so the record is wrapped in a list of one. Feeding records
        // singly confines a failure to its own record, and the loop in Execute goes on with the
        // next.
        injectionBinder().ConsumeBindings(engine::ToJsonText(std::vector{binding}));
        engine::LogInfo("BindingLoading - Successfully binded: {}", binding.ToString());
    } catch (const std::exception& error) {
        engine::LogInfo("BindingLoading - did not load binding: {}", binding.ToString());
        // An InjectionError leaves only the info line above, without its text; other standard
        // exceptions add a warning with theirs. The cast is on a pointer, so a mismatch gives null
        // and does not throw.
        if (!dynamic_cast<const engine::InjectionError*>(&error)) engine::LogWarning("{}", error.what());
    }
}

void LoadBindingsCommand::LoadNullBindings() {
    using namespace monetization;
    using namespace social;
    // One table for every layer, so that the log names the services in this order.
    engine::InjectionBinder& binder = injectionBinder();
    // Each line pairs an interface with its stand-by. A new optional service needs a line here, or
    // it stays unbound when no record names it.
    LoadNullProvider<ILocationManager, NullLocations>(binder);
    LoadNullProvider<IOvraCoreInitializer, NullOvraCoreInitializer>(binder);
    LoadNullProvider<IOvraCoreServices, NullOvraCoreServices>(binder);
    LoadNullProvider<IAppsFlyer, NullOvraAppsFlyer>(binder);
    LoadNullProvider<ISocialNetworkService, NullSocialNetworkProvider>(binder);
    LoadNullProvider<ISocialService, NullSocialProvider>(binder);
    LoadNullProvider<IRewardedAds, NullRewardedAds>(binder);
    LoadNullProvider<IBannerAds, NullBannerAds>(binder);
    LoadNullProvider<IBillingService, NullBillingService>(binder);
    LoadNullProvider<IRateUsService, NullRateUsService>(binder);
    LoadNullProvider<core::IAppInfo, core::NullAppInfoService>(binder);
    LoadNullProvider<IShareService, NullShareServiceProvider>(binder);
    LoadNullProvider<INotificationService, NullNotificationService>(binder);
    LoadNullProvider<IAnalyticsService, NullAnalyticsProvider>(binder);
    LoadNullProvider<ICrashTools, NullOvraCrashTools>(binder);
}

}  // namespace glitzway::app

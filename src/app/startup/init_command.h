/*
 * Declares the start-up step that gathers the connection settings and the server, clock, store,
 * notification, social and database services. Inject fills the handles that the other members rely
 * on, so it has to run before Execute. The work is split into private steps that are const or
 * static, so they act on the services behind the handles and cannot swap the handles themselves.
 */
#pragma once

#include "core/config/configuration_service.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "core/views/game_command.h"
#include "data/clock/server_time.h"
#include "data/database/i_game_db.h"
#include "data/parameters/general_parameter_config_model.h"
#include "monetization/bridge/startup/core_services.h"
#include "monetization/notifications/i_notification_service.h"
#include "monetization/store/i_billing_service.h"
#include "presentation/dialogs/save_notices.h"
#include "presentation/scenes/scene_manager_events.h"
#include "server/reachability/network_check.h"
#include "server/sync/clock_refresher.h"
#include "server/sync/model_sync_service.h"
#include "social/friends/social_sync.h"
#include "social/game_services/social_service_events.h"
#include "social/network/i_social_network_service.h"

namespace glitzway::app {

/// Brings the framework's services to life, some of them just by injecting them, and then tells the kernel so.
class InitCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    // Static, so it reaches no injected service and does not depend on Inject.
    static void UpdateLaunchCount();
    void InstantiateDebug() const;
    void InitBackButtonService() const;
    void InitServices() const;
    void EndInitSequence() const;

    // Some services start merely by being injected, so a handle that no step reads may still be
    // needed: dropping it can leave its service uncreated.
    engine::Injected<core::InitDoneSignal> _initDoneSignal;
    engine::Injected<core::ConfigurationService> _configurationService;
    engine::Injected<presentation::SceneManagerEvents> _sceneManagerEvents;
    engine::Injected<presentation::SaveNotices> _saveNotices;
    // LoadBindingsCommand puts a Null provider behind this interface when nothing else is bound,
    // as it does for crash tools, notifications, billing and both social interfaces below. Until
    // it has run, that fallback is missing.
    engine::Injected<monetization::IOvraCoreServices> _ovraCoreServices;
    engine::Injected<monetization::ICrashTools> _crashTools;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<server::ClockRefresher> _clockRefresher;
    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<monetization::INotificationService> _notificationService;
    engine::Injected<monetization::IBillingService> _billingService;
    engine::Injected<social::ISocialNetworkService> _socialNetwork;
    engine::Injected<social::ISocialService> _socialService;
    engine::Injected<social::SocialServiceEvents> _socialServiceEvents;
    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<server::ModelSyncService> _modelSync;
    engine::Injected<social::SocialSync> _socialSync;
};

}  // namespace glitzway::app

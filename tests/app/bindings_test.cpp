/*
 * Checks the dependency bindings of a started game in two ways. First, tables list each binding's
 * type with its expected lifetime and the contexts that see it; one loop injects each type twice
 * from the main and from the game context and compares the addresses. Second, a level is played to
 * its end and back to the map on several platforms, and once with a database that names no
 * providers. The tables hold the expectations and the loop the rules, so a new binding needs only
 * a new row. Both tests need the game to be running before they look anything up.
 */
#include <span>

#include <gmock/gmock.h>

#include "app/contexts/wiring_root.h"
#include "core/config/app_info.h"
#include "core/config/configuration_service.h"
#include "core/dispatch/coroutine_factory.h"
#include "core/dispatch/routine_runner.h"
#include "core/lifecycle/game_state_model.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "core/pool/object_pool.h"
#include "core/tasks/task_factory.h"
#include "data/bindings/kesh_config_model.h"
#include "data/catalog/category_config_model.h"
#include "data/catalog/collectible_config_model.h"
#include "data/catalog/iap_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/clock/server_time.h"
#include "data/clock/ticker_service.h"
#include "data/database/i_game_db.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/economy_signals.h"
#include "data/economy/inventory_state_model.h"
#include "data/events/event_config_model.h"
#include "data/events/event_state_model.h"
#include "data/match/match_signals.h"
#include "data/match/match_state_model.h"
#include "data/models/sync_signals.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/parameters/text_config_model.h"
#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "data/progress/achievements_config_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_signals.h"
#include "data/progress/progress_state_model.h"
#include "data/progress/rank_config_model.h"
#include "data/progress/standings.h"
#include "data/restrictions/restriction_verifier.h"
#include "data/settings/settings_state_model.h"
#include "engine/injection/injection_binder.h"
#include "engine/injection/injector.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_banner_ads.h"
#include "monetization/adverts/i_location_manager.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/analytics_service.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/analytics/i_analytics_service.h"
#include "monetization/analytics/report_segments.h"
#include "monetization/bridge/startup/core_initializer.h"
#include "monetization/bridge/startup/core_services.h"
#include "monetization/bridge/startup/permissions.h"
#include "monetization/energy/energy_state_model.h"
#include "monetization/energy/energy_system_service.h"
#include "monetization/notifications/i_notification_service.h"
#include "monetization/providers/apps_flyer.h"
#include "monetization/providers/audience.h"
#include "monetization/providers/sdk_signals.h"
#include "monetization/rate_us/i_rate_us_service.h"
#include "monetization/rate_us/rate_us_state_model.h"
#include "monetization/rewards/mystery_box.h"
#include "monetization/rewards/reward_config_model.h"
#include "monetization/rewards/reward_item_config_model.h"
#include "monetization/rewards/reward_service.h"
#include "monetization/rewards/reward_state_model.h"
#include "monetization/store/example_shop.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/i_store_manager.h"
#include "monetization/store/store_manager.h"
#include "monetization/store/store_signals.h"
#include "presentation/assets/i_asset_manager.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/debug/test_suite.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "presentation/modals/modality_manager.h"
#include "presentation/modals/open_settings.h"
#include "presentation/scenes/i_scene_manager.h"
#include "presentation/scenes/scene_manager_events.h"
#include "presentation/sound/pause_game_music.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/widgets/inner_pop_up.h"
#include "runner/achievements/achievement_manager.h"
#include "runner/achievements/achievement_state_model.h"
#include "runner/achievements/achievement_tracker.h"
#include "runner/config/level_config_model.h"
#include "runner/config/map_config_model.h"
#include "runner/config/tuning_config_models.h"
#include "runner/pacing/interstitial_checker.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "runner/progress/player_state_model.h"
#include "runner/track/track_config.h"
#include "runner/triggers/interaction_config.h"
#include "runner/triggers/interaction_manager.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/config/title_config_model.h"
#include "screens/fame/fame_level_up_service.h"
#include "screens/gifts/gift_service.h"
#include "screens/popups/pop_up_manager.h"
#include "screens/unlocks/unlock_service.h"
#include "screens/unlocks/unlock_signals.h"
#include "server/connection/connection_handler.h"
#include "server/images/remote_image_service.h"
#include "server/reachability/network_check.h"
#include "server/region/regional_service.h"
#include "server/sync/i_sync_service.h"
#include "server/sync/model_sync_service.h"
#include "server/sync/model_sync_signals.h"
#include "social/events/event_system_service.h"
#include "social/friends/social_sync.h"
#include "social/game_services/i_social_service.h"
#include "social/game_services/leaderboard_config_model.h"
#include "social/game_services/share_service.h"
#include "social/game_services/social_service_events.h"
#include "social/game_services/social_service_signals.h"
#include "social/network/i_social_network_service.h"
#include "social/requests/request_state_model.h"
#include "social/requests/requests_manager.h"
#include "social/teams/i_team_sync_service.h"
#include "social/teams/team_state_model.h"
#include "social/teams/team_sync_connection_handler.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

// How often a new instance is made. The test tells only `New` from the other two: a `New` type
// must give a different object for each injection, while `Singleton` and `Value` must both give
// the same object each time. Swapping `Singleton` for `Value` in a row therefore changes no check;
// the distinction only documents how the type is bound.
enum Lifetime { Singleton, Value, New };
/// `HiddenInGame`: the game context has its own of the same key.
enum Seen { Both, MainOnly, GameOwn, HiddenInGame };

/// What two injections of one key give in one context: empty when it does not resolve there.
struct Twice {
    // Addresses kept as void pointers so that one struct serves rows of every type. They are
    // compared and tested for null, never followed. Both come from the same `T`, so equal
    // addresses mean the same object; addresses from rows of different types, such as an interface
    // and its implementation, should not be compared, since a base may sit at another offset.
    const void* first = nullptr;
    // Set together with `first` or not at all, because a failed injection of either one leaves the
    // whole struct empty.
    const void* second = nullptr;
    /// Keeps instances made for the injections alive, so that a later one cannot take their place in memory.
    std::shared_ptr<void> keep;
};

/// One row of a context's binding table.
struct Row {
    // Used only in failure messages, to tell which row of the loop went wrong.
    std::string name;
    // Expected, not measured: the loop holds the addresses it gets against this value.
    Lifetime lifetime;
    // Picks both the context whose result must resolve and the extra check made between the two
    // contexts.
    Seen seen;
    // The type of the row lives on only in this pointer. Each row points at its own
    // `FetchTwice<T>`, which lets rows of unrelated types share one array and be run by one loop.
    Twice (*fetch)(engine::InjectionBinder&);

    // Builds a row from a type, so that its name and its fetch function cannot disagree. Nothing
    // is injected here: the function's address is merely stored, which matters because the tables
    // are built before any test has started a game.
    template <class T>
    static Row Of(Lifetime lifetime, Seen seen) {
        // The order must follow the fields of `Row`, as this is plain aggregate initialisation.
        return {engine::ShortTypeName(typeid(T)), lifetime, seen, &FetchTwice<T>};
    }

    // Injects `T` twice from the given binder and reports both addresses. The binder decides what
    // is visible, so the same function run on the main and on the game binder shows whether a type
    // is shared, separate or missing. A type that does not resolve is an ordinary result here and
    // not an error, since some rows expect just that.
    template <class T>
    static Twice FetchTwice(engine::InjectionBinder& binder) {
        try {
            // Both injected handles share one heap block owned by a shared pointer, so they can
            // outlive this function and stay where they are. Were they locals, an instance made
            // for this call could be freed on return, and a later one could get the same address
            // and look like the same object.
            auto both = std::make_shared<std::pair<engine::Injected<T>, engine::Injected<T>>>();
            engine::Injector inject(binder);
            // Both handles are filled from one injector, so a difference between them comes from
            // the binding's lifetime and not from a different context.
            inject(both->first, both->second);
            // The third member takes shared ownership through a void pointer. It still destroys
            // the pair by its real type, because a shared pointer remembers the deleter it was
            // created with.
            return {both->first.get(), both->second.get(), both};
        } catch (const engine::InjectionError&) {
            // Both addresses null is how the loop recognises a key that does not resolve. Only
            // injection errors end up here; another exception would leave the function and fail
            // the test.
            return {};
        }
    }
};

/// The main context's bindings, group by group.
const Row kMainContext[] = {
    Row::Of<core::StartSignal>(Singleton, HiddenInGame),
    Row::Of<core::InitDoneSignal>(Singleton, Both),
    Row::Of<core::OnApplicationPauseSignal>(Singleton, Both),
    Row::Of<core::OnDestroySignal>(Singleton, HiddenInGame),
    Row::Of<core::StartSceneSignal>(Singleton, Both),
    Row::Of<presentation::SceneManagerEvents>(Singleton, Both),
    Row::Of<presentation::SceneLoadedSignal>(Singleton, Both),
    Row::Of<core::FirstSceneLoadedSignal>(Singleton, Both),
    Row::Of<core::GamePausedSignal>(Singleton, Both),
    Row::Of<core::GameResumedSignal>(Singleton, Both),
    Row::Of<core::GameQuitSignal>(Singleton, Both),
    Row::Of<core::FocusLostSignal>(Singleton, Both),
    Row::Of<core::FocusGainedSignal>(Singleton, Both),
    Row::Of<core::ICoroutineFactory>(Value, Both),
    Row::Of<core::ITaskFactory>(Value, Both),
    Row::Of<presentation::IModalityManager>(Value, Both),
    Row::Of<presentation::ISceneManager>(Value, Both),
    Row::Of<presentation::IAssetManager>(Value, Both),
    Row::Of<presentation::IGeneralDialogService>(Value, Both),
    Row::Of<server::ConnectionHandler>(New, Both),
    Row::Of<data::MatchEndSignal>(Singleton, Both),
    Row::Of<data::MatchRestoreSignal>(Singleton, Both),
    Row::Of<data::MatchStartSignal>(Singleton, Both),
    Row::Of<data::MatchStateModel>(Singleton, Both),
    Row::Of<social::SocialServiceAuthenticateSignal>(Singleton, Both),
    Row::Of<social::SocialServiceEvents>(Singleton, Both),
    Row::Of<social::SocialSyncStartedSignal>(Singleton, Both),
    Row::Of<social::SocialSyncCompletedSignal>(Singleton, Both),
    Row::Of<social::RequestShowAchievementsSignal>(Singleton, Both),
    Row::Of<social::RequestShowLeaderboardSignal>(Singleton, Both),
    Row::Of<social::ReportSocialProgressSignal>(Singleton, Both),
    Row::Of<data::RelationshipsScoresUpdateSignal>(Singleton, Both),
    Row::Of<data::RelationshipsUpdateSignal>(Singleton, Both),
    Row::Of<social::RequestReceivedSignal>(Singleton, Both),
    Row::Of<social::RequestsManager>(Singleton, Both),
    Row::Of<monetization::RewardConfigModel>(Singleton, Both),
    Row::Of<monetization::RewardItemConfigModel>(Singleton, Both),
    Row::Of<monetization::RewardStateModel>(Singleton, Both),
    Row::Of<monetization::RewardService>(Singleton, Both),
    Row::Of<monetization::OpenMysteryBoxSignal>(Singleton, Both),
    Row::Of<monetization::MysteryBoxOpenedSignal>(Singleton, Both),
    Row::Of<monetization::DoubleUpMysteryBoxSignal>(Singleton, Both),
    Row::Of<monetization::BillerInitDoneSignal>(Singleton, Both),
    Row::Of<monetization::PurchasedIAPSignal>(Singleton, Both),
    Row::Of<monetization::RequestRestoreSignal>(Singleton, Both),
    Row::Of<monetization::PurchasesRestoredSignal>(Singleton, Both),
    Row::Of<social::SocialNetworkInitSignal>(Singleton, Both),
    Row::Of<social::SocialNetworkLoginCompletedSignal>(Singleton, Both),
    Row::Of<social::SocialNetworkPhotoSignal>(Singleton, Both),
    Row::Of<social::SocialNetworkAppRequestSignal>(Singleton, Both),
    Row::Of<social::SocialNetworkUserNameReadySignal>(Singleton, Both),
    Row::Of<social::SocialNetworkServerVerificationCompleteSignal>(Singleton, Both),
    Row::Of<data::SocialImageReadySignal>(Singleton, Both),
    Row::Of<data::SocialProgressUpdatedSignal>(Singleton, Both),
    Row::Of<social::SocialNetworkUserEmailReadySignal>(Singleton, MainOnly),
    Row::Of<core::IRoutineRunner>(Singleton, Both),
    Row::Of<monetization::RateUsStateModel>(Singleton, Both),
    Row::Of<monetization::NotificationClickedSignal>(Singleton, Both),
    Row::Of<monetization::NotificationsReceivedSignal>(Singleton, Both),
    Row::Of<server::RemoteImageService>(Singleton, Both),
    Row::Of<server::RegionalService>(Singleton, Both),
    Row::Of<core::PlayerInfoService>(Singleton, Both),
    Row::Of<core::ConfigurationService>(Singleton, Both),
    Row::Of<monetization::IAndroidPermissionWrapper>(Singleton, Both),
    Row::Of<monetization::OvraSessionStartSignal>(Singleton, Both),
    Row::Of<monetization::OvraRestartAppSignal>(Singleton, Both),
    Row::Of<monetization::RequestAppShelfSignal>(Singleton, Both),
    Row::Of<monetization::RewardedAdReadySignal>(Singleton, Both),
    Row::Of<monetization::RewardedAdWillShowSignal>(Singleton, Both),
    Row::Of<monetization::RewardedAdClosedSignal>(Singleton, Both),
    Row::Of<monetization::RequestRewardedAdsSignal>(Singleton, Both),
    Row::Of<monetization::RewardedAdResultSignal>(Singleton, Both),
    Row::Of<monetization::BannerAdsShownSignal>(Singleton, Both),
    Row::Of<monetization::BannerAdsHiddenSignal>(Singleton, Both),
    Row::Of<monetization::BannerAdsClosedSignal>(Singleton, Both),
    Row::Of<monetization::BannerAdsWillDisplaySignal>(Singleton, Both),
    Row::Of<monetization::RequestBannersSignal>(Singleton, Both),
    Row::Of<presentation::PauseGameMusicSignal>(Singleton, Both),
    Row::Of<monetization::RequestInterstitialSignal>(Singleton, Both),
    Row::Of<monetization::InterstitialDoneSignal>(Singleton, Both),
    Row::Of<monetization::LocationLoadedSignal>(Singleton, Both),
    Row::Of<monetization::LocationShownSignal>(Singleton, Both),
    Row::Of<monetization::LocationClosedSignal>(Singleton, Both),
    Row::Of<core::AppLauncherService>(Singleton, Both),
    Row::Of<monetization::IAudience>(New, MainOnly),
    Row::Of<monetization::IPopupHandle>(New, MainOnly),
    Row::Of<presentation::RequestOpenSettingsSignal>(Singleton, Both),
    Row::Of<monetization::RequestPurchaseInAppItemSignal>(Singleton, Both),
    Row::Of<monetization::RewardItemBoughtSignal>(Singleton, Both),
    Row::Of<monetization::IAPPurchaseDoneSignal>(Singleton, Both),
    Row::Of<monetization::IStoreManager>(Singleton, Both),
    Row::Of<monetization::StoreManager>(Singleton, Both),
    Row::Of<server::ModelSyncStartSignal>(Singleton, Both),
    Row::Of<server::ConnectionDisconnectedSignal>(Singleton, Both),
    Row::Of<server::ModelSyncCompletedSignal>(Singleton, Both),
    Row::Of<data::UpdateItemsSignal>(Singleton, Both),
    Row::Of<data::SyncStatesSignal>(Singleton, Both),
    Row::Of<data::SyncConfigsSignal>(Singleton, Both),
    Row::Of<data::SyncSharedStateSignal>(Singleton, Both),
    Row::Of<server::ConnectionAllowUserToSwitchUserSignal>(Singleton, Both),
    Row::Of<server::ConnectionAllowUserToStartNewGameSignal>(Singleton, MainOnly),
    Row::Of<data::UpdateCurrencySignal>(Singleton, Both),
    Row::Of<data::InsufficientCurrencySignal>(Singleton, Both),
    Row::Of<data::CurrencyIncreasingSignal>(Singleton, Both),
    Row::Of<data::CurrencyDecreasingSignal>(Singleton, Both),
    Row::Of<data::RankUpSignal>(Singleton, Both),
    Row::Of<data::TopScoreSignal>(Singleton, Both),
    Row::Of<data::RestrictionsNotMetSignal>(Singleton, Both),
    Row::Of<data::FirstWinInLevelSignal>(Singleton, Both),
    Row::Of<data::MatchScoreUpdatedSignal>(Singleton, Both),
    Row::Of<data::IGameDB>(Value, Both),
    Row::Of<data::ServerTime>(Singleton, Both),
    Row::Of<server::ISyncService>(Singleton, Both),
    Row::Of<server::ModelSyncService>(Singleton, Both),
    Row::Of<social::ISocialSync>(Singleton, Both),
    Row::Of<social::SocialSync>(Singleton, Both),
    Row::Of<server::ServerResponseSignal>(Singleton, Both),
    Row::Of<data::GeneralParameterConfigModel>(Singleton, Both),
    Row::Of<data::KESHConfigModel>(Singleton, Both),
    Row::Of<data::ItemConfigModel>(Singleton, Both),
    Row::Of<data::AchievementsConfigModel>(Singleton, Both),
    Row::Of<social::LeaderboardConfigModel>(Singleton, Both),
    Row::Of<data::IAPConfigModel>(Singleton, Both),
    Row::Of<data::CategoryConfigModel>(Singleton, Both),
    Row::Of<data::ItemGroupConfigModel>(Singleton, Both),
    Row::Of<data::TextConfigModel>(Singleton, Both),
    Row::Of<data::RankConfigModel>(Singleton, Both),
    Row::Of<data::CollectibleConfigModel>(Singleton, Both),
    Row::Of<data::EventConfigModel>(Singleton, Both),
    Row::Of<core::GameStateModel>(Singleton, Both),
    Row::Of<data::CurrencyStateModel>(Singleton, Both),
    Row::Of<data::SettingsStateModel>(Singleton, Both),
    Row::Of<data::InventoryStateModel>(Singleton, Both),
    Row::Of<data::SocialStateModel>(Singleton, Both),
    Row::Of<data::ProgressStateModel>(Singleton, Both),
    Row::Of<data::LevelStateModel>(Singleton, Both),
    Row::Of<data::RelationshipStateModel>(Singleton, Both),
    Row::Of<data::RelationshipScoreStateModel>(Singleton, Both),
    Row::Of<social::RequestStateModel>(Singleton, Both),
    Row::Of<data::EventStateModel>(Singleton, Both),
    Row::Of<data::RestrictionVerifier>(Singleton, Both),
    Row::Of<presentation::SoundManager>(Singleton, Both),
    Row::Of<monetization::AnalyticsService>(Singleton, Both),
    Row::Of<monetization::IKeshAnalyticsProvider>(Singleton, Both),
    Row::Of<monetization::ExampleRequestOpenShopSignal>(Singleton, Both),
    Row::Of<monetization::EnergyChargeCompleteSignal>(Singleton, Both),
    Row::Of<monetization::EnergyConsumedCompleteSignal>(Singleton, Both),
    Row::Of<monetization::EnergySystemService>(Singleton, Both),
    Row::Of<monetization::EnergyStateModel>(Singleton, Both),
    Row::Of<data::TimerLoopCompleteSignal>(Singleton, Both),
    Row::Of<data::TickerService>(Singleton, Both),
    Row::Of<presentation::SoundManagerReadySignal>(Singleton, Both),
    Row::Of<social::EventEndedSignal>(Singleton, Both),
    Row::Of<data::EventConcludedSignal>(Singleton, Both),
    Row::Of<social::EventSystemService>(Singleton, Both),
    Row::Of<social::TeamScoreUpdatedSignal>(Singleton, Both),
    Row::Of<social::TeamStateUpdatedSignal>(Singleton, Both),
    Row::Of<social::ITeamSyncService>(Singleton, Both),
    Row::Of<social::TeamSyncConnectionHandler>(New, Both),
    Row::Of<social::TeamStateModel>(Singleton, Both),
    Row::Of<data::RankChangedSignal>(Singleton, Both),
    Row::Of<presentation::InnerPopUpHideHudElementsSignal>(Singleton, Both),
    Row::Of<presentation::ModalOpenedSignal>(Singleton, Both),
    Row::Of<presentation::ModalClosedSignal>(Singleton, Both),
    Row::Of<server::NetworkConnectionChangedSignal>(Singleton, Both),
    Row::Of<server::NetworkCheck>(Singleton, Both),
    Row::Of<monetization::VibrationSignal>(Singleton, Both),
    Row::Of<core::ObjectPool>(Value, Both),
    Row::Of<presentation::TestSuite>(New, Both),
    Row::Of<data::CollectGameElementsSignal>(Singleton, Both),
    Row::Of<engine::Logger>(Value, Both),
};

/// The game context's own.
const Row kGameContext[] = {
    Row::Of<core::StartSignal>(Singleton, GameOwn),
    Row::Of<core::OnDestroySignal>(Singleton, GameOwn),
    Row::Of<runner::InteractionConfigModel>(Singleton, Both),
    Row::Of<runner::PlayerControllerConfigModel>(Singleton, Both),
    Row::Of<screens::FanBonusConfigModel>(Singleton, Both),
    Row::Of<runner::CoreGameConfigModel>(Singleton, Both),
    Row::Of<runner::GameConfigModel>(Singleton, Both),
    Row::Of<runner::TrackSegmentConfigModel>(Singleton, Both),
    Row::Of<runner::ScenerySetConfigModel>(Singleton, Both),
    Row::Of<runner::LevelConfigModel>(Singleton, Both),
    Row::Of<runner::MapConfigModel>(Singleton, Both),
    Row::Of<runner::PlayerStateModel>(Singleton, Both),
    Row::Of<screens::TitleConfigModel>(Singleton, Both),
    Row::Of<monetization::IRateUsService>(Singleton, Both),
    Row::Of<monetization::IAnalyticsService>(Singleton, Both),
    Row::Of<monetization::DeltaDNAManagerEvents>(Singleton, Both),
    Row::Of<runner::SignalBlackboardHax>(Singleton, Both),
    Row::Of<screens::PopUpManager>(Singleton, Both),
    Row::Of<screens::UnlockService>(Singleton, Both),
    Row::Of<screens::FameLevelUpService>(Singleton, Both),
    Row::Of<presentation::BackButtonManager>(Singleton, Both),
    Row::Of<runner::AchievementStateModel>(Singleton, Both),
    Row::Of<runner::InterstitialChecker>(Singleton, Both),
    Row::Of<screens::GiftService>(Singleton, Both),
    Row::Of<runner::AchievementTracker>(New, Both),
    Row::Of<runner::AchievementManager>(Singleton, Both),
    Row::Of<runner::InteractionManager>(Singleton, Both),
    Row::Of<screens::FameLeveledUpSignal>(Singleton, Both),
    Row::Of<screens::NoUnlocksOrFinishedAllUnlocks>(Singleton, Both),
    Row::Of<monetization::ReportSegmentsSignal>(Singleton, Both),
    Row::Of<screens::UnlockScreenCompletedSignal>(Singleton, Both),
};

/// The optional services: each has its provider from the database or its Null one once the game has started.
const Row kOptionalServices[] = {
    Row::Of<monetization::ILocationManager>(Singleton, Both),
    Row::Of<monetization::IOvraCoreInitializer>(Singleton, Both),
    Row::Of<monetization::IOvraCoreServices>(Singleton, Both),
    Row::Of<monetization::IAppsFlyer>(Singleton, Both),
    Row::Of<social::ISocialNetworkService>(Singleton, Both),
    Row::Of<social::ISocialService>(Singleton, Both),
    Row::Of<monetization::IRewardedAds>(Singleton, Both),
    Row::Of<monetization::IBannerAds>(Singleton, Both),
    Row::Of<monetization::IBillingService>(Singleton, Both),
    Row::Of<monetization::IRateUsService>(Singleton, Both),
    Row::Of<core::IAppInfo>(Singleton, Both),
    Row::Of<social::IShareService>(Singleton, Both),
    Row::Of<monetization::INotificationService>(Singleton, Both),
    Row::Of<monetization::IAnalyticsService>(Singleton, Both),
    Row::Of<monetization::ICrashTools>(Singleton, Both),
};

// Adds nothing to the base fixture; it gives the table test a suite name of its own.
class Bindings : public GameTest {};

// Walks all three tables and applies the same steps to each row: inject from both contexts, check
// that the row's own context resolves, check the lifetime there, then check what the other context
// sees. A type may stand in more than one table, as `IRateUsService` does; it is then simply
// checked again.
TEST_F(Bindings, EveryRowOfBothContextsResolvesInAStartedGame) {
    // Comes before the binders are looked up, because the contexts belong to a running game and
    // the optional services get their providers only when it starts.
    Play("wait-scene MainMenu");
    engine::InjectionBinder& main = app::WiringRoot::Find()->mainContext()->injectionBinder();
    engine::InjectionBinder& game = app::WiringRoot::Find()->gameContext()->injectionBinder();
    // The arrays differ in length and hence in type. Spans give them one common type, so that a
    // single loop can run over them; without the explicit conversion the list could not be
    // deduced.
    for (std::span<const Row> table : {std::span<const Row>(kMainContext), std::span<const Row>(kGameContext),
                                       std::span<const Row>(kOptionalServices)}) {
        for (const Row& row : table) {
            // Both results stay alive until the end of the row's turn. That makes the comparison
            // between contexts sound for `New` rows too: four live instances cannot share an
            // address.
            const Twice inMain = row.fetch(main);
            const Twice inGame = row.fetch(game);
            // Only `GameOwn` rows are judged by the game context. Rows marked `Both` are judged by
            // the main one even in the game context's table, so a type listed there as `Both` has
            // to resolve through the main binder as well.
            const Twice& own = row.seen == GameOwn ? inGame : inMain;
            // A fatal check: the first row that does not resolve ends the test, because the
            // comparisons below would say nothing about null addresses. The checks that follow
            // with EXPECT let the loop go on and report several wrong rows in one run.
            ASSERT_TRUE(own.first && own.second) << row.name << " does not resolve";
            // Compares two truths. For a `Singleton` row both sides must be true: same address,
            // and not `New`. For a `New` row both must be false: two addresses, and the lifetime
            // is `New`. A `New` type that returned one object twice would give true against false
            // and fail.
            EXPECT_EQ(own.first == own.second, row.lifetime != New) << row.name;
            // Has no default, and each value of `Seen` has its own case, so a compiler that warns
            // about unhandled enumerators can point here when a value is added.
            switch (row.seen) {
                case Both:
                    // Needed before the comparison: for a `New` row a null address from the game
                    // context would differ from the main one and pass as a separate instance.
                    ASSERT_TRUE(inGame.first) << row.name << " is not shared";
                    // The lifetime rule again, now across contexts: a shared `Singleton` or
                    // `Value` must be one object in both, while `New` gives each context fresh
                    // ones.
                    EXPECT_EQ(inGame.first == inMain.first, row.lifetime != New) << row.name;
                    break;
                // Passes when the game binder raised an injection error, which the fetch turned
                // into a null address.
                case MainOnly: EXPECT_FALSE(inGame.first) << row.name << " is the main context's own"; break;
                // The game's address is known not to be null by now. The main one may be null, in
                // which case this passes as well; that the main context has its own instance is
                // asserted by the `HiddenInGame` row of the same type.
                case GameOwn: EXPECT_NE(inGame.first, inMain.first) << row.name << " is the game context's own"; break;
                // Nothing more to compare here, since the `GameOwn` row of the same type checks
                // that the two instances differ. A type marked this way therefore needs a partner
                // row in the game context's table, as `StartSignal` and `OnDestroySignal` have.
                case HiddenInGame: break;
            }
        }
    }
}

/// What the game believes it runs on, and whether the database names no provider at all.
struct Setting {
    engine::Platform platform;
    // When true, the test overwrites the stored bindings with an empty list and restarts; when
    // false, it plays with the database as it stands.
    bool noRuntimeBindings;
    // Becomes the suffix of the test's name. It is a view, so it must point at text that outlives
    // the tests, as the string literals below do.
    std::string_view name;
};

// Takes the parameter interface alone and not `TestWithParam`, because `GameTest` is already a
// test fixture and a second `Test` base would be ambiguous.
class ALevelPlays : public GameTest, public ::testing::WithParamInterface<Setting> {};

// One full pass through a level for each setting. It shows that the game can be played to the end
// with the providers it gets, including when no provider is named and the Null ones stand in.
TEST_P(ALevelPlays, ToItsEndAndBackToTheMap) {
    // Options are set ahead of the first `Play`, so that the game starts with them.
    options.engine.platform = GetParam().platform;
    // The full log, to count the Null providers.
    options.engine.development = GetParam().noRuntimeBindings;
    if (GetParam().noRuntimeBindings) {
        // The game has to run once before its database can be fetched and changed.
        Play("wait-scene MainMenu");
        // Replaces the list of bindings with an empty one. A failed save ends the test at once,
        // since the remaining checks would then run against the usual providers.
        ASSERT_TRUE(
            Fetch<data::IGameDB>()->SaveConfig("kesh_config", "Bindings", R"({"id": "Bindings", "bindings": []})"));
        // The bindings were already applied in the first start, so the saved list takes effect
        // only in a new one.
        driver().Restart();
    }
    ComeBackWithACharacter();
    // Checks the premise in both directions: the empty list was really loaded after the restart,
    // and in the other settings the database does name providers. Otherwise a level played without
    // providers could pass for one played with them.
    EXPECT_EQ(Fetch<data::KESHConfigModel>()->GetBindings().empty(), GetParam().noRuntimeBindings);
    if (GetParam().noRuntimeBindings) {
        // Every optional service but the two that the game context binds itself, in the one table's order.
        const std::string log = Log();
        // The trailing space belongs to the mark, so that the position just behind it is the first
        // letter of the service's name.
        constexpr std::string_view kMark = "no provider for ";
        std::vector<std::string> nullProviders;
        // Collects the word behind each mark. With the text "no provider for IAppInfo here", the
        // mark is found at 0, `at` moves to 16, the next space is at 24, and the 8 characters
        // between them are "IAppInfo". The loop ends when no mark is left.
        for (size_t at = 0; (at = log.find(kMark, at)) != std::string::npos;) {
            // Also what moves the search forward: the loop header has no step of its own and would
            // otherwise find the same mark again without end.
            at += kMark.size();
            // If no space follows, `find` returns npos, the length becomes huge, and `substr` cuts
            // it at the end of the log.
            nullProviders.push_back(log.substr(at, log.find(' ', at) - at));
        }
        // Matches the exact sequence, so a missing, repeated, additional or reordered service
        // fails. These are 13 of the 15 rows of the optional services' table; `IRateUsService` and
        // `IAnalyticsService` are the two left out. A new optional service has to be added both
        // there and here, in its place.
        EXPECT_THAT(nullProviders,
                    ::testing::ElementsAre("ILocationManager", "IOvraCoreInitializer", "IOvraCoreServices",
                                           "IAppsFlyer", "ISocialNetworkService", "ISocialService", "IRewardedAds",
                                           "IBannerAds", "IBillingService", "IAppInfo", "IShareService",
                                           "INotificationService", "ICrashTools"));
    }
    OpenLevel(2);
    // Only the beginning is compared, so the level must finish with a result, but the number of
    // stars is left open.
    EXPECT_THAT(Play("autoplay"), ::testing::StartsWith("stars: "));
    // The win lifts the star a fame level, whose screen closes by its own Continue first.
    Play("wait-text Fame level up!\nstep 240\ntap Continue\nstep 30\ntap Continue\nwait-scene Map");
    // Read at the very end, so that bindings first needed during the level, on the closing screens
    // or on the map are covered as well.
    EXPECT_THAT(Log(), ::testing::Not(::testing::HasSubstr("did not load binding")));
}

// Android appears twice, with and without bindings in the database, which is why the names come
// from the settings and not from the platform. GoogleTest requires them to be unique and free of
// spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Settings, ALevelPlays,
                         ::testing::Values(Setting{engine::Platform::Android, false, "Android"},
                                           Setting{engine::Platform::Editor, false, "Editor"},
                                           Setting{engine::Platform::Desktop, false, "Desktop"},
                                           Setting{engine::Platform::IOS, false, "IOS"},
                                           Setting{engine::Platform::Android, true, "AndroidWithoutRuntimeBindings"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glitzway::tests

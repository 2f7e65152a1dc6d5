/*
 * Binds the social side of the game: events, teams, friends, the social network, game services,
 * requests and realtime matches. The usual path is a shared signal that a view or service
 * dispatches and a command in the main context that acts on it. The providers behind the network,
 * game service and sharing interfaces are not bound here, only registered so that the database's
 * "Bindings" row can name them. Everything is bound from the main context, and nearly all of it is
 * visible to the game context as well.
 */
#include "app/bindings/layer_bindings.h"
#include "app/bindings/wiring.h"
#include "core/kernel/kernel_services.h"
#include "data/profile/relationship_state_model.h"
#include "engine/types/type_registry.h"
#include "screens/friends/friends_standings_view.h"
#include "screens/friends/social_map_view.h"
#include "social/events/event_system_service.h"
#include "social/events/event_views.h"
#include "social/friends/handle_relationships_update_command.h"
#include "social/friends/social_sync.h"
#include "social/game_services/games_service_buttons.h"
#include "social/game_services/i_social_service.h"
#include "social/game_services/leaderboard_config_model.h"
#include "social/game_services/share_button_view.h"
#include "social/game_services/share_service.h"
#include "social/game_services/social_service.h"
#include "social/game_services/social_service_commands.h"
#include "social/game_services/social_service_events.h"
#include "social/game_services/social_service_signals.h"
#include "social/network/facebook_service.h"
#include "social/network/social_network_commands.h"
#include "social/realtime/multiplayer_views.h"
#include "social/realtime/realtime_service.h"
#include "social/requests/requests_manager.h"
#include "social/teams/team_state_model.h"
#include "social/teams/team_sync_service.h"

namespace glitzway::app {
namespace {

using namespace social;

void BindEventsAndTeams(Wiring& main) {
    main.Share<EventSystemService, EventEndedSignal>();
    main.Share<TeamStateModel, TeamStateUpdatedSignal, TeamScoreUpdatedSignal>();
    // The interface is the sole key here, unlike SocialSync below, which can also be injected by
    // its class.
    main.ShareAs<TeamSyncService, ITeamSyncService>();
    // A fresh connection handler for every injection, while the team models and the sync service
    // above are single instances.
    main.ShareTransient<TeamSyncConnectionHandler>();
}

void BindFriends(Wiring& main) {
    // Both relationship signals belong to the data namespace but are bound in this layer, next to
    // the command that handles the update. The scores signal has no command and only serves
    // listeners.
    main.Share<data::RelationshipsScoresUpdateSignal>();
    main.ShareSignal<data::RelationshipsUpdateSignal, HandleRelationshipsUpdateCommand>();
    // ISocialSync and SocialSync give the same object, so state kept during a sync is seen through
    // either key.
    main.ShareAs<SocialSync, SocialSync, ISocialSync>();
    main.Share<SocialSyncStartedSignal, SocialSyncCompletedSignal>();
    main.ShareSignal<SocialNetworkServerVerificationCompleteSignal, HandleSocialServerVerificationCompleteCommand>();
}

void BindSocialNetwork(Wiring& main) {
    main.Share<SocialNetworkPhotoSignal, SocialNetworkUserNameReadySignal>();
    // Init, login and request results each have a signal and a command of their own, so a step can
    // be changed without touching the others.
    main.ShareSignal<SocialNetworkInitSignal, OnSocialNetworkInitCommand>();
    main.ShareSignal<SocialNetworkLoginCompletedSignal, SocialNetworkAuthenticateCommand>();
    // The main context's own, like the commands that it runs.
    main.Run<SocialNetworkUserEmailReadySignal, SocialNetworkUserEmailReadyCommand>();
    main.ShareSignal<SocialNetworkAppRequestSignal, SocialNetworkAppRequestResultCommand>();
}

void BindGamesServices(Wiring& main) {
    main.Share<SocialServiceEvents, LeaderboardConfigModel, ReportSocialProgressSignal>();
    // Authentication, achievements and the leaderboard are each asked for by signal, so the sender
    // needs the signal and not the service.
    main.ShareSignal<SocialServiceAuthenticateSignal, SocialServiceAuthenticateCommand>();
    main.ShareSignal<RequestShowAchievementsSignal, ShowAchievementsCommand>();
    main.ShareSignal<RequestShowLeaderboardSignal, ShowLeaderboardButtonCommand>();
}

void BindRequests(Wiring& main) {
    main.Share<RequestStateModel, RequestsManager>();
    main.ShareSignal<RequestReceivedSignal, OnRequestReceivedCommand>();
}

class SocialLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<EventAvailableView, EventCurentView, EventPlayerNameView, EventExtendedView>();
        // NullRealtimeService is registered as a component, unlike the Null classes that are
        // passed to the kernel as fallbacks.
        types.AddComponents<NullRealtimeService, MultiplayerButtonView, AndroidMultiplayerView>();
        types.AddComponents<FacebookLoginButtonView, InviteFriendsButtonView, SendRequestView, MessagesView>();
        // Registration alone binds nothing. Commands that need one of these three interfaces
        // depend on a binding made elsewhere, such as one from the "Bindings" row.
        types.AddBindable<FacebookService, ISocialNetworkService>();
        types.AddBindable<SocialService, ISocialService>();
        types.AddBindable<ShareService, IShareService>();
        // SocialMapView, like the two classes in the next call, comes from the screens namespace
        // but is registered here with the social views.
        types.AddComponents<AchievementsButtonView, LeaderboardButtonView, ShareButtonView, screens::SocialMapView>();
        types.AddComponents<screens::FriendsStandingsView, screens::FriendStandingRow>();
    }

    void DeclareKernelServices(core::KernelServices& services) const override {
        // No fallback or initial class is given, unlike the notification service in the store
        // layer. The service is resolved on request rather than at a fixed point of the module
        // startup.
        services.Declare<IRealtimeMultiplayerService>(core::KernelServices::Resolved::OnRequest);
    }

    void BindMainContext(Wiring& main) const override {
        BindEventsAndTeams(main);
        BindFriends(main);
        BindSocialNetwork(main);
        BindGamesServices(main);
        BindRequests(main);
        // The four multiplayer requests are shared without commands, so a dispatch has an effect
        // only if something is listening.
        main.Share<RequestMultiplayerMatchSignal, RequestMultiplayerQuickMatchSignal, RequestMultiplayerInviteSignal,
                   RequestMultiplayerWaitingRoomSignal>();
    }
};

}  // namespace

const LayerBindings& SocialBindings() {
    static const SocialLayer layer;
    return layer;
}

}  // namespace glitzway::app

#include "app/bindings/layer_bindings.h"
#include "app/bindings/wiring.h"
#include "core/kernel/kernel_services.h"
#include "engine/types/type_registry.h"
#include "social/events/event_system_service.h"
#include "social/events/event_views.h"
#include "social/friends/relationship_models.h"
#include "social/friends/social_sync.h"
#include "social/game_services/i_social_service.h"
#include "social/realtime/multiplayer_views.h"
#include "social/realtime/realtime_service.h"
#include "social/teams/team_state_model.h"
#include "social/teams/team_sync_service.h"

namespace glitzway::app {
namespace {

using namespace social;

void BindEventsAndTeams(Wiring& main) {
    main.Share<EventSystemService, EventEndedSignal>();
    main.Share<TeamStateModel, TeamStateUpdatedSignal, TeamScoreUpdatedSignal>();
    main.ShareAs<TeamSyncService, ITeamSyncService>();
    main.ShareTransient<TeamSyncConnectionHandler>();
}

void BindFriends(Wiring& main) {
    main.Share<RelationshipStateModel, RelationshipScoreStateModel, RelationshipsUpdateSignal,
               RelationshipsScoresUpdateSignal>();
    main.ShareAs<SocialSync, SocialSync, ISocialSync>();
    main.Share<SocialSyncStartedSignal, SocialSyncCompletedSignal>();
    main.ShareSignal<SocialNetworkServerVerificationCompleteSignal, HandleSocialServerVerificationCompleteCommand>();
}

class SocialLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<EventAvailableView, EventCurentView, EventPlayerNameView, EventExtendedView>();
        types.AddComponents<NullRealtimeService, MultiplayerButtonView, AndroidMultiplayerView>();
    }

    void DeclareKernelServices(core::KernelServices& services) const override {
        services.Declare<IRealtimeMultiplayerService>(core::KernelServices::Resolved::OnRequest);
    }

    void BindMainContext(Wiring& main) const override {
        BindEventsAndTeams(main);
        BindFriends(main);
        main.Share<RequestMultiplayerMatchSignal, RequestMultiplayerQuickMatchSignal, RequestMultiplayerInviteSignal,
                   RequestMultiplayerWaitingRoomSignal>();
    }

    void LoadNullBindings(engine::InjectionBinder& binder) const override {
        LoadNullProvider<social::ISocialService, social::NullSocialProvider>(binder);
    }
};

}  // namespace

const LayerBindings& SocialBindings() {
    static const SocialLayer layer;
    return layer;
}

}  // namespace glitzway::app

/*
 * Binds the connection to the server: reachability, clock and region services, remote images and
 * the synchronisation of models, with the signals that report their progress. These go into the
 * main context and are shared, except for one signal that stays in that context. The game context
 * only adds a command that reports progress after a first win.
 */
#include "app/bindings/layer_bindings.h"
#include "app/bindings/wiring.h"
#include "data/progress/progress_signals.h"
#include "engine/types/type_registry.h"
#include "server/connection/connection_handler.h"
#include "server/images/remote_image_service.h"
#include "server/reachability/game_connector.h"
#include "server/reachability/network_check.h"
#include "server/region/regional_service.h"
#include "server/sync/clock_refresher.h"
#include "server/sync/model_sync_service.h"
#include "server/sync/report_max_progress_command.h"

namespace glitzway::app {
namespace {

using namespace server;

class ServerLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override { types.AddComponent<GameConnector>(); }

    void BindMainContext(Wiring& main) const override {
        // Each injection gets a handler of its own, so two users of ConnectionHandler share no
        // state through it.
        main.ShareTransient<ConnectionHandler>();
        main.ShareAs<NetworkCheck, NetworkCheck, data::IReachability>();
        main.Share<NetworkConnectionChangedSignal, ClockRefresher, RegionalService, RemoteImageService>();

        // Three keys lead to one instance, so data code that asks for IModelSync works with the
        // same sync service as code that asks for ISyncService.
        main.ShareAs<ModelSyncService, ModelSyncService, ISyncService, data::IModelSync>();
        main.Share<ModelSyncStartSignal, ModelSyncCompletedSignal, ConnectionDisconnectedSignal>();
        main.Share<ServerResponseSignal, ConnectionAllowUserToSwitchUserSignal>();
        // The main context's own: only the social sync, made in this context, is given it.
        main.binder.Bind<ConnectionAllowUserToStartNewGameSignal>().ToSingleton();
    }

    void BindGameContext(Wiring& game) const override {
        // The data layer shares FirstWinInLevelSignal in the main context. If that had not
        // happened first, Run would make a signal private to the game context, and a win
        // dispatched on the main side would not start this command.
        game.Run<data::FirstWinInLevelSignal, ReportMaxProgressCommand>();
    }
};

}  // namespace

const LayerBindings& ServerBindings() {
    static const ServerLayer layer;
    return layer;
}

}  // namespace glitzway::app

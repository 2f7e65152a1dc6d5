#include "app/bindings/layer_bindings.h"
#include "app/bindings/wiring.h"
#include "engine/types/type_registry.h"
#include "server/connection/connection_handler.h"
#include "server/reachability/game_connector.h"
#include "server/reachability/network_check.h"

namespace glitzway::app {
namespace {

using namespace server;

class ServerLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override { types.AddComponent<GameConnector>(); }

    void BindMainContext(Wiring& main) const override {
        main.ShareTransient<ConnectionHandler>();
        main.ShareAs<NetworkCheck, NetworkCheck, data::IReachability>();
        main.Share<NetworkConnectionChangedSignal>();
    }
};

}  // namespace

const LayerBindings& ServerBindings() {
    static const ServerLayer layer;
    return layer;
}

}  // namespace glitzway::app

#include "engine/social/social.h"

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

struct DeviceSocial {
    Ref<ISocialNetworkSdk> network;
    Ref<IGamesService> gamesService;
};

}  // namespace

void Social::Mount(Ref<ISocialNetworkSdk> network, Ref<IGamesService> gamesService) {
    Static<DeviceSocial>() = {network, gamesService};
}

Ref<ISocialNetworkSdk> Social::Network() {
    return Static<DeviceSocial>().network;
}

Ref<IGamesService> Social::GamesService() {
    return Static<DeviceSocial>().gamesService;
}

}  // namespace glitzway::engine

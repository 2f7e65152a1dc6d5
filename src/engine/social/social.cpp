/*
 * Holds the device's two social services in one shared `DeviceSocial`: `Mount` fills it, and the
 * getters answer with whatever was mounted last.
 */
#include "engine/social/social.h"

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

struct DeviceSocial {
    Ref<ISocialNetworkSdk> network;
    Ref<IGamesService> gamesService;
};

}  // namespace

void DescribeEnum(EnumNames<ShowUiStatus>& names) {
    names("Valid", ShowUiStatus::Valid);
    names("InternalError", ShowUiStatus::InternalError);
    names("NotAuthorized", ShowUiStatus::NotAuthorized);
    names("Timeout", ShowUiStatus::Timeout);
    names("UserClosed", ShowUiStatus::UserClosed);
}

void Social::Mount(Ref<ISocialNetworkSdk> network, Ref<IGamesService> gamesService) {
    // Both are replaced together, so mounting again with one of them empty drops the service that
    // was there before.
    Static<DeviceSocial>() = {network, gamesService};
}

Ref<ISocialNetworkSdk> Social::Network() {
    return Static<DeviceSocial>().network;
}

Ref<IGamesService> Social::GamesService() {
    return Static<DeviceSocial>().gamesService;
}

}  // namespace glitzway::engine

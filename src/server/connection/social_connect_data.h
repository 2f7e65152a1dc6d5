#pragma once

#include <string>

#include "data/profile/social_state_data.h"

namespace glitzway::server {

/// One login to a social network or a games service, as the game server is told of it.
struct SocialConnectData {
    data::SocialNetwork network = data::SocialNetwork::NoNetwork;
    std::string email;
    std::string photoUrl;
    std::string userName;
    std::string userId;
    /// The network's access token. It goes to the server and never to a log.
    std::string userToken;
    /// No user id of this network is stored yet.
    bool firstTimeConnect = false;
    bool initiatedByUser = false;
};

/// A social login that belongs to another player of the server than the local one: the choice the player would be
/// offered between starting anew and switching to that player.
struct NewSocialPlayerData {
    SocialConnectData connectData;
    /// The server's player of that login.
    std::string playerId;
};

}  // namespace glitzway::server

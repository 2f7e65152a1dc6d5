/*
 * Maps the player's identities to named stored fields, to a log line and to lookups by network. A
 * network name becomes an enum value through `GetNetworkFromString`, and `GetNetworkUserId` turns
 * that value into the id held for it.
 */
#include "data/profile/social_state_data.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

// The names pair with the enumerators by position, so a new network needs its name at the same
// place in both lists.
void DescribeEnum(engine::EnumNames<SocialNetwork>& names) {
    names.InOrder({"NoNetwork", "Facebook", "GameCenter", "PlayServices"});
}

void SocialStateData::Describe(engine::Fields& fields) {
    fields("playerId", playerId);
    fields("playerName", playerName);
    fields("facebookId", facebookId);
    fields("facebookName", facebookName);
    fields("gameCenterId", gameCenterId);
    fields("googlePlayId", googlePlayId);
    fields("email", email);
    fields("profileImage", profileImage);
    fields("properties", properties);
}

std::string SocialStateData::ToLogString() const {
    return fmt::format(
        "SocialStateData: PlayerId:{}, PlayerName:{}, FacebookId:{}, GameCenterId:{}, GooglePlayId:{}, Email:{}, "
        "Properties:{}",
        playerId.value_or(""), playerName.value_or(""), facebookId.value_or(""), gameCenterId.value_or(""),
        googlePlayId.value_or(""), email.value_or(""), util::ICollectionExtensions::ArrayString(properties));
}

// An id that is null and one stored as empty text give the same answer, and so does `NoNetwork`,
// which has no field.
std::string SocialStateData::GetNetworkUserId(SocialNetwork network) const {
    switch (network) {
        case SocialNetwork::Facebook: return facebookId.value_or("");
        case SocialNetwork::GameCenter: return gameCenterId.value_or("");
        case SocialNetwork::PlayServices: return googlePlayId.value_or("");
        default: return {};
    }
}

SocialNetwork SocialStateData::GetNetworkFromString(std::string_view name) {
    return engine::ParseEnum<SocialNetwork>(name).value_or(SocialNetwork::NoNetwork);
}

}  // namespace glitzway::data

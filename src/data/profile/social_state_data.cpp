#include "data/profile/social_state_data.h"


namespace glitzway::data {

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
    return fmt::format("SocialStateData: PlayerId:{}, PlayerName:{}", playerId.value_or(""), playerName.value_or(""));
}

}  // namespace glitzway::data

#pragma once

#include <optional>

#include "data/records/asset_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::data {

enum class SocialNetwork { NoNetwork, Facebook, GameCenter, PlayServices };
void DescribeEnum(engine::EnumNames<SocialNetwork>& names);

/// Who the player is, to the server and on the social networks. What is not known yet is stored as null.
struct SocialStateData {
    static constexpr std::string_view GetStateName() { return "socialState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    /// Empty when it is not known.
    std::string GetNetworkUserId(SocialNetwork network) const;
    /// `NoNetwork` for anything but the exact name of a network.
    static SocialNetwork GetNetworkFromString(std::string_view name);

    std::optional<std::string> playerId;
    std::optional<std::string> playerName;
    std::optional<std::string> facebookId;
    std::optional<std::string> facebookName;
    std::optional<std::string> gameCenterId;
    std::optional<std::string> googlePlayId;
    std::optional<std::string> email;
    /// Its value is the picture's address.
    AssetData profileImage{.assetType = AssetType::String};
    Properties properties;
};

}  // namespace glitzway::data

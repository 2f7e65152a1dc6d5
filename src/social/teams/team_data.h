#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/asset_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::social {

enum class TeamMedalType { gold, silver, bronze };
void DescribeEnum(engine::EnumNames<TeamMedalType>& names);

/// Who a team is.
struct TeamInfo {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    std::string id;
    std::string name;
    int fansCount = 0;
    std::string countryId;
    data::Assets assets;
};

/// A team, as searches and leaderboards list it.
struct TeamData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    /// An empty one when the team has none of that id.
    data::GenericPropertyData GetProperty(std::string_view propertyId) const;
    int GetMedals(TeamMedalType medalType) const;

    std::string id;
    TeamInfo teamInfo;
    int fansCount = 0;
    int score = 0;
    int rankChange = 0;
    data::Properties properties;
};

/// One player's membership of a team.
struct TeamStateData {
    static constexpr std::string_view GetStateName() { return "teamState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    TeamInfo teamInfo;
    /// The player's.
    std::int64_t id = 0;
    int score = 0;
    int fansCount = 0;
    std::string playerName;
    std::string playerImage;
};

}  // namespace glitzway::social

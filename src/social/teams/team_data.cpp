/*
 * Lists the fields of the team records under their stored names and turns the records into JSON
 * text for logs and display. Medal counts have no field of their own: they are read from a team's
 * properties, looked up by the medal's name.
 */
#include "social/teams/team_data.h"

#include "data/records/lookup.h"
#include "engine/base/text.h"
#include "engine/types/json.h"

namespace glitzway::social {

void DescribeEnum(engine::EnumNames<TeamMedalType>& names) {
    // These names are also the property ids that `GetMedals` looks up, so renaming one here
    // changes which property is read. Their order must follow the enum.
    names.InOrder({"gold", "silver", "bronze"});
}

void TeamInfo::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("fansCount", fansCount);
    fields("countryId", countryId);
    fields("assets", assets);
}

std::string TeamInfo::ToString() const {
    return engine::ToJsonText(*this);
}

void TeamData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("teamInfo", teamInfo);
    fields("fansCount", fansCount);
    fields("score", score);
    fields("rankChange", rankChange);
    fields("properties", properties);
}

std::string TeamData::ToString() const {
    return engine::ToJsonText(*this);
}

data::GenericPropertyData TeamData::GetProperty(std::string_view propertyId) const {
    const data::GenericPropertyData* property = data::FindProperty(properties, propertyId);
    // Returns a copy, so changing the result leaves the team as it was.
    return property ? *property : data::GenericPropertyData();
}

int TeamData::GetMedals(TeamMedalType medalType) const {
    // A property "silver" with the value "3" gives 3 silver medals. Text that does not parse as a
    // number counts as 0.
    return engine::ParseInt(GetProperty(engine::EnumName(medalType)).value).value_or(0);
}

void TeamStateData::Describe(engine::Fields& fields) {
    fields("teamInfo", teamInfo);
    fields("id", id);
    fields("score", score);
    fields("fansCount", fansCount);
    fields("playerName", playerName);
    fields("playerImage", playerImage);
}

std::string TeamStateData::ToLogString() const {
    return engine::ToJsonText(*this);
}

}  // namespace glitzway::social

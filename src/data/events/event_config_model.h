#pragma once

#include "data/events/event_config_data.h"
#include "data/models/config_model.h"

namespace glitzway::data {

/// The live events. Every getter throws for an unknown id, so ask `EventExists` first.
class EventConfigModel : public ConfigModel<EventConfigData> {
public:
    bool EventExists(std::string_view id) const { return FindRow(id) != nullptr; }

    std::string GetName(std::string_view id) const { return Row(id).name; }
    std::string GetDescription(std::string_view id) const { return Row(id).description; }
    std::vector<std::string> GetLevels(std::string_view id) const { return Row(id).levels; }
    std::vector<std::string> GetAffinityItems(std::string_view id) const { return Row(id).affinityItems; }
    Assets GetAssets(std::string_view id) const { return Row(id).assets; }
    Properties GetProperties(std::string_view id) const { return Row(id).properties; }
    GameElements GetRestrictions(std::string_view id) const { return Row(id).restrictions; }
    engine::DateTime GetEventEndDate(std::string_view id) const { return Row(id).endTime; }

    /// Both start with the best prize: that of the highest score, and that of the first rank.
    std::vector<EventPrizeData> GetProgressionPrizes(std::string_view eventId) const;
    std::vector<EventPrizeData> GetRankPrizes(std::string_view eventId) const;
};

}  // namespace glitzway::data

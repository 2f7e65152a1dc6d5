/*
 * Sorts an event's prizes by value: scores 100 and 500 come out as 500, 100, and ranks 2 and 1 as
 * 1, 2.
 */
#include "data/events/event_config_model.h"

namespace glitzway::data {

std::vector<EventPrizeData> EventConfigModel::GetProgressionPrizes(std::string_view eventId) const {
    return SortedBy(Row(eventId).progressionPrizes, &EventPrizeData::value, std::greater<>());
}

std::vector<EventPrizeData> EventConfigModel::GetRankPrizes(std::string_view eventId) const {
    return SortedBy(Row(eventId).rankPrizes, &EventPrizeData::value);
}

}  // namespace glitzway::data

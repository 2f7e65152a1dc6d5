/*
 * Lists the fields of an event and its prizes by name for the engine, and turns the same records
 * into text for the log. An event's two prize lists hold EventPrizeData entries, so their
 * description and text come from the smaller type.
 */
#include "data/events/event_config_data.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

// The quoted names are the keys of the described form, so renaming a member is harmless but
// changing its string is not.
void EventPrizeData::Describe(engine::Fields& fields) {
    fields("prize", prize);
    fields("value", value);
}

std::string EventPrizeData::ToString() const {
    return fmt::format("[EventPrizeData: ItemId={}, Value={}]", prize.ToString(), value);
}

void EventConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("description", description);
    fields("objectiveId", objectiveId);
    fields("startTime", startTime);
    fields("endTime", endTime);
    fields("levels", levels);
    fields("affinityItems", affinityItems);
    fields("rankPrizes", rankPrizes);
    fields("progressionPrizes", progressionPrizes);
    fields("assets", assets);
    fields("properties", properties);
    fields("restrictions", restrictions);
}

std::string EventConfigData::ToLogString() const {
    // Placeholders are filled by position, so a value added to the text needs its argument at the
    // same place in the list.
    return fmt::format(
        "EventConfigData: Id: {}, Name: {}, Description: {}, ObjectiveId: {}, StartTime: {}, EndTime: {}, \n\t\t\t"
        "Levels: {}, AffinityItems: {}, Rank Prizes: {}, Progression Prizes: {}, Assets: {}, Properties:{}",
        id, name, description, objectiveId, startTime.ToIso(), endTime.ToIso(), ArrayString(levels),
        ArrayString(affinityItems), ArrayString(rankPrizes), ArrayString(progressionPrizes), ArrayString(assets),
        ArrayString(properties));
}

}  // namespace glitzway::data

/*
 * Records how the player stands in each joined event and closes an event once. SetConcluded takes
 * a copy of the row, marks it, saves it and only then tells the listeners, so a failed save sends
 * no signal.
 */
#include "data/events/event_state_model.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace glitzway::data {

void EventStateData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("score", score);
    fields("progressionIndex", progressionIndex);
    fields("playerName", playerName);
    fields("bucket", bucket);
    fields("isConcluded", isConcluded);
}

std::string EventStateData::ToLogString() const {
    // The text begins with EventSharedData, which is the word to search for in a log. A missing
    // player name prints as nothing.
    return fmt::format(
        "[EventSharedData: Id={}, Score={}, ProgressionIndex={}, PlayerName={}, Bucket={}, IsConcluded={}]", id, score,
        progressionIndex, playerName.value_or(""), bucket, engine::BoolText(isConcluded));
}

void EventStateModel::Inject(engine::Injector& inject) {
    SharedStateModel::Inject(inject);
    inject(_eventConcludedSignal);
}

bool EventStateModel::IsConcluded(std::string_view eventId) const {
    const EventStateData* event = FindRow(eventId);
    return !event || event->isConcluded;
}

std::vector<EventStateData> EventStateModel::GetUnConcludedEvents() const {
    // Looks at stored rows only, so an event never joined is not listed, in step with IsConcluded.
    return FindAllBy(_sharedStateItems, &EventStateData::isConcluded, false);
}

void EventStateModel::SetConcluded(std::string_view eventId) {
    std::optional<EventStateData> event = GetEvent(eventId);
    if (!event) {
        engine::Console().LogError(Tag(), fmt::format("Cannot find an event with the specified id : {}", eventId));
    } else if (event->isConcluded) {
        // A second call for the same event ends here, before the signal.
        engine::Console().LogError(Tag(), fmt::format("Event is already concluded : {}", eventId));
    } else {
        event->isConcluded = true;
        // Listeners hand out the prizes, which an event that is still open in the save would give a second time.
        if (SaveEvent(*event)) _eventConcludedSignal->Dispatch(event->id);
    }
}

}  // namespace glitzway::data

#pragma once

#include "data/database/table_rows.h"
#include "data/models/shared_state_model.h"

namespace glitzway::data {

/// The player's standing in an event that they have joined.
struct EventStateData : RowWithId<EventStateData> {
    static constexpr std::string_view GetTableName() { return "event_state"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    int score = 0;
    int progressionIndex = 0;
    std::optional<std::string> playerName;
    /// The leaderboard that the server placed the player in.
    int bucket = 0;
    bool isConcluded = false;
};

/// The event's id.
struct EventConcludedSignal : engine::Signal<std::string> {};

/// The events that the player has joined. One never joined counts as concluded, with a score of 0.
class EventStateModel : public SharedStateModel<EventStateData> {
public:
    void Inject(engine::Injector& inject) override;

    /// A copy, to change and hand to `SaveEvent`.
    std::optional<EventStateData> GetEvent(std::string_view eventId) const { return GetSharedStateItem(eventId); }
    bool SaveEvent(const EventStateData& row) { return Save(row); }

    bool IsConcluded(std::string_view eventId) const;
    int GetEventScore(std::string_view eventId) const { return FieldOf(FindRow(eventId), &EventStateData::score); }
    int GetPlayerBucket(std::string_view eventId) const { return FieldOf(FindRow(eventId), &EventStateData::bucket); }
    std::vector<EventStateData> GetUnConcludedEvents() const;
    void SetConcluded(std::string_view eventId);

private:
    engine::Injected<EventConcludedSignal> _eventConcludedSignal;
};

}  // namespace glitzway::data

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/progress/level_segment.h"
#include "runner/track/track_config.h"

namespace glitzway::runner {

/// How one segment stands with the random picks.
struct TrackSegmentState {
    enum class State { ADDED, READY, USED };

    /// As if it had never been met, but for its counts.
    void Renew();
    void Use();
    void Skip();

    SegmentRow data;
    State state = State::ADDED;
    /// Ready when below 1.
    int waitCycle = 0;
    int spawnCount = 0;
    int deathCount = 0;
};

/// Draws segments at random, favouring those that have waited, and counts what became of each.
class SegmentPicker {
public:
    /// Null when none of them suits that speed.
    SegmentRow PickViableSegment(std::span<const SegmentRow> rows, float speed);

    /// Counts only for a segment that a pick has met.
    void CountDeath(std::string_view segmentId);
    /// Every segment met so far, in the order of meeting.
    std::vector<data::LevelSegment> Report(int level) const;

private:
    TrackSegmentState* Find(std::string_view segmentId);

    std::vector<TrackSegmentState> _segmentStates;
    /// Indexes of `_segmentStates`.
    std::vector<std::size_t> _viableSegments;
};

}  // namespace glitzway::runner

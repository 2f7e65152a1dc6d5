/*
 * Keeps one state for each segment it has met and draws from the rows offered, by speed range and
 * by the wait each has left. A pick gives the drawn segment a full wait, and segments held back
 * for their wait count it down by one, so a wait is measured in picks, not in seconds. States are
 * only ever appended, which keeps their indexes steady.
 */
#include "runner/track/segment_picker.h"

#include <limits>

#include "util/collections/list_extensions.h"

namespace glitzway::runner {

void TrackSegmentState::Renew() {
    state = State::ADDED;
    waitCycle = data->generalParameters.waitCycleLength;
}

void TrackSegmentState::Use() {
    state = State::USED;
    waitCycle = data->generalParameters.waitCycleLength;
    ++spawnCount;
}

void TrackSegmentState::Skip() {
    state = State::READY;
    --waitCycle;
}

SegmentRow SegmentPicker::PickViableSegment(std::span<const SegmentRow> rows, float speed) {
    _viableSegments.clear();
    int shortestWait = std::numeric_limits<int>::max();
    bool anyReady = false;
    for (const SegmentRow& row : rows) {
        // Both bounds are inclusive. A row outside them is not drawn, and its wait does not get
        // shorter either.
        if (speed < row->generalParameters.minDifficulty || speed > row->generalParameters.maxDifficulty) continue;

        TrackSegmentState* state = Find(row->id);
        if (!state || state->waitCycle > shortestWait) {
            if (!state) state = &_segmentStates.emplace_back();
            state->data = row;
            state->Renew();
        } else if (state->waitCycle < 1) {
            anyReady = true;
        } else if (!anyReady) {
            shortestWait = state->waitCycle;
        } else {
            state->Skip();
            continue;
        }
        // An index is kept and not the pointer, since a later emplace_back may move the states.
        _viableSegments.push_back(static_cast<std::size_t>(state - _segmentStates.data()));
    }

    const int longestAllowed = anyReady ? 0 : shortestWait;
    // From the back, so that an erase shifts only entries already seen. With waits of 3 and then 2
    // and none ready, the 3 drops to 2 and leaves the draw, while the 2 stays in it.
    for (std::size_t i = _viableSegments.size(); i-- > 0;) {
        TrackSegmentState& state = _segmentStates[_viableSegments[i]];
        if (state.waitCycle <= longestAllowed || state.state == TrackSegmentState::State::ADDED) continue;
        state.Skip();
        _viableSegments.erase(_viableSegments.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_viableSegments.empty()) return nullptr;

    TrackSegmentState& picked = _segmentStates[util::IListExtensions::GetRandomItem(_viableSegments)];
    picked.Use();
    return picked.data;
}

void SegmentPicker::CountDeath(std::string_view segmentId) {
    if (TrackSegmentState* state = Find(segmentId)) ++state->deathCount;
}

std::vector<data::LevelSegment> SegmentPicker::Report(int level) const {
    std::vector<data::LevelSegment> report;
    for (const TrackSegmentState& state : _segmentStates) {
        report.push_back({state.data->id, level, state.spawnCount, state.deathCount});
    }
    return report;
}

TrackSegmentState* SegmentPicker::Find(std::string_view segmentId) {
    const auto found =
        std::ranges::find_if(_segmentStates, [&](const auto& state) { return state.data->id == segmentId; });
    return found == _segmentStates.end() ? nullptr : &*found;
}

}  // namespace glitzway::runner

#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "runner/track/segment_picker.h"

namespace glitzway::runner {

struct LevelConfigData;

/// Decides which segment comes next, from the level's zones and groups and the rhythm of spike and relief. It builds
/// nothing. Its waits, its counts and its pool of overrides last from one attempt to the next.
class SegmentSelector {
public:
    enum class SegmentCreationType { NORMAL, OVERRIDE_PICK_RANDOM, OVERRIDE_EXACT_ORDER };

    /// How the run stands: its speed, and which of its timers are ready.
    struct Moment {
        float speed = 0;
        bool zoneDue = false;
        bool spikeDue = false;
    };

    /// The row is null when nothing suited. The flags say which timers have been used up.
    struct Choice {
        SegmentRow row;
        bool zoneChanged = false;
        bool spiked = false;
    };

    /// The index must outlive it.
    explicit SegmentSelector(const SegmentIndex& index) : _index(index) {}

    /// Begins an attempt and answers its first segments, with a null for each pick that failed.
    std::vector<SegmentRow> Begin(const LevelConfigData& level, float speed);
    Choice Next(Moment moment);
    /// To be called every frame.
    void ReleaseTimedGroup();

    SegmentPicker& picker() { return _picker; }
    TrackSegmentZone selectedZone() const { return _selectedZone; }
    SegmentCreationType segmentCreationType() const;

private:
    void InitializeSegmentOverrides(const std::vector<SegmentGroup>& groups);
    void ScheduleTimedGroup();
    std::vector<SegmentRow> RowsOf(const SegmentGroup& group) const;
    void AddToOverrides(const SegmentGroup& group);

    std::vector<SegmentRow> FirstSegmentsWithOverrides(float speed);
    const std::vector<SegmentRow>& FirstOverrides(TrackSegmentType type) const;
    SegmentRow TakeExact();
    const SegmentsByType& TableOfZone() const;

    const SegmentIndex& _index;
    SegmentPicker _picker;
    TrackSegmentZone _selectedZone = TrackSegmentZone::STREET;
    std::vector<TrackSegmentZone> _availableZones;
    SegmentRow _queuedRelief;

    SegmentsByZone _overrideSegmentsByZoneAndType;
    /// The exact-order groups that are still to come, none of them empty, and the place in the first.
    std::deque<std::vector<SegmentRow>> _exactGroups;
    std::size_t _segmentOverrideIndex = 0;
    /// A timed random group ends an exact order, until another timed exact group takes it up again.
    bool _exactOrderSuspended = false;
    std::deque<SegmentGroup> _timedSegmentGroups;
    float _segmentGroupStartTimeTarget = 0;
};

}  // namespace glitzway::runner

/*
 * Turns a level's zones and segment groups into a sequence of rows. Begin resets the zone, the
 * exact order and the timed groups and answers the opening rows; after it, Next answers one row at
 * a time, while ReleaseTimedGroup changes the sources in between. The exact-order queue goes
 * first, then the pool of overrides, then the index, and segmentCreationType works out the mode
 * from the first two. Exact rows and starts bypass the picker, so they neither wait nor are
 * counted.
 */
#include "runner/track/segment_selector.h"

#include <ranges>
#include <utility>

#include "engine/base/time.h"
#include "runner/config/level_config_model.h"
#include "runner/track/track_log.h"
#include "util/collections/list_extensions.h"

namespace glitzway::runner {

using util::IListExtensions::GetRandomItem;
using Rows = const std::vector<SegmentRow>&;

namespace {

/// How many segments an attempt begins with: after the start, in exact order, and filled up from the overrides.
constexpr int kFirstPicks = 3;
constexpr std::size_t kFirstInExactOrder = 4;
constexpr std::size_t kFirstWithOverrides = 5;

// Lives as long as the program, so that a lookup that finds nothing can still answer a reference.
const std::vector<SegmentRow> kNoRows;

Rows OfType(const SegmentsByType& table, TrackSegmentType type) {
    const auto found = table.find(type);
    return found == table.end() ? kNoRows : found->second;
}

Rows OfType(const SegmentsByZone& zones, TrackSegmentZone zone, TrackSegmentType type) {
    const auto found = zones.find(zone);
    return found == zones.end() ? kNoRows : OfType(found->second, type);
}

bool IsExact(const SegmentGroup& group) {
    return group.segmentOrderingType == SegmentGroup::SegmentOrderingType::EXACT_ORDER_FROM_GROUP;
}

}  // namespace

SegmentSelector::SegmentCreationType SegmentSelector::segmentCreationType() const {
    using enum SegmentCreationType;
    if (!_exactGroups.empty() && !_exactOrderSuspended) return OVERRIDE_EXACT_ORDER;
    return _overrideSegmentsByZoneAndType.empty() ? NORMAL : OVERRIDE_PICK_RANDOM;
}

std::vector<SegmentRow> SegmentSelector::Begin(const LevelConfigData& level, float speed) {
    InitializeSegmentOverrides(level.segmentGroups);
    _selectedZone = level.startingZone;
    _availableZones = level.availableZones;
    if (segmentCreationType() != SegmentCreationType::NORMAL) return FirstSegmentsWithOverrides(speed);

    const SegmentsByZone& zones = _index.segmentsByZoneAndType;
    // Only logged: the lookups below then find empty lists, so no start is added and each pick is
    // null.
    if (!zones.contains(_selectedZone)) engine::LogError("The starting zone {} has no segments", _selectedZone);
    std::vector<SegmentRow> first;
    if (Rows starts = OfType(zones, _selectedZone, TrackSegmentType::START); !starts.empty()) {
        first.push_back(GetRandomItem(starts));
    }
    for (int i = 0; i < kFirstPicks; ++i) {
        first.push_back(_picker.PickViableSegment(OfType(zones, _selectedZone, TrackSegmentType::NORMAL), speed));
    }
    return first;
}

std::vector<SegmentRow> SegmentSelector::FirstSegmentsWithOverrides(float speed) {
    std::vector<SegmentRow> first;
    while (!_exactGroups.empty() && first.size() < kFirstInExactOrder) first.push_back(TakeExact());
    const std::size_t inExactOrder = first.size();
    // Four exact rows are a full opening. With two and a pool, the loop below runs from 2 to 4 and
    // adds three picks, five in all; with none, a start comes first, if there is one, and five
    // picks follow.
    if (inExactOrder == kFirstInExactOrder || _overrideSegmentsByZoneAndType.empty()) return first;

    if (inExactOrder == 0) {
        if (Rows starts = FirstOverrides(TrackSegmentType::START); !starts.empty())
            first.push_back(GetRandomItem(starts));
    }
    Rows normals = FirstOverrides(TrackSegmentType::NORMAL);
    for (std::size_t i = inExactOrder; i < kFirstWithOverrides; ++i)
        first.push_back(_picker.PickViableSegment(normals, speed));
    return first;
}

Rows SegmentSelector::FirstOverrides(TrackSegmentType type) const {
    // Asked for each type apart, so a pool with normals but no start still opens with a start from
    // the index.
    if (Rows rows = OfType(_overrideSegmentsByZoneAndType, _selectedZone, type); !rows.empty()) return rows;
    LogTrack(fmt::format("Create initial segments. Did not find viable override, using normal {} segments", type));
    return OfType(_index.segmentsByZoneAndType, _selectedZone, type);
}

SegmentSelector::Choice SegmentSelector::Next(Moment moment) {
    // The relief goes out before anything else, even an exact order. Both flags stay false, so a
    // timer that is due remains unspent for the call after.
    if (_queuedRelief) return {.row = std::exchange(_queuedRelief, nullptr)};

    Choice choice;
    choice.zoneChanged = moment.zoneDue && !_availableZones.empty();
    // Changed before the table is looked up, so that a row drawn now already comes from the new
    // zone. The draw may hit the same zone again and still counts as a change.
    if (choice.zoneChanged) _selectedZone = GetRandomItem(_availableZones);
    if (segmentCreationType() == SegmentCreationType::OVERRIDE_EXACT_ORDER) {
        choice.row = TakeExact();
        return choice;
    }

    const SegmentsByType& table = TableOfZone();
    const auto pick = [&](TrackSegmentType type) {
        return _picker.PickViableSegment(OfType(table, type), moment.speed);
    };
    choice.spiked = moment.spikeDue && table.contains(TrackSegmentType::SPIKE);
    choice.row = pick(choice.spiked ? TrackSegmentType::SPIKE : TrackSegmentType::NORMAL);
    // Picked now, from the spike's table and at its speed. If it is null, nothing is queued and
    // the next call chooses as usual.
    if (choice.spiked) _queuedRelief = pick(TrackSegmentType::RELIEF);
    return choice;
}

const SegmentsByType& SegmentSelector::TableOfZone() const {
    if (segmentCreationType() == SegmentCreationType::OVERRIDE_PICK_RANDOM) {
        const auto overrides = _overrideSegmentsByZoneAndType.find(_selectedZone);
        if (overrides != _overrideSegmentsByZoneAndType.end()) return overrides->second;
        LogTrack(
            "Create runtime segments. Did not find viable override, using ALL segments instead of PICK RANDOM FROM "
            "OVERRIDE GROUP");
    }
    const auto zone = _index.segmentsByZoneAndType.find(_selectedZone);
    return zone == _index.segmentsByZoneAndType.end() ? _index.trackTypeToConfigs : zone->second;
}

SegmentRow SegmentSelector::TakeExact() {
    // Needs a group in the queue. The row is copied before the pop destroys its list. In a group
    // of three, the third call raises the index to 3, drops the group and sets the index to 0 for
    // the next.
    SegmentRow row = _exactGroups.front()[_segmentOverrideIndex];
    if (++_segmentOverrideIndex == _exactGroups.front().size()) {
        _exactGroups.pop_front();
        _segmentOverrideIndex = 0;
    }
    return row;
}

void SegmentSelector::InitializeSegmentOverrides(const std::vector<SegmentGroup>& groups) {
    _exactGroups.clear();
    _timedSegmentGroups.clear();
    _segmentOverrideIndex = 0;
    _exactOrderSuspended = false;

    // Going backwards with push_front leaves both queues in the level's order. For the pool it
    // means that an ONLY_SEGMENTS_IN_THIS_GROUP group clears what the groups listed after it have
    // added, while those before it still add to it: of A, B and C with such a B, B and A remain.
    for (const SegmentGroup& group : std::views::reverse(groups)) {
        if (!group.timeUntilGroupIsValid.IsEmpty()) {
            _timedSegmentGroups.push_front(group);
        } else if (!IsExact(group)) {
            AddToOverrides(group);
        } else if (std::vector<SegmentRow> rows = RowsOf(group); !rows.empty()) {
            _exactGroups.push_front(std::move(rows));
        }
    }
    // Only the front is ever scheduled, so the lowest minimum must stand there; equal ones keep
    // the level's order.
    std::ranges::stable_sort(_timedSegmentGroups, {},
                             [](const SegmentGroup& group) { return group.timeUntilGroupIsValid.min; });
    ScheduleTimedGroup();
}

void SegmentSelector::ScheduleTimedGroup() {
    if (_timedSegmentGroups.empty()) return;
    // The wait runs from this call, so a later group's is counted from the release of the one
    // before: drawn waits of 10 and 30 end at 10 and, at the earliest, 40.
    _segmentGroupStartTimeTarget = engine::Time::time() + _timedSegmentGroups.front().timeUntilGroupIsValid.GetRandom();
}

void SegmentSelector::ReleaseTimedGroup() {
    if (_timedSegmentGroups.empty() || engine::Time::time() < _segmentGroupStartTimeTarget) return;

    const SegmentGroup& group = _timedSegmentGroups.front();
    if (!IsExact(group)) {
        _exactOrderSuspended = true;
        AddToOverrides(group);
    } else if (std::vector<SegmentRow> rows = RowsOf(group); !rows.empty()) {
        _exactOrderSuspended = false;
        // Goes ahead of the groups still queued. As the index returns to 0, a group broken off
        // midway begins again from its first row afterwards.
        _exactGroups.push_front(std::move(rows));
        _segmentOverrideIndex = 0;
    }
    // Popped only now, as `group` refers to the front itself. A group without known rows is
    // dropped here too.
    _timedSegmentGroups.pop_front();
    ScheduleTimedGroup();
}

std::vector<SegmentRow> SegmentSelector::RowsOf(const SegmentGroup& group) const {
    if (group.segmentNames.empty()) engine::LogError("A segment group names no segments");
    std::vector<SegmentRow> rows;
    for (const std::string& name : group.segmentNames) {
        const auto found = _index.nameToTrackSegmentConfig.find(name);
        if (found == _index.nameToTrackSegmentConfig.end()) {
            engine::LogError("A segment group names the unknown segment \"{}\"", name);
        } else {
            rows.push_back(found->second);
        }
    }
    return rows;
}

void SegmentSelector::AddToOverrides(const SegmentGroup& group) {
    if (group.segmentGroupUsageType == SegmentGroup::SegmentGroupUsageType::ONLY_SEGMENTS_IN_THIS_GROUP) {
        _overrideSegmentsByZoneAndType.clear();
    }
    for (const SegmentRow& row : RowsOf(group)) {
        // Lists are made only as a row goes in, so the pool is empty just when it holds no rows,
        // which segmentCreationType relies on. A row named by two groups stands in its list twice.
        _overrideSegmentsByZoneAndType[row->generalParameters.zone][row->generalParameters.segmentType].push_back(row);
    }
}

}  // namespace glitzway::runner

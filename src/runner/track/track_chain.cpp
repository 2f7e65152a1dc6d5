/*
 * Moves the chain of segments along with the runner. Records go round three lists, in use, left
 * behind and free, and change lists by splice, so their addresses hold and the building routine
 * can keep working on them. GameUpdate drops the first segment once the runner has passed the end
 * of the second, frees a share of the old objects and tries to add one segment while the chain is
 * short. Only one building routine is open at a time, the one in `_segmentCreationNode`.
 */
#include <limits>

#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track.h"
#include "runner/track/track_log.h"
#include "runner/triggers/interaction_manager.h"
#include "util/collections/list_extensions.h"
#include "util/routines/routine_manager.h"

namespace glitzway::runner {

using util::RoutineManager;

namespace {

/// The runner starts one unit into the first segment.
constexpr float kTrackStart = -1;
/// One segment behind the runner, its own, and one ahead.
constexpr std::size_t kShortestChain = 3;
/// Of a segment left behind, so many objects go back to the pools in a step: a segment's worth in four to ten steps,
/// where all of it at once made one step in every three seconds of a run among its slowest.
constexpr int kFreedEachStep = 16;

}  // namespace

TrackSegmentRuntimeData* Track::currentSegmentData() {
    return _trackSegmentsDataInUse.size() < 2 ? nullptr : &*std::next(_trackSegmentsDataInUse.begin());
}

void Track::InitializeTrack() {
    if (_trackConfigModel->index().trackTypeToConfigs.empty()) return;

    const GameRuntime& runtime = *GameRuntime::Runtime;
    const std::vector<SegmentRow> first = _selector->Begin(runtime.currentLevelConfig(), runtime.speed());
    for (const SegmentRow& row : first) CreateTrackSegment(row, true);
    // Null rows count towards the length, so GameUpdate makes up for them: four rows with one null
    // lay three segments, and the next frame tries for the fourth.
    _chainLength = std::max(first.size(), kShortestChain);
    AnnounceCurrentSegment();
}

void Track::ClearTrack() {
    // Ended before any record is freed, or it would go on building into one that is already back
    // in the free list.
    RoutineManager::destroyRoutine(std::exchange(_segmentCreationNode, nullptr));
    while (!_trackSegmentsDataInUse.empty()) DeleteRuntimeSegment(std::prev(_trackSegmentsDataInUse.end()));
    FreeLeftSegments(std::numeric_limits<int>::max());
    _chainLength = 0;
}

void Track::GameUpdate() {
    _selector->ReleaseTimedGroup();

    const TrackSegmentRuntimeData* current = currentSegmentData();
    // With segments ending at 49, 99 and 149, the first leaves when the runner is beyond 99, and
    // the third becomes the current one.
    if (current && PlayerController::player->transform().position().z > current->end()) {
        _leftTrackSegmentsData.splice(_leftTrackSegmentsData.end(), _trackSegmentsDataInUse,
                                      _trackSegmentsDataInUse.begin());
    }
    FreeLeftSegments(kFreedEachStep);
    // A pick that fails is tried again in the next frame.
    if (_trackSegmentsDataInUse.size() < _chainLength) {
        // The segment before must be complete first: the handle is about to be overwritten, and a
        // routine without it could no longer be flushed or stopped.
        FlushCommands();
        AddNewSegmentToTrack();
    }
    // The splice moves no records, so comparing addresses is enough. It also catches a chain that
    // has only now grown to two segments.
    if (currentSegmentData() != current) AnnounceCurrentSegment();
}

void Track::AnnounceCurrentSegment() {
    if (TrackSegmentRuntimeData* current = currentSegmentData()) GameEventManager::Events->segmentChanged(*current);
}

void Track::AddNewSegmentToTrack() {
    const GameRuntime& runtime = *GameRuntime::Runtime;
    const SegmentSelector::Choice choice = _selector->Next(
        {.speed = runtime.speed(), .zoneDue = runtime.zone.isReady(), .spikeDue = runtime.spike.isReady()});
    if (choice.zoneChanged) CoreEventManager::Events->trackZoneChange();
    CreateTrackSegment(choice.row, false);
    if (choice.spiked) CoreEventManager::Events->trackSpawnSpikeSegment();
}

void Track::CreateTrackSegment(const SegmentRow& row, bool initial) {
    if (!row) return;
    SceneryRow scenery = PickScenery(*row);
    // Checked before a record is taken, so a failure leaves the chain as it was and a later frame
    // can pick again.
    if (!scenery) return engine::LogError("The segment \"{}\" has no scenery set to stand on", row->id);

    // Read before the splice, while back() is still the previous segment. If that one ends at 49,
    // the new one starts at 49.
    const float start = _trackSegmentsDataInUse.empty() ? kTrackStart : _trackSegmentsDataInUse.back().end();
    if (_freeTrackSegmentsData.empty()) _freeTrackSegmentsData.emplace_back();
    _trackSegmentsDataInUse.splice(_trackSegmentsDataInUse.end(), _freeTrackSegmentsData,
                                   _freeTrackSegmentsData.begin());

    TrackSegmentRuntimeData& segment = _trackSegmentsDataInUse.back();
    // Only a fresh record lacks a root; a reused one has its root renamed and moved below.
    if (!segment.rootObject) segment.rootObject = engine::GameObject::Create(row->id)->transform();
    segment.rootObject->gameObject().SetName(row->id);
    segment.rootObject->SetPosition({0, 0, start});
    segment.segmentData = row;
    segment.sceneryData = std::move(scenery);

    // Row and scenery must be set by now, as the routine receives this record and fills it over
    // the coming frames.
    _segmentCreationNode = RoutineManager::Core().startRoutine(*this, _builder.CreateAll(segment));
    // The opening segments are finished at once, so the run does not begin on a half-built track.
    if (initial) FlushCommands();
}

SceneryRow Track::PickScenery(const TrackSegmentConfigData& row) const {
    const auto& sets = row.acceptableScenerySets;
    if (sets.empty()) return nullptr;
    return _sceneryConfigModel->FindScenery(
        (sets.size() > 1 ? util::IListExtensions::GetRandomItem(sets) : sets.front()).First);
}

void Track::FlushCommands() {
    if (!_segmentCreationNode || _segmentCreationNode->finished) return;
    LogTrack("FLUSHING TRACK!");
    RoutineManager::flushRoutine(_segmentCreationNode);
}

void Track::DeleteRuntimeSegment(std::list<TrackSegmentRuntimeData>::iterator segment) {
    _builder.FreeAll(*segment, *_interactionManager);
    _freeTrackSegmentsData.splice(_freeTrackSegmentsData.begin(), _trackSegmentsDataInUse, segment);
}

void Track::FreeLeftSegments(int most) {
    while (most > 0 && !_leftTrackSegmentsData.empty()) {
        TrackSegmentRuntimeData& oldest = _leftTrackSegmentsData.front();
        most -= _builder.FreeSome(oldest, *_interactionManager, most);
        // A record with objects still standing must not reach the free list, where it could be
        // taken for a new segment. Once it is empty, the rest of the allowance goes to the next:
        // of 16, an oldest segment with 5 left uses 5 and leaves 11.
        if (!oldest.empty()) return;
        _freeTrackSegmentsData.splice(_freeTrackSegmentsData.begin(), _leftTrackSegmentsData,
                                      _leftTrackSegmentsData.begin());
    }
}

}  // namespace glitzway::runner

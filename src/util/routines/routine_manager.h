#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "util/routines/routine.h"

namespace glitzway::util {

/// The game's own scheduler. Once a frame it steps every routine whose wait is over, the newest first. A body may yield
/// `NextFrame`, `Frames`, `Seconds` or a `RoutineHandle`; anything else throws.
///
/// Unlike an engine coroutine, a routine goes on while its owner is hidden, and can be paused or flushed. It is
/// dropped, unfinished, when the owner or the scene is destroyed. Null handles are harmless everywhere.
class RoutineManager : public engine::Behaviour {
public:
    /// The present scene's scheduler, made on first use.
    static RoutineManager& Core();

    /// The first step comes in the next pass. An empty source gives a null handle.
    RoutineHandle startRoutine(const engine::Object& owner, engine::Coroutine run);
    RoutineHandle startRoutine(RoutineSource source);
    /// The first step comes before these return.
    RoutineHandle startRoutineAsap(const engine::Object& owner, engine::Coroutine run);
    RoutineHandle startRoutineAsap(RoutineSource source);
    /// Replaces a routine that was started from a source by a fresh run.
    void replayRoutine(RoutineHandle& routine);
    void stopAllRoutines();
    bool hasRoutines() const;

    // These need no scheduler, so they can be called while the scene is going away.
    static void destroyRoutine(const RoutineHandle& routine);
    /// Runs the rest of the body now, ignoring its waits.
    static void flushRoutine(RoutineHandle routine);
    static void pauseRoutine(const RoutineHandle& routine);
    static void resumeRoutine(const RoutineHandle& routine);

    /// Each entry takes its first step in the frame after the one before it finished. Empty sources are skipped.
    RoutineSequenceHandle startRoutineSequence(std::vector<RoutineSource> sources);
    static void destroyRoutineSequence(const RoutineSequenceHandle& sequence);
    void flushRoutineSequence(RoutineSequenceHandle sequence);

    /// A pool for diagnosis, which starting and destroying routines do not use.
    RoutineHandle Grab();
    void Free(RoutineHandle routine);
    std::string PoolReport() const;

    void Awake() override { RecordClocks(); }
    void Update() override;

private:
    void RecordClocks();
    RoutineHandle Link(RoutineHandle routine);
    bool IsDue(const Routine& routine) const;
    RoutineHandle Step(RoutineHandle routine);
    void BeginWait(Routine& routine, const engine::Wait& wait) const;
    void StartNextEntry(RoutineSequence& sequence);

    /// Oldest first. Those that have ended stay until the next pass, so that a step may change anything.
    std::vector<RoutineHandle> _routines;
    std::vector<RoutineSequenceHandle> _sequences;
    std::vector<RoutineHandle> _freePool;
    std::vector<RoutineHandle> _activePool;
    int _currentFrame = 0;
    double _currentTime = 0;
};

}  // namespace glitzway::util

/*
 * Steps routines once per frame from Update and advances sequences after them. Started routines
 * are linked into one list, IsDue picks those whose waits are over, and Step runs a body to its
 * next yield, where BeginWait records what to wait for. Destroying a routine only clears its link
 * flag; the list itself is shrunk at the start of the next Update. Waits are measured against the
 * frame and time that RecordClocks stored, not against the live clocks.
 */
#include "util/routines/routine_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/statics.h"
#include "engine/input/input.h"

namespace glitzway::util {
namespace {

/// Keeps rounding from making a wait of whole frames one frame longer.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineManager& RoutineManager::Core() {
    auto& core = engine::Static<engine::Ref<RoutineManager>>();
    if (!core) core = engine::GameObject::Create("[RoutineManager]")->AddComponent<RoutineManager>();
    return *core;
}

RoutineHandle RoutineManager::startRoutine(const engine::Object& owner, engine::Coroutine run) {
    auto routine = std::make_shared<Routine>();
    routine->SetTo(owner, std::move(run));
    return Link(std::move(routine));
}

RoutineHandle RoutineManager::startRoutine(RoutineSource source) {
    if (!source) return nullptr;
    auto routine = std::make_shared<Routine>();
    routine->SetTo(std::move(source));
    return Link(std::move(routine));
}

RoutineHandle RoutineManager::startRoutineAsap(const engine::Object& owner, engine::Coroutine run) {
    return Step(startRoutine(owner, std::move(run)));
}

RoutineHandle RoutineManager::startRoutineAsap(RoutineSource source) {
    // Step dereferences its handle, so an empty source has to be turned away before startRoutine
    // answers null.
    return source ? Step(startRoutine(std::move(source))) : nullptr;
}

void RoutineManager::replayRoutine(RoutineHandle& routine) {
    if (!routine || !routine->_fiberSource) return;
    destroyRoutine(routine);
    // The source is copied, so the new routine can be replayed as well. Other holders of the old
    // handle keep the destroyed run.
    routine = startRoutine(routine->_fiberSource);
}

void RoutineManager::stopAllRoutines() {
    std::ranges::for_each(_routines, destroyRoutine);
}

bool RoutineManager::hasRoutines() const {
    return std::ranges::any_of(_routines, &Routine::isLive);
}

void RoutineManager::destroyRoutine(const RoutineHandle& routine) {
    if (routine) routine->_linked = false;
}

void RoutineManager::flushRoutine(RoutineHandle routine) {
    if (!routine) return;
    while (!routine->finished && routine->_owner.alive()) routine->finished = !routine->_fiberEnum.Step();
    destroyRoutine(routine);
}

void RoutineManager::pauseRoutine(const RoutineHandle& routine) {
    if (routine) routine->paused = true;
}

void RoutineManager::resumeRoutine(const RoutineHandle& routine) {
    if (routine) routine->paused = false;
}

RoutineSequenceHandle RoutineManager::startRoutineSequence(std::vector<RoutineSource> sources) {
    if (sources.empty()) return nullptr;
    auto sequence = std::make_shared<RoutineSequence>(RoutineSequence{std::move(sources)});
    // currentFiber is still -1 here, so the first increment lands on entry 0.
    StartNextEntry(*sequence);
    return _sequences.emplace_back(std::move(sequence));
}

void RoutineManager::destroyRoutineSequence(const RoutineSequenceHandle& sequence) {
    // A null currentCoroutine marks a sequence as over, so Update drops it instead of starting the
    // next entry.
    if (sequence) destroyRoutine(std::exchange(sequence->currentCoroutine, nullptr));
}

void RoutineManager::flushRoutineSequence(RoutineSequenceHandle sequence) {
    while (sequence && sequence->currentCoroutine) {
        flushRoutine(sequence->currentCoroutine);
        // The body just flushed may have destroyed this sequence, which leaves the handle null; no
        // further entry may start then.
        if (sequence->currentCoroutine) StartNextEntry(*sequence);
    }
}

RoutineHandle RoutineManager::Grab() {
    if (_freePool.empty()) return _activePool.emplace_back(std::make_shared<Routine>());
    _freePool.back()->Reset();
    _activePool.push_back(std::move(_freePool.back()));
    _freePool.pop_back();
    return _activePool.back();
}

void RoutineManager::Free(RoutineHandle routine) {
    // Moving only what was in the active pool keeps a second Free of the same handle from listing
    // it twice.
    if (std::erase(_activePool, routine) > 0) _freePool.push_back(std::move(routine));
}

std::string RoutineManager::PoolReport() const {
    return fmt::format("dict {}   list {}", _activePool.size(), _freePool.size());
}

void RoutineManager::Update() {
    RecordClocks();

    std::erase_if(_routines, [](const RoutineHandle& routine) { return !routine->isLive(); });
    // Counting down by index lets a body start routines: they are appended behind the present
    // index and get their turn in the next pass, and a reallocation of the vector does no harm.
    for (std::size_t i = _routines.size(); i-- > 0;) {
        if (IsDue(*_routines[i])) Step(_routines[i]);
    }

    std::erase_if(_sequences, [](const RoutineSequenceHandle& sequence) { return !sequence->currentCoroutine; });
    for (std::size_t i = _sequences.size(); i-- > 0;) {
        RoutineSequence& sequence = *_sequences[i];
        // The successor is linked after the loop over routines has run, so its first step comes in
        // the next frame.
        if (sequence.currentCoroutine && sequence.currentCoroutine->finished) StartNextEntry(sequence);
    }

    if (engine::Input::GetKeyDown(engine::KeyCode::R)) engine::LogInfo("{}", PoolReport());
}

void RoutineManager::RecordClocks() {
    _currentFrame = engine::Time::frameCount();
    _currentTime = engine::Time::preciseTime();
}

RoutineHandle RoutineManager::Link(RoutineHandle routine) {
    routine->_linked = true;
    return _routines.emplace_back(std::move(routine));
}

bool RoutineManager::IsDue(const Routine& routine) const {
    // Liveness is tested again because a body stepped earlier in this pass may have destroyed this
    // routine.
    return routine.isLive() && !routine.paused && routine._waitForFrame <= _currentFrame &&
           routine._waitForTime <= _currentTime + kTimeTolerance &&
           (!routine._waitForCoroutine || routine._waitForCoroutine->finished);
}

RoutineHandle RoutineManager::Step(RoutineHandle routine) {
    routine->_waitForCoroutine = nullptr;
    if (routine->_fiberEnum.Step()) {
        BeginWait(*routine, routine->_fiberEnum.current());
    } else {
        routine->finished = true;
        destroyRoutine(routine);
    }
    return routine;
}

void RoutineManager::BeginWait(Routine& routine, const engine::Wait& wait) const {
    if (std::holds_alternative<engine::NextFrame>(wait)) {
        // Seen from frame 100, NextFrame gives 101 and Frames with a count of 3 gives 103.
        routine._waitForFrame = _currentFrame + 1;
    } else if (const auto* frames = std::get_if<engine::Frames>(&wait)) {
        routine._waitForFrame = _currentFrame + frames->count;
    } else if (const auto* seconds = std::get_if<engine::Seconds>(&wait)) {
        routine._waitForTime = _currentTime + seconds->amount;
    } else {
        if (const auto* operation = std::get_if<std::shared_ptr<const engine::Operation>>(&wait)) {
            routine._waitForCoroutine = std::dynamic_pointer_cast<const Routine>(*operation);
            // A null operation sets no wait, so the body goes on in the next pass. An operation
            // that is not a Routine falls through to the exception.
            if (routine._waitForCoroutine || !*operation) return;
        }
        auto typeName = [](const auto& value) { return engine::ShortTypeName(typeid(value)); };
        throw std::invalid_argument("RoutineManager: Unexpected coroutine yield type: " + std::visit(typeName, wait));
    }
}

void RoutineManager::StartNextEntry(RoutineSequence& sequence) {
    sequence.currentCoroutine = nullptr;
    // startRoutine answers null for an empty source, so the loop moves on to the next entry. Past
    // the last one the handle stays null, which ends the sequence.
    while (!sequence.currentCoroutine && ++sequence.currentFiber < std::ssize(sequence.fibers)) {
        sequence.currentCoroutine = startRoutine(sequence.fibers[sequence.currentFiber]);
    }
}

}  // namespace glitzway::util

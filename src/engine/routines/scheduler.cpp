/*
 * Drives each started coroutine as a stack, with the innermost nested one on top. The first step
 * runs at once in `Start`; later ones come from `ResumeDue`, or from `ResumeAtEndOfFrame` for
 * those that wait for that. Ended coroutines stay listed until `Sweep` removes them and frees
 * their frames.
 */
#include "engine/routines/scheduler.h"

#include "engine/scene/behaviour.h"

namespace glitzway::engine {
namespace {

/// Lets sixty steps of a sixtieth count as a whole second.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RunningCoroutine::RunningCoroutine(Behaviour& host, Coroutine body, std::string name)
    : _host(host), _hostDeactivations(host.gameObject().deactivationCount()), _name(std::move(name)), _stack{body} {}

bool RunningCoroutine::isDone() const {
    // Compares counts rather than asking whether the host is active, so switching it off and on
    // again between two steps still ends the coroutine.
    return _stopped || _stack.empty() || !_host || _host->gameObject().deactivationCount() != _hostDeactivations;
}

void RunningCoroutine::Resume() {
    while (!isDone() && Advance()) {
    }
    // The wait counts from the last yield, after nested coroutines have started or ended within
    // this call.
    _yieldFrame = Time::frameCount();
    _yieldTime = Time::preciseTime();
}

// True when there is more to run at once: a nested coroutine was just pushed, or the top one ended
// and its parent goes on.
bool RunningCoroutine::Advance() {
    bool yielded = false;
    _host->Guard([&] { yielded = _stack.back().Step(); });
    if (!yielded) {
        _stack.pop_back();
        return true;
    }
    const auto* nested = std::get_if<Coroutine>(&_stack.back().current());
    if (nested) _stack.push_back(*nested);
    return nested != nullptr;
}

bool RunningCoroutine::IsDue() const {
    int frames = Time::frameCount() - _yieldFrame;
    // Even `Seconds{0}` or `Frames{0}` waits for the next frame.
    if (frames < 1 || waitsForEndOfFrame()) return false;

    const Wait& wait = _stack.back().current();
    if (const auto* wanted = std::get_if<Frames>(&wait)) return frames >= wanted->count;
    if (const auto* wanted = std::get_if<Seconds>(&wait)) {
        return Time::preciseTime() - _yieldTime + kTimeTolerance >= wanted->amount;
    }
    if (const auto* wanted = std::get_if<UnscaledSeconds>(&wait)) {
        // Counted in frames, which go on at time scale 0. At 60 steps a second, half a second is
        // due after 30 frames, as 30 / 60 = 0.5.
        return static_cast<double>(frames) / Time::kStepsPerSecond + kTimeTolerance >= wanted->amount;
    }
    const auto* operation = std::get_if<std::shared_ptr<const Operation>>(&wait);
    // `NextFrame` and a null operation have nothing more to wait for.
    return !operation || !*operation || (*operation)->isDone();
}

CoroutineHandle CoroutineScheduler::Start(Behaviour& host, Coroutine body, std::string name) {
    auto running = std::make_shared<RunningCoroutine>(host, std::move(body), std::move(name));
    if (!host.gameObject().activeInHierarchy()) {
        LogWarning("{}: a coroutine cannot start on an inactive object", host.gameObject().path());
        running->Stop();
        return running;
    }
    // Listed before its first step, so that the body can already be found by `Stop`.
    _running.push_back(running);
    running->Resume();
    return running;
}

void CoroutineScheduler::Stop(const Behaviour& host, std::string_view name) {
    for (const CoroutineHandle& running : _running) {
        if (running->_host.get() == &host && (name.empty() || running->_name == name)) running->Stop();
    }
}

void CoroutineScheduler::ResumeDue() {
    // A step may start others and so grow the list. The index survives that, and the fixed count
    // leaves the new ones, which have had their first step, for the next pass.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        RunningCoroutine& running = *_running[i];
        if (!running.isDone() && running.IsDue()) running.Resume();
    }
}

void CoroutineScheduler::ResumeAtEndOfFrame() {
    // Collected first, so that one which yields `EndOfFrame` again is not resumed twice in this
    // frame. One stopped by an earlier one in the batch is skipped by `Resume`.
    for (const CoroutineHandle& running : _running) {
        if (!running->isDone() && running->waitsForEndOfFrame()) _batch.push_back(running);
    }
    for (const CoroutineHandle& running : _batch) running->Resume();
    _batch.clear();
}

void CoroutineScheduler::Sweep() {
    std::erase_if(_running, [this](const CoroutineHandle& running) {
        if (running->isDone()) _batch.push_back(running);
        return running->isDone();
    });
    // Freed apart from the list, since a local's destructor may start or stop others. Handles outlive their frames.
    for (const CoroutineHandle& ended : _batch) ended->_stack.clear();
    _batch.clear();
}

}  // namespace glitzway::engine

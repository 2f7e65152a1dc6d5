/*
 * Keeps the running tweens in one shared list and moves them a frame at a time. Start adds a state
 * to the list, which owns it while handles hold weak pointers; StepAll steps each state and then
 * drops those that have ended or lost their target. Stopping a tween just sets its flag, so the
 * list never shrinks in the middle of a pass.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"

namespace glitzway::engine {

struct Tween::State {
    bool isRunning() const { return !ended && target.alive(); }

    void Step() {
        float seconds = options.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        elapsed += seconds;
        // A frame in which no time passes changes nothing, except that a tween of no duration may
        // still finish in it.
        if (elapsed < options.delay || (seconds == 0 && options.duration > 0)) return;
        // Emptied before it is called, so it cannot run twice, even if it throws.
        if (begin) std::exchange(begin, nullptr)();

        // With a delay of 0.2 and a duration of 0.5, an elapsed 0.45 is half of one way.
        float ways = options.duration > 0 ? (elapsed - options.delay) / options.duration : 1;
        if (options.loop == Loop::Restart) return apply(Eased(options.ease, Repeat(ways, 1)));
        if (options.loop == Loop::PingPong) return apply(Eased(options.ease, PingPong(ways, 1)));
        ended = ways >= 1 || Approximately(ways, 1);
        // The last step passes exactly 1, for which Mix returns the target value itself, free of
        // rounding.
        apply(ended ? 1 : Eased(options.ease, ways));
        // The flag is already set, so the tween's handle reads as not running inside the callback.
        if (ended) options.onComplete();
    }

    Lifetime target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    TweenOptions options;
    float elapsed = 0;
    bool ended = false;
};

bool Tween::isRunning() const {
    std::shared_ptr<State> state = _state.lock();
    return state && state->isRunning();
}

void Tween::Destroy() const {
    if (std::shared_ptr<State> state = _state.lock()) state->ended = true;
}

namespace Tweens {
namespace {

struct Running {
    std::vector<std::shared_ptr<Tween::State>> tweens;
    RandomStream jitter;
};

}  // namespace

Tween Start(const Object& target, std::function<void()> begin, std::function<void(float)> apply, TweenOptions options) {
    // The arguments fill the members of State in their declared order; elapsed and ended keep
    // their defaults.
    auto state =
        std::make_shared<Tween::State>(target.lifetime(), std::move(begin), std::move(apply), std::move(options));
    return Tween(Static<Running>().tweens.emplace_back(state));
}

// Value reads the getter when the delay is over. With `from` set it reads it right here instead,
// and the target has jumped to `to` before this returns.
Tween Position(Transform& target, Vec3 to, TweenOptions options) {
    return Value(target, &Transform::position, &Transform::SetPosition, to, std::move(options));
}

Tween LocalPosition(Transform& target, Vec3 to, TweenOptions options) {
    return Value(target, &Transform::localPosition, &Transform::SetLocalPosition, to, std::move(options));
}

Tween Rotation(Transform& target, const Quat& to, TweenOptions options) {
    return Value(target, &Transform::rotation, &Transform::SetRotation, to, std::move(options));
}

Tween LocalRotation(Transform& target, const Quat& to, TweenOptions options) {
    return Value(target, &Transform::localRotation, &Transform::SetLocalRotation, to, std::move(options));
}

Tween Scale(Transform& target, Vec3 to, TweenOptions options) {
    return Value(target, &Transform::localScale, &Transform::SetLocalScale, to, std::move(options));
}

Tween Shake(Transform& target, Vec3 reach, TweenOptions options) {
    Ref<Transform> shaken = target;
    // It takes back its own last offset, so that shakes which overlap still end where the first began.
    auto apply = [=, offset = Vec3()](float share) mutable {
        RandomStream& jitter = Static<Running>().jitter;
        Vec3 direction{jitter.Range(-1.f, 1.f), jitter.Range(-1.f, 1.f), jitter.Range(-1.f, 1.f)};
        Vec3 rest = shaken->localPosition() - offset;
        // Halfway through a linear shake the offset is at most half of `reach`; at share 1 it is
        // zero, which leaves the rest position.
        offset = direction * reach * (1 - share);
        shaken->SetLocalPosition(rest + offset);
    };
    return Start(target, nullptr, apply, std::move(options));
}

void DestroyAllOf(const Object& target) {
    for (const auto& tween : Static<Running>().tweens) tween->ended |= tween->target == target.lifetime();
}

void StepAll() {
    auto& tweens = Static<Running>().tweens;
    // The count is taken first, so tweens started by a callback wait for the next pass. Indexing
    // survives the list growing meanwhile, and the state itself stays put behind its pointer.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween::State& tween = *tweens[i];
        if (tween.isRunning()) Guarded("a tween", [&] { tween.Step(); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->isRunning(); });
}

}  // namespace Tweens
}  // namespace glitzway::engine

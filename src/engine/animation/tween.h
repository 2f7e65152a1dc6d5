#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/events/delegate.h"
#include "engine/scene/transform.h"

namespace glitzway::engine {

enum class Loop { Once, Restart, PingPong };

struct TweenOptions {
    /// Of one way, in seconds.
    float duration = 1;
    Ease ease = Ease::Linear;
    float delay = 0;
    /// The two that loop never end.
    Loop loop = Loop::Once;
    /// Jumps to the given value at once, and moves from there to where the target was.
    bool from = false;
    bool unscaledTime = false;
    /// Not called for a tween that is destroyed, or whose target dies.
    Delegate<> onComplete;
};

/// Names a tween, which runs whether or not anyone holds this, on active and inactive targets alike. An empty handle
/// and one whose tween has ended are harmless.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool isRunning() const;
    /// Stops it where it is.
    void Destroy() const;

private:
    std::weak_ptr<State> _state;
};

/// A tween starts from the value that its target has when the delay is over, and dies with that target.
///
///     Tweens::LocalPosition(transform(), kHome, {.duration = 0.3f, .ease = Ease::BackOut});
namespace Tweens {

/// The general form: `begin` runs once, and then `apply` each frame with the eased share of the way.
Tween Start(const Object& target, std::function<void()> begin, std::function<void(float)> apply, TweenOptions options);

template <class T>
T Mix(const T& from, const T& to, float share) {
    if constexpr (std::is_same_v<T, Quat>) {
        return share == 1 ? to : glm::normalize(glm::slerp(from, to, share));
    } else {
        return share == 1 ? to : from + (to - from) * share;
    }
}

/// Moves a number, vector, rotation or colour of `target` through a getter and a setter, which may be its methods.
template <class Target, class Get, class Set, class T>
Tween Value(Target& target, Get get, Set set, T value, TweenOptions options) {
    Ref<Target> owner = target;
    auto start = std::make_shared<T>(value);
    std::function<void()> begin = [=] { *start = std::invoke(get, *owner); };
    if (options.from) {
        value = std::invoke(get, target);
        std::invoke(set, target, *start);
        begin = nullptr;
    }
    auto apply = [=](float share) { std::invoke(set, *owner, Mix(*start, value, share)); };
    return Start(target, std::move(begin), apply, std::move(options));
}

Tween Position(Transform& target, Vec3 to, TweenOptions options);
Tween LocalPosition(Transform& target, Vec3 to, TweenOptions options);
/// These two turn the shortest way.
Tween Rotation(Transform& target, const Quat& to, TweenOptions options);
Tween LocalRotation(Transform& target, const Quat& to, TweenOptions options);
Tween Scale(Transform& target, Vec3 to, TweenOptions options);
/// Jitters the local position by up to `reach` each frame, fading out, and ends where it began.
Tween Shake(Transform& target, Vec3 reach, TweenOptions options);

void DestroyAllOf(const Object& target);
void StepAll();

}  // namespace Tweens
}  // namespace glitzway::engine

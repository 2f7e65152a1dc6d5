#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/routines/coroutine.h"

namespace glitzway::util {

/// Begins a fresh run of a routine's body: `{this, &Shop::Slide}`, or `{this, [this] { return Slide(2); }}`.
class RoutineSource {
public:
    RoutineSource() = default;
    template <class Owner, class Body>
    RoutineSource(Owner* owner, Body body) : _owner(engine::LifetimeOf(*owner)) {
        if constexpr (std::is_member_function_pointer_v<Body>) {
            _begin = std::bind_front(body, owner);
        } else {
            _begin = std::move(body);
        }
    }

    /// False when empty, or when its owner has died.
    explicit operator bool() const { return _owner.alive(); }
    engine::Lifetime owner() const { return _owner; }
    engine::Coroutine Begin() const { return *this ? _begin() : engine::Coroutine(); }

private:
    engine::Lifetime _owner;
    std::function<engine::Coroutine()> _begin;
};

class Routine;
using RoutineHandle = std::shared_ptr<Routine>;

/// One run of a body in the `RoutineManager`. Yielding its handle waits until it has finished, which a destroyed
/// routine never does.
class Routine : public engine::Operation {
public:
    /// Its waits go on running out meanwhile.
    bool paused = false;
    /// Set only when the body has run to its end.
    bool finished = false;

    bool isDone() const override { return finished; }

    Routine& SetTo(RoutineSource source);
    Routine& SetTo(const engine::Object& owner, engine::Coroutine run);
    /// Clears both flags and the frame and time waits.
    void Reset();

private:
    friend class RoutineManager;

    bool isLive() const { return _linked && _owner.alive(); }

    RoutineSource _fiberSource;
    engine::Coroutine _fiberEnum;
    engine::Lifetime _owner;
    bool _linked = false;
    int _waitForFrame = 0;
    double _waitForTime = 0;
    std::shared_ptr<const Routine> _waitForCoroutine;
};

/// Routines that run one after another.
struct RoutineSequence {
    std::vector<RoutineSource> fibers;
    int currentFiber = -1;
    RoutineHandle currentCoroutine;
};
using RoutineSequenceHandle = std::shared_ptr<RoutineSequence>;

}  // namespace glitzway::util

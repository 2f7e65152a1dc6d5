#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/game_object.h"

namespace glitzway::engine {

class Collider;

/// A component that takes part in the frame and can host coroutines: the base of the game's scripts.
class Behaviour : public Component {
public:
    /// Runs the first step before it returns. The name, if any, is for `StopCoroutine`.
    CoroutineHandle StartCoroutine(Coroutine coroutine, std::string name = {});
    /// Harmless with a null handle, or one that has ended.
    static void StopCoroutine(const CoroutineHandle& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    /// A trigger on this object met another.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// These reach every behaviour that is awake on an active object, enabled or not.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLevelWasLoaded(int /*buildIndex*/) {}

private:
    friend class World;

    enum Pass : unsigned { kUpdate, kLateUpdate, kGui, kPassCount };

    // Override these freely. They are private because the defaults take the behaviour off that pass for good, so that
    // a frame costs only what it does.
    virtual void Update() { _skippedPasses |= 1u << kUpdate; }
    virtual void LateUpdate() { _skippedPasses |= 1u << kLateUpdate; }
    virtual void OnGUI() { _skippedPasses |= 1u << kGui; }

    unsigned _skippedPasses = 0;
};

}  // namespace glitzway::engine

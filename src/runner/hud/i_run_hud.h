#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/types/enum_names.h"

namespace glitzway::runner {

enum class RunResult { WIN, LOSE, QUIT };

inline void DescribeEnum(engine::EnumNames<RunResult>& names) {
    names.InOrder({"WIN", "LOSE", "QUIT"});
}

enum class HudState { START, RUN, PAUSE, COUNT, REVIVE1, END_IDLE, RUN_OVER, OBJECTIVE };

inline void DescribeEnum(engine::EnumNames<HudState>& names) {
    names.InOrder({"START", "RUN", "PAUSE", "COUNT", "REVIVE1", "END_IDLE", "RUN_OVER", "OBJECTIVE"});
}

/// What the run needs of the screen that lies over it. Everything else reaches that screen on the buses.
class IRunHud {
public:
    /// The screen sets this as it wakes.
    inline static engine::Ref<IRunHud> instance;

    virtual ~IRunHud() = default;

    virtual HudState state() const = 0;
    virtual void SetState(HudState state) = 0;
    virtual void EndCountDown() = 0;
    /// Stops time behind a lock. Unlocking restores the present time scale if `cacheTime`, and else 1.
    virtual void ScreenLock(bool cacheTime) = 0;
    virtual void ScreenUnlock() = 0;
    /// Takes the whole screen through those colours, as a `ColorFader` does.
    virtual void Flash(float duration, std::vector<engine::Color> colors) = 0;

    /// Of the last revive offer: whether a video could be offered, and how much premium currency was lacking.
    virtual bool videoReady() const = 0;
    virtual int lastDeficiency() const = 0;
};

}  // namespace glitzway::runner

/*
 * Keeps all clocks in one `Clocks` record held as a static. `BeginFrame` moves the frame count and
 * game time, and the getters read or derive from what is stored. Wall and calendar time come from
 * the system's clocks, or from the frame count once `Start` was given a date, and `Skip` adds to
 * both either way. `Start` replaces the whole record, so a time scale set before it is lost.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>

#include "engine/base/statics.h"

namespace glitzway::engine::Time {
namespace {

using SecondsSpan = std::chrono::duration<double>;

struct Clocks {
    int frame = 0;
    float scale = 1;
    float delta = kStep;
    double gameTime = 0;
    double levelLoadTime = 0;
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    std::optional<DateTime> virtualUtcStart;
    TimeSpan skipped;
};

Clocks& clocks() {
    return Static<Clocks>();
}

TimeSpan WallTime() {
    // With a virtual start, 120 frames and a skip of 10 seconds give 12.
    double seconds = clocks().virtualUtcStart
                         ? preciseUnscaledTime()
                         : SecondsSpan(std::chrono::steady_clock::now() - clocks().wallStart).count();
    return TimeSpan::FromSeconds(seconds) + clocks().skipped;
}

}  // namespace

float deltaTime() {
    return clocks().delta;
}

float time() {
    return static_cast<float>(preciseTime());
}

double preciseTime() {
    return clocks().gameTime;
}

float timeSinceLevelLoad() {
    return static_cast<float>(clocks().gameTime - clocks().levelLoadTime);
}

float unscaledDeltaTime() {
    return kStep;
}

float unscaledTime() {
    return static_cast<float>(preciseUnscaledTime());
}

double preciseUnscaledTime() {
    // Dividing the count, not summing steps, keeps rounding errors from building up: frame 90
    // gives 1.5.
    return static_cast<double>(clocks().frame) / kStepsPerSecond;
}

int frameCount() {
    return clocks().frame;
}

float timeScale() {
    return clocks().scale;
}

void SetTimeScale(float scale) {
    // A negative scale becomes 0, and so does NaN, because `std::max` keeps its first argument
    // when the comparison fails.
    clocks().scale = std::max(0.f, scale);
}

float realtimeSinceStartup() {
    return static_cast<float>(WallTime().totalSeconds());
}

DateTime utcNow() {
    if (clocks().virtualUtcStart) return *clocks().virtualUtcStart + WallTime();
    SecondsSpan sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(sinceEpoch.count()) + clocks().skipped;
}

DateTime localNow() {
    return utcNow().ToLocal();
}

void Start(std::optional<DateTime> virtualUtcStart) {
    clocks() = {.virtualUtcStart = virtualUtcStart};
}

void BeginFrame() {
    Clocks& now = clocks();
    ++now.frame;
    now.delta = kStep * now.scale;
    // Divides in double, since adding the float `kStep` would carry its rounding into the sum. At
    // scale 0.5, 60 frames add half a second.
    now.gameTime += static_cast<double>(now.scale) / kStepsPerSecond;
}

void MarkLevelLoad() {
    clocks().levelLoadTime = clocks().gameTime;
}

void Skip(TimeSpan span) {
    clocks().skipped = clocks().skipped + span;
}

}  // namespace glitzway::engine::Time

#pragma once

#include <optional>

#include "engine/base/date_time.h"

/// The engine's clocks, in seconds. Game time is scaled and moves once a frame, by a fixed step.
namespace glitzway::engine::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

/// This frame's step of game time. A new time scale shows here from the next frame on.
float deltaTime();
float time();
/// The same without the rounding of a float, for deadlines.
double preciseTime();
float timeSinceLevelLoad();
float unscaledDeltaTime();
float unscaledTime();
double preciseUnscaledTime();
int frameCount();

float timeScale();
void SetTimeScale(float scale);

/// Time on the wall since the engine started. It goes on while the application is paused.
float realtimeSinceStartup();
/// The device's calendar clock.
DateTime utcNow();
DateTime localNow();

/// Starts the clocks. Given a date, the wall and calendar clocks are virtual: they move only with frames and `Skip`.
void Start(std::optional<DateTime> virtualUtcStart);
void BeginFrame();
void MarkLevelLoad();
/// Lets time pass on the wall and calendar clocks with no frame running.
void Skip(TimeSpan span);

}  // namespace glitzway::engine::Time

#pragma once

#include "app/options.h"
#include "bench/samples.h"

/// Each measurement starts a new game and lets autoplay run a level at its top speed. Only the game's own work counts,
/// and only while the player runs at that speed. Both throw when the run ends short of three stars.
namespace glitzway::bench {

struct StepFigures {
    Samples microseconds;
    Samples allocations;
    /// In units a second: the level's top speed, which the measured steps ran at.
    float speed = 0;
};

struct FrameFigures {
    /// A step, its drawing, and the wait for the last pixel.
    Samples milliseconds;
    /// The same, as processor time of every thread.
    Samples cpuMilliseconds;
    Samples triangles;
    Samples drawCalls;
};

/// Draws nothing.
StepFigures MeasureSteps(const app::Options& options, int level);
/// Draws one step in every `interval`.
FrameFigures MeasureFrames(const app::Options& options, int level, int interval);
/// Plays the level `runs` times in one game, each from the map, drawing one step in every `interval`, and answers by
/// how many megabytes the resident memory grew from the end of run `warmRuns` to the end of the last.
double MeasureGrowth(app::Options options, int level, int runs, int warmRuns, int interval);

}  // namespace glitzway::bench

#pragma once

#include <string>
#include <vector>

#include "app/options.h"
#include "bench/samples.h"

/// What the screens of a first hour cost to draw, beside a run: the choice of a star, the result of the first run and
/// the fame level-up over it, the map, the shop, the settings and a level's briefing, each as a new player first meets
/// it.
namespace glitzway::bench {

struct ScreenFigures {
    std::string name;
    /// A step, its drawing and the wait for the last pixel, on the wall.
    Samples milliseconds;
    /// The same, as processor time of every thread of the game and its driver.
    Samples cpuMilliseconds;
};

/// Plays a new game from its first screen through its first run to the shop and back to the map, and draws `frames`
/// frames of each screen once it has settled.
std::vector<ScreenFigures> MeasureScreens(const app::Options& options, int frames);

/// Processor time of the whole process so far, every thread included.
double ProcessCpuMilliseconds();

}  // namespace glitzway::bench

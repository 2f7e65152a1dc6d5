#pragma once

#include <filesystem>

#include "app/options.h"

/// How long a returning player waits, on the wall: from starting the program to the map, and from the briefing's
/// Play to the run in sight, once the loading screen over it has gone. The game runs in real time, as in its window,
/// drawing every frame offscreen.
namespace glitzway::bench {

struct StartFigures {
    double startToMapMs = 0;
    double tapToRunMs = 0;
};

/// Leaves a returning player in `saves`: one who has chosen a star and won the first two levels, past the lessons.
void MakeReturningPlayer(app::Options options, const std::filesystem::path& saves);

/// Starts this program again as a returning player of `saves`, and reads what `MeasureStartHere` printed. The start
/// is timed from just before the new process is made.
StartFigures MeasureStart(const app::Options& options, const std::filesystem::path& saves, int level);

/// In the new process: starts the game, waits for the first drawn frame of the map, opens the level's briefing and
/// taps its Play, waits for the first drawn frame that the loading screen no longer covers, and prints both figures.
/// `launchedAt` is when the program was started, on the steady clock.
void MeasureStartHere(const app::Options& options, int level, double launchedAt);

}  // namespace glitzway::bench

#pragma once

#include <functional>
#include <vector>

namespace glitzway::drive {

class Driver;

/// Plays the present run until its end screen shows, and answers the stars that it earned. It only looks and swipes,
/// a human's reaction time after what it saw, and goes after whatever the level's objective counts. It declines a
/// revive. Once the run has `enough` stars it stops steering and runs into whatever comes, as a careless player would.
/// Throws when no run begins, or when the run does not end. With `until`, it hands the run back as soon as that holds,
/// at whatever state the run is in, and answers the stars so far.
int Autoplay(Driver& driver, int enough = 3, const std::function<bool()>& until = {});

/// The same, and the seconds of running after which each star came: what an author tunes a level's amounts by.
struct PlayedRun {
    int stars = 0;
    std::vector<float> starSeconds;
};
PlayedRun AutoplayTimed(Driver& driver, int enough = 3, const std::function<bool()>& until = {});

}  // namespace glitzway::drive

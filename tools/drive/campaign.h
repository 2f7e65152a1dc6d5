#pragma once

namespace glitzway::drive {

class Driver;

/// Plays on from wherever the game is until a level has been won and the map shows again. It acts as a player would:
/// it answers what stands over the map, opens the next level from the map and its briefing, lets autoplay run it, and
/// leaves the run's end for the map. It wins each level with at most `stars` stars. Throws when it makes no headway.
void Campaign(Driver& driver, int level, int stars = 3);

/// Lets autoplay run the present run, with at most `stars` stars, then answers what its end shows until the map is
/// back. Throws when it is not.
void LeaveRun(Driver& driver, int stars = 3);

}  // namespace glitzway::drive

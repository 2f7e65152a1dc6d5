#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/behaviour.h"
#include "runner/world/lane.h"

namespace glitzway::runner {

class Currency;
class Pickup;

/// Lays rows of coins out as its children, and owns them until `FreeAll`.
class Arc final : public engine::Behaviour {
public:
    /// Its template under "Specials/".
    static constexpr std::string_view kId = "Arc";
    /// The rise in pitch from one chained coin's sound to the next.
    static constexpr float PITCH_OFFSET = 0.015f;

    enum class Origin { END = -1, MIDDLE = 0, START = 1 };
    friend void DescribeEnum(engine::EnumNames<Origin>& names) {
        names("END", Origin::END);
        names.InOrder({"MIDDLE", "START"});
    }

    /// Half an ellipse that reaches `length` to either side of its middle.
    void SpawnArc(float length, float height, float objectsPerUnit, Origin origin);
    /// The rise of a jump from here, less its first `waitTime` seconds. The power-up, if any, hangs where the fall
    /// passes. It comes from the pool, and is the arc's from now on.
    void SpawnJumpTrajectory(float speed, float waitTime, float jumpHeight, float jumpDuration,
                             const engine::Curve& jumpCurve, engine::Ref<Pickup> powerup, float objectPerUnit);
    /// A level line that wanders between lanes and ends in `lane`. It keeps a lane for at least `initalCount` coins.
    void SpawnSkyLine(Lane lane, float length, float height, float forwardOffset, int initalCount,
                      float chanceToKeepLane, float objectsPerUnit);

    engine::Ref<Currency> SpawnCurrency(engine::Vec3 position, float rotationAngle, bool isInPitchChain);
    void PlacePowerup(engine::Vec3 position, Pickup& powerup);
    void FreeAll();

    const std::vector<engine::Ref<Pickup>>& spawnedObjects() const { return _spawnedObjects; }

private:
    void Place(Pickup& pickup, engine::Vec3 position);

    std::vector<engine::Ref<Pickup>> _spawnedObjects;
};

}  // namespace glitzway::runner

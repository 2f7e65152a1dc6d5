#pragma once

#include <array>
#include <string_view>

#include "engine/scene/game_object.h"

namespace glitzway::runner {

/// The rules of a brush for laying a segment out by hand in a scene: where it snaps to, and what it would delete.
class TrackSegmentDesigner {
public:
    enum class BrushMode { OBSTACLE, PICKUP, COIN_ARC, POWERUP, HARD_CURRENCY };

    struct HeightLevel {
        std::string_view name;
        float height;
    };

    static constexpr std::array<HeightLevel, 7> kHeightLevels{{{"Ground", 0},
                                                               {"Limo", 0.8f},
                                                               {"Bus", 1.6f},
                                                               {"Bridge", 2.48f},
                                                               {"Zeppelin", 4},
                                                               {"Sky", 4.8f},
                                                               {"Heaven", 5.6f}}};

    /// The grid point on the ground that a point falls to: half lanes across, and `zGridStep` along.
    engine::Vec3 BrushPosition(engine::Vec3 point) const;
    /// In hundredths, and never down to nothing.
    void ChangeGridStep(int steps);

    /// Takes that object as the brush, and keeps it from touching anything.
    void SetBrush(engine::GameObject& brush);
    void ToggleMirror();
    /// Destroys the topmost obstacle, pickup or bouncer at that place, if there is one.
    static bool DeleteAt(engine::Vec3 cursor);

    BrushMode mode = BrushMode::OBSTACLE;
    float maxZ = 1;
    float zGridStep = 0.5f;

private:
    engine::Ref<engine::Transform> _brush;
};

}  // namespace glitzway::runner

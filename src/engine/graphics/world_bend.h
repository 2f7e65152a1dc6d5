#pragma once

#include "engine/graphics/viewpoint.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

/// Curves the world away over the horizon for as long as it is enabled. Of several, the last one enabled holds.
/// Only vertices move, so a long model needs a few along its length.
class WorldBend : public Behaviour {
public:
    static Bend current();

    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// As `Bend` counts them. Negative is down, and left.
    float vertical = -3;
    float horizontal = 0;
    float start = 4;
};

}  // namespace glitzway::engine

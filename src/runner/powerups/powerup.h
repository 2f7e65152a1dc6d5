#pragma once

#include <string_view>

#include "runner/powerups/powerup_type.h"
#include "runner/world/pickup.h"

namespace glitzway::runner {

/// A power-up lying on the track.
class Powerup final : public Pickup {
public:
    using Type = PowerupType;

    /// The name that the player reads; empty for `NONE` and for unknown values.
    static std::string_view GetPowerupName(Type type);

    void Describe(engine::Fields& fields) override;

    Type type = Type::NONE;
};

}  // namespace glitzway::runner

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/curve.h"
#include "engine/base/math.h"

namespace glitzway::engine {

enum class Property { Rotation, Position, Scale, Active, Field };

/// One thing that clips can move: a property of the animator's object or of one below it.
struct Channel {
    /// Reads "Arm" (its rotation), "Arm.position", "Arm.scale", "Arm.active" or "Arm.Component.field". The object is
    /// a name or a path, and is left out for the animator's own: ".scale".
    static std::optional<Channel> Parse(std::string_view text);

    /// "ArmR" for "ArmL" and the reverse; anything else is its own twin.
    Channel Twin() const;
    bool operator==(const Channel&) const = default;

    std::string object;
    Property property = Property::Rotation;
    std::string component;
    std::string field;
};

/// The value of one channel over a clip: smooth keys plus a sine wave. Its time runs from 0 to 1.
struct Track {
    /// A rotation comes as the parts of a quaternion, ready for blending.
    Vec4 Sample(float time) const;
    /// The same motion on the other side of the body, `delay` of a cycle later.
    Track Mirrored(float delay) const;

    Channel channel;
    std::array<Curve, 4> parts;
    Vec4 wave;
    float cycles = 1;
    float phase = 0;
    float shift = 0;
    Vec4 signs{1};
    /// Where `channel` stands among its controller's channels.
    std::size_t slot = 0;
};

inline Vec4 Packed(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat UnpackedRotation(Vec4 parts) {
    return glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
}

}  // namespace glitzway::engine

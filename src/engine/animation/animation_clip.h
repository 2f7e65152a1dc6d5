#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"

namespace glitzway::engine {

/// Calls the handlers of this name on the animator's object when the clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string handler;
};

/// A motion. Every time inside it is a share of its length, so changing `length` retimes it whole. Positions,
/// rotations and scales count from the object's rest pose, so one clip fits bodies of any build.
///
///     Run:
///       length: 0.5
///       loop: true
///       like: Walk                  # starts from an earlier clip; `flip: true` swaps its left and right
///       mirror: 0.5                 # each ...L track also moves ...R, mirrored and this much later
///       tracks:
///         Torso: 10                 # one number is a pitch, a height or an even scale
///         LegL: {0: -40, 0.5: [30, 0, -5]}
///         Hips.position: {around: 0.02, wave: 0.02, cycles: 2, phase: 0.25}
///         Lamp.MeshRenderer.color: {0: "#FFFFFF", 1: "#FF0000"}
///       poses:                      # keys for several tracks at once
///         0.25: {Head: -5, Hat.active: false}
///       events: {1: OnStep}
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// Clips by name.
struct ClipLibrary {
    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips;
};

template <>
struct Codec<ClipLibrary> {
    static void Read(ClipLibrary& library, const Json& json, const Reader& reader);
};

}  // namespace glitzway::engine

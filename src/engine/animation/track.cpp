/*
 * Parses channel names, samples tracks and mirrors them. Except for a switch, a sample takes the
 * keys, adds the wave and applies the signs last, so one flip of the signs mirrors keys and wave
 * together.
 */
#include "engine/animation/track.h"

#include "engine/base/text.h"

namespace glitzway::engine {
namespace {

/// The value of the last key reached: a switch has nothing in between.
float Stepped(const Curve& curve, float time) {
    // Stands until a key is reached. The last key in the list that qualifies wins, so this relies
    // on keys in time order.
    float value = curve.Evaluate(0);
    for (const Keyframe& key : curve.keys()) {
        if (key.time <= time) value = key.value;
    }
    return value;
}

}  // namespace

std::optional<Channel> Channel::Parse(std::string_view text) {
    const std::vector<std::string> names = Split(text, ".");
    if (names.size() == 3) return Channel{names[0], Property::Field, names[1], names[2]};
    if (names.size() > 3) return std::nullopt;
    if (names.size() == 1 || names[1] == "rotation") return Channel{names[0], Property::Rotation};
    if (names[1] == "position") return Channel{names[0], Property::Position};
    if (names[1] == "scale") return Channel{names[0], Property::Scale};
    if (names[1] == "active") return Channel{names[0], Property::Active};
    return std::nullopt;
}

Channel Channel::Twin() const {
    Channel twin = *this;
    if (object.ends_with('L')) twin.object.back() = 'R';
    // Tests the original name, not the twin's, or an L just turned into R would be turned back.
    if (object.ends_with('R')) twin.object.back() = 'L';
    return twin;
}

Vec4 Track::Sample(float time) const {
    // With a shift of 0.25, time 0.1 samples 0.85. Unshifted time is not wrapped, so 1 still reads
    // the end of the clip.
    if (shift != 0) time = Repeat(time - shift, 1);
    if (channel.property == Property::Active) return Vec4(Stepped(parts[0], time));

    Vec4 value(parts[0].Evaluate(time), parts[1].Evaluate(time), parts[2].Evaluate(time), parts[3].Evaluate(time));
    if (wave != Vec4()) value += wave * std::sin(2 * kPi * (time * cycles + phase));
    value *= signs;
    return channel.property == Property::Rotation ? Packed(FromEuler(value)) : value;
}

Track Track::Mirrored(float delay) const {
    Track twin = *this;
    twin.channel = channel.Twin();
    twin.shift += delay;
    // Mirroring across x keeps turns about x and reverses those about y and z; a position flips in
    // x alone.
    if (channel.property == Property::Rotation) twin.signs *= Vec4(1, -1, -1, 1);
    if (channel.property == Property::Position) twin.signs *= Vec4(-1, 1, 1, 1);
    return twin;
}

}  // namespace glitzway::engine

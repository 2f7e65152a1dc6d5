#pragma once

#include <optional>
#include <vector>

#include "engine/types/field.h"

namespace glitzway::engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Left open, it is chosen so that the curve is smooth and never swings past a key.
    std::optional<float> slope;
};

/// A smooth line through keys, level before the first and after the last; with no keys it is 0.
///
/// In content it is a list of `[time, value]` or `[time, value, slope]`: `[[0, 0], [1, 1]]` is a straight line,
/// `[[0, 0], [0.5, 1], [1, 0]]` a hump and `[[0, 0, 2], [1, 1, 0]]` the rise of a thrown ball.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    float Evaluate(float time) const {
        // Most curves of a clip hold a single value, and each track has a part or two with none.
        if (_keys.size() < 2) return _keys.empty() ? 0 : _keys.front().value;
        return Between(time);
    }
    /// In order of time.
    const std::vector<Keyframe>& keys() const { return _keys; }
    int keyCount() const { return static_cast<int>(_keys.size()); }
    float lastTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    /// Where two keys or more give the curve its shape.
    float Between(float time) const;

    std::vector<Keyframe> _keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Json& json, const Reader& reader);
    static void Write(const Curve& curve, Json& json);
};

}  // namespace glitzway::engine

#pragma once

#include <string>

#include "engine/base/math.h"

namespace glitzway::engine {
class Fields;
}

namespace glitzway::util {

/// An interval with a position in it. The bounds are not kept in order, and moving them leaves the position alone.
class Range {
public:
    float min = 0;
    float max = 0;

    Range() = default;
    Range(float min, float max) : Range(min, max, min) {}
    Range(float min, float max, float current) : min(min), max(max) { SetCurrent(current); }
    /// The one constructor that sorts its bounds.
    explicit Range(engine::Vec2 ends) : Range(std::min(ends.x, ends.y), std::max(ends.x, ends.y)) {}

    static Range clamp01() { return {0, 1}; }
    static Range clamp100() { return {0, 100}; }
    /// The same bounds, with the position back at the start.
    Range Clone() const { return {min, max}; }

    void Describe(engine::Fields& fields);
    bool operator==(const Range&) const = default;

    float current() const { return _current; }
    /// Clamps the value, unless it is the present position.
    void SetCurrent(float value);
    /// 0 is `min`, 1 is `max` and 2 is the position; any other index throws.
    float operator[](int index) const;
    void Set(int index, float value);

    bool IsEmpty() const { return min == 0 && max == 0; }
    bool IsZeroLength() const { return min == max; }
    float Avarege() const { return (min + max) * 0.5f; }
    float length() const { return max - min; }
    /// A divisor of zero counts as the smallest positive float.
    float MinToMaxRatio() const;
    float MaxToMinRatio() const;
    float CurrentToMaxRatio() const;
    float CurrentOffset() const { return _current - min; }
    float Percentage(float value) const { return engine::InverseLerp(min, max, value); }
    /// Unlike `Percentage`, these two are not clamped.
    float CurrentPercentage() const { return IsZeroLength() ? 0 : CurrentOffset() / length(); }
    float MappedPoint(float t) const { return min + length() * t; }
    bool Contains(float point) const { return min <= point && point <= max; }
    float Clamp(float value) const { return value < min ? min : std::min(value, max); }

    float GetRandom() const;
    float Random() const { return GetRandom(); }
    /// Between the truncated bounds, the upper one excluded.
    int IntRandom() const;
    std::string ToString() const;

    void Negate();
    void Offset(float offset);
    /// Widens it by `value`, half on each side.
    void Spread(float value);
    void Scale(float scale);

private:
    float _current = 0;
};

}  // namespace glitzway::util

/*
 * Evaluates a smooth curve as cubic pieces, each shaped by the values and slopes of its two keys.
 * The constructor sorts the keys and fills in open slopes, and Between relies on both.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/types/codecs.h"

namespace glitzway::engine {
namespace {

float Secant(const Keyframe& from, const Keyframe& to) {
    // Keys at the same time give 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Flat at peaks and hollows, and never so steep that the curve swings past a key.
float SmoothSlope(const std::vector<Keyframe>& keys, std::size_t index) {
    if (keys.size() < 2) return 0;
    if (index == 0) return Secant(keys[0], keys[1]);
    const float before = Secant(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Secant(keys[index], keys[index + 1]);
    // The harmonic mean leans to the gentler side: slopes 1 and 3 give 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Must come first, since slopes depend on neighbours. Keys that share a time stay in the order
    // written and form a step.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (!_keys[i].slope) _keys[i].slope = SmoothSlope(_keys, i);
    }
}

float Curve::Between(float time) const {
    // The first key strictly later than `time`, so `span` below is above 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Keyframe& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = (1 - t) * *from.slope - t * *next->slope;
    // For keys [0, 0, 2] and [1, 1, 0] at 0.5, the first part gives 0.5 and the bend adds 0.25,
    // making 0.75.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + bend * span * t * (1 - t);
}

void Codec<Curve>::Read(Curve& curve, const Json& json, const Reader& reader) {
    std::vector<std::vector<float>> rows;
    Field::Of(rows).Read(json, reader);
    std::vector<Keyframe> keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 3) reader.Fail(json, "a key is [time, value] or [time, value, slope]");
        keys.push_back({row[0], row[1], row.size() == 3 ? std::optional(row[2]) : std::nullopt});
    }
    curve = Curve(std::move(keys));
}

void Codec<Curve>::Write(const Curve& curve, Json& json) {
    std::vector<Vec3> rows;
    // The constructor has set each slope, so chosen ones are written out as well and come back as
    // fixed numbers.
    for (const Keyframe& key : curve.keys()) rows.emplace_back(key.time, key.value, *key.slope);
    Field::Of(rows).Write(json);
}

}  // namespace glitzway::engine

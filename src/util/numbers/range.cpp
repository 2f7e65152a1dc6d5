/*
 * Keeps a float interval with a position in it, and derives ratios, random picks and text from the
 * bounds. Writes to the position go through SetCurrent, which clamps them, while the methods that
 * shift or stretch the interval change only the bounds. The position can therefore lie outside
 * them until it is set to a different value.
 */
#include "util/numbers/range.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/types/fields.h"

namespace glitzway::util {
namespace {

constexpr int kPrintedDecimals = 3;

float Ratio(float dividend, float divisor) {
    // Zero over zero gives 0 here instead of NaN, while a dividend such as 1 overflows to
    // infinity.
    return dividend / (divisor == 0 ? std::numeric_limits<float>::denorm_min() : divisor);
}

}  // namespace

void Range::Describe(engine::Fields& fields) {
    fields("min", min);
    fields("max", max);
}

void Range::SetCurrent(float value) {
    if (value != _current) _current = Clamp(value);
}

float Range::operator[](int index) const {
    switch (index) {
        case 0: return min;
        case 1: return max;
        case 2: return _current;
        default: throw std::out_of_range("index");
    }
}

void Range::Set(int index, float value) {
    switch (index) {
        case 0: min = value; break;
        case 1: max = value; break;
        case 2: SetCurrent(value); break;
        default: throw std::out_of_range("index");
    }
}

float Range::MinToMaxRatio() const {
    return Ratio(min, max);
}

float Range::MaxToMinRatio() const {
    return Ratio(max, min);
}

float Range::CurrentToMaxRatio() const {
    return Ratio(_current, max);
}

float Range::GetRandom() const {
    return engine::Random().Range(min, max);
}

int Range::IntRandom() const {
    // Truncation comes first, so bounds of 0.5 and 3.9 become 0 and 3, and the picks are 0, 1 or
    // 2.
    return engine::Random().Range(engine::TruncateToInt(min), engine::TruncateToInt(max));
}

std::string Range::ToString() const {
    return fmt::format("[Min - {} , Max - {}]", engine::SignificantDigitsText(min, kPrintedDecimals),
                       engine::SignificantDigitsText(max, kPrintedDecimals));
}

void Range::Negate() {
    // Scaling by -1 reverses the order of the bounds, so they trade places first: 2 and 5 become 5
    // and 2, then -5 and -2.
    std::swap(min, max);
    Scale(-1);
}

void Range::Offset(float offset) {
    min += offset;
    max += offset;
}

void Range::Spread(float value) {
    min -= value / 2;
    max += value / 2;
}

void Range::Scale(float scale) {
    min *= scale;
    max *= scale;
}

}  // namespace glitzway::util

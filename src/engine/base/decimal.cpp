/*
 * Reads, writes and converts amounts held as whole millionths, so no step goes through floating
 * point. The limits on digits keep a parsed amount within 64 bits.
 */
#include "engine/base/decimal.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace glitzway::engine {
namespace {

constexpr std::size_t kMaxWholeDigits = 12;

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // Twelve digits and six places make 18 digits at most, which a 64-bit integer always holds.
    if (whole.size() > kMaxWholeDigits || fraction.size() > kPlaces) return std::nullopt;

    // Padding the fraction makes the digits a count of millionths: "19.99" becomes "19990000" and
    // ".5" becomes "500000".
    const std::string digits = fmt::format("{}{:0<{}}", whole, fraction, kPlaces);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    Decimal amount;
    amount._millionths = *ParseInt64(digits) * (negative ? -1 : 1);
    return amount;
}

std::string Decimal::ToString() const {
    const std::int64_t size = std::abs(_millionths);
    // The sign is written apart, since the whole part of -0.5 is 0 and would lose it.
    std::string text = fmt::format("{}{}.{:0{}}", _millionths < 0 ? "-" : "", size / kOne, size % kOne, kPlaces);
    // The point stops the trimming, so 500 keeps its own zeros.
    text.resize(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

int Decimal::ToMinorUnits(int places) const {
    std::int64_t units = _millionths;
    // For 19.99 and two places, 19,990,000 is divided by ten four times, giving 1999.
    for (int place = kPlaces; place > places && units != 0; --place) units /= 10;
    // Stops once the number leaves 32 bits, long before 64 bits could overflow.
    for (int place = kPlaces; place < places && units != 0 && std::in_range<int>(units); ++place) units *= 10;
    if (!std::in_range<int>(units)) throw std::overflow_error(fmt::format("the amount {} is too large", ToString()));
    return static_cast<int>(units);
}

}  // namespace glitzway::engine

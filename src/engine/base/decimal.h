#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glitzway::engine {

/// An exact amount of money, with up to six decimal places and twelve digits before them.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr explicit Decimal(int whole) : _millionths(whole * kOne) {}

    /// Reads "19.99", "-3" or ".5". Anything else, or more digits than fit, gives none.
    static std::optional<Decimal> Parse(std::string_view text);

    /// With only the decimals that matter: "19.99", "2.5", "500".
    std::string ToString() const;
    double ToDouble() const { return static_cast<double>(_millionths) / kOne; }
    /// The amount times ten to the power of `places`, cut toward zero. Throws `std::overflow_error` beyond 32 bits.
    int ToMinorUnits(int places) const;

    auto operator<=>(const Decimal&) const = default;

private:
    static constexpr int kPlaces = 6;
    static constexpr std::int64_t kOne = 1'000'000;

    std::int64_t _millionths = 0;
};

}  // namespace glitzway::engine

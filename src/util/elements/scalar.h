#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"

namespace glitzway::util {

/// A number of up to 96 bits, kept exactly as its digits.
struct Decimal {
    std::string digits = "0";
    bool operator==(const Decimal&) const = default;
};

struct DateTimeOffset {
    engine::DateTime local;
    engine::TimeSpan offset;
    bool operator==(const DateTimeOffset&) const = default;
};

struct Guid {
    std::array<std::uint8_t, 16> bytes{};
    bool operator==(const Guid&) const = default;
};

struct Uri {
    std::string text;
    bool operator==(const Uri&) const = default;
};

/// What a leaf of an element tree holds. Integers of every width are kept in 64 bits.
using Scalar = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, Decimal, char32_t,
                            std::string, engine::DateTime, DateTimeOffset, Guid, engine::TimeSpan, Uri>;

/// The value is of a kind that never converts to the one asked for.
struct InvalidConversion : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The text does not spell a value of the kind asked for.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace ObjectExtensions {
bool IsNumber(const Scalar& value);
}

/// "True", "12", "1E+20", a text as it is, and nothing for no value.
std::string ScalarText(const Scalar& value);
/// Whether the text is a signed number with an optional point that fits a `Decimal`.
bool IsDecimal(std::string_view text);

/// These throw `InvalidConversion`, `FormatError` or `std::overflow_error`. No value gives 0, and a fraction rounds to
/// the nearest integer, ties to even.
std::int64_t ToSigned(const Scalar& value, std::int64_t min, std::int64_t max);
std::uint64_t ToUnsigned(const Scalar& value, std::uint64_t max);
double ToDouble(const Scalar& value);
Decimal ToDecimal(const Scalar& value);
bool ToBoolean(const Scalar& value);
char32_t ToCharacter(const Scalar& value);

template <class T>
T ConvertScalar(const Scalar& value) {
    if constexpr (std::same_as<T, bool>) {
        return ToBoolean(value);
    } else if constexpr (std::same_as<T, char32_t>) {
        return ToCharacter(value);
    } else if constexpr (std::signed_integral<T>) {
        return static_cast<T>(ToSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::unsigned_integral<T>) {
        return static_cast<T>(ToUnsigned(value, std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(ToDouble(value));
    } else if constexpr (std::same_as<T, Decimal>) {
        return ToDecimal(value);
    } else {
        if (const T* exact = std::get_if<T>(&value)) return *exact;
        if (std::same_as<T, Uri> && std::holds_alternative<std::monostate>(value)) return {};
        throw InvalidConversion("the element holds another kind of value");
    }
}

}  // namespace glitzway::util

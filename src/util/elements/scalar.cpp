#include "util/elements/scalar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace glitzway::util {
namespace {

// This is 2^96 - 1, with 29 digits. It is kept as text because IsDecimal compares digits, not
// numbers.
constexpr std::string_view kLargestDecimal = "79228162514264337593543950335";
// A double holds 2^64 exactly but not 2^64 - 1, so the range test in ToInteger is a strict "less
// than" against this value.
constexpr double kTwoToThe64 = 0x1p64;
// Limits integers that become characters. A character that is already held is returned without
// this test.
constexpr char32_t kLargestCharacter = 0xFFFF;

template <class... Kinds>
bool Holds(const Scalar& value) {
    return (std::holds_alternative<Kinds>(value) || ...);
}

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("the value is outside the range asked for");
}

[[noreturn]] void ThrowInvalid(std::string_view target) {
    throw InvalidConversion(fmt::format("this kind of value does not convert to {}", target));
}

template <class T>
T Parsed(std::optional<T> result, std::string_view text) {
    if (!result) throw FormatError(fmt::format("\"{}\" is not in the expected format", text));
    return *result;
}

// True for an empty text as well, so callers that need at least one digit test for that
// themselves.
bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Removes a leading sign, and answers whether it was a minus.
bool TakeSign(std::string_view& text) {
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// Wide enough for both the signed and the unsigned 64-bit range.
struct Integer {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// Accepts surrounding blanks and one sign, then digits only: " -12 " gives {true, 12}, while
// "1.5", "1e3" and "+-1" are format errors.
Integer ParseInteger(std::string_view text) {
    std::string_view digits = engine::Trim(text);
    Integer result{.negative = TakeSign(digits)};
    // This has to come before from_chars, which stops at the first other character and would read
    // "12abc" as 12. After it, the one error left is a number above 64 bits.
    if (digits.empty() || !AllDigits(digits)) throw FormatError(fmt::format("\"{}\" is not an integer", text));
    if (std::from_chars(digits.begin(), digits.end(), result.magnitude).ec != std::errc()) ThrowOverflow();
    return result;
}

// Texts, characters and integers are taken exactly. Going through a double would change integers
// above 2^53.
Integer ToInteger(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ParseInteger(*text);
    if (const auto* character = std::get_if<char32_t>(&value)) return {false, *character};
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return {false, *number};
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        // The negation is done unsigned because the smallest int64 has no positive counterpart:
        // for -2^63 the result is the magnitude 2^63.
        auto bits = static_cast<std::uint64_t>(*number);
        return {*number < 0, *number < 0 ? -bits : bits};
    }
    // A decimal without a point stays exact. One with a point, even "2.0", is rounded by way of a
    // double below.
    if (const auto* decimal = std::get_if<Decimal>(&value); decimal && !engine::Contains(decimal->digits, ".")) {
        return ParseInteger(decimal->digits);
    }
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(ToDouble(value));
    // Written as a negated "less than" so that NaN, for which every such comparison is false, is
    // refused along with infinity. Casting either to an integer would be undefined.
    if (!(std::abs(rounded) < kTwoToThe64)) ThrowOverflow();
    return {rounded < 0, static_cast<std::uint64_t>(std::abs(rounded))};
}

/// With `digits` significant digits where those read back as the same number, else with `exactDigits`.
template <class Real>
std::string RoundTripText(Real number, int digits, int exactDigits) {
    // NaN and the infinities are spelled here because the G format would write them as NAN and
    // INF.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{:.{}G}", number, digits);
    Real readBack = 0;
    std::from_chars(text.data(), text.data() + text.size(), readBack);
    // The short form is kept only if nothing is lost. As a double, 0.1 stays "0.1", but 0.1 + 0.2
    // reads back differently from "0.3" and becomes "0.30000000000000004".
    return readBack == number ? text : fmt::format("{:.{}G}", number, exactDigits);
}

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return std::string(engine::BoolText(flag)); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(std::uint64_t number) const { return std::to_string(number); }
    // Nine significant digits always identify a float, and seventeen a double, so the fallback
    // needs no second check.
    std::string operator()(float number) const { return RoundTripText(number, 7, 9); }
    std::string operator()(double number) const { return RoundTripText(number, 15, 17); }
    std::string operator()(const Decimal& number) const { return number.digits; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Uri& uri) const { return uri.text; }
    std::string operator()(engine::DateTime time) const { return time.ToIso(); }

    std::string operator()(char32_t character) const {
        std::string text;
        engine::AppendCharacter(text, character);
        return text;
    }

    // The sign is taken from the whole offset, since the hour part of an offset such as -00:30 is
    // zero and cannot carry it.
    std::string operator()(const DateTimeOffset& time) const {
        return fmt::format("{}{}{:02}:{:02}", time.local.ToIso(), time.offset.ticks() < 0 ? '-' : '+',
                           std::abs(time.offset.hours()), std::abs(time.offset.minutes()));
    }

    std::string operator()(engine::TimeSpan span) const {
        // The sign is written once and the rest formatted as a positive span, so the parts below
        // need no signs of their own.
        if (span.ticks() < 0) return "-" + (*this)(-span);
        // Days appear only when there are any: "1.02:03:04" against "02:03:04".
        std::string days = span.days() > 0 ? fmt::format("{}.", span.days()) : "";
        return fmt::format("{}{:02}:{:02}:{:02}", days, span.hours(), span.minutes(), span.seconds());
    }

    std::string operator()(const Guid& guid) const {
        std::string text = fmt::format("{:02x}", fmt::join(guid.bytes, ""));
        // The positions count the dashes already inserted, so they must go in from left to right.
        // The groups come out as 8-4-4-4-12 digits.
        for (int dash : {8, 13, 18, 23}) text.insert(dash, "-");
        return text;
    }
};

}  // namespace

bool ObjectExtensions::IsNumber(const Scalar& value) {
    return Holds<std::int64_t, std::uint64_t, float, double, Decimal>(value);
}

std::string ScalarText(const Scalar& value) {
    return std::visit(TextOf(), value);
}

bool IsDecimal(std::string_view text) {
    TakeSign(text);
    std::string_view whole = text.substr(0, text.find('.'));
    // The cap matters when there is no point: for "12" the start would be 3, past the end, and
    // substr would throw. A second point stays in the fraction and fails the digit test.
    std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    // Either side of the point may be missing, but not both: "5." and ".5" pass, "." and "-" do
    // not.
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return false;
    while (whole.starts_with('0')) whole.remove_prefix(1);
    // Pairs compare by length first and then by digits, which is numeric order once leading zeros
    // are gone. 99 passes on its length of 2 against 29; a number of 29 digits is decided by the
    // digits.
    return std::pair(whole.size(), whole) <= std::pair(kLargestDecimal.size(), kLargestDecimal);
}

// Expects min to be at most 0 and max at least 0, as the limits of an integer type are.
std::int64_t ToSigned(const Scalar& value, std::int64_t min, std::int64_t max) {
    auto [negative, magnitude] = ToInteger(value);
    // The sign picks the limit. For -128..127 a negative magnitude may reach 128 and a positive
    // one 127.
    if (magnitude > (negative ? -static_cast<std::uint64_t>(min) : static_cast<std::uint64_t>(max))) ThrowOverflow();
    return static_cast<std::int64_t>(negative ? -magnitude : magnitude);
}

std::uint64_t ToUnsigned(const Scalar& value, std::uint64_t max) {
    auto [negative, magnitude] = ToInteger(value);
    // A negative value passes only when its magnitude is 0: the text "-0" gives 0 and "-1"
    // overflows.
    if (magnitude > (negative ? 0 : max)) ThrowOverflow();
    return magnitude;
}

double ToDouble(const Scalar& value) {
    return std::visit(
        []<class Kind>(const Kind& held) -> double {
            if constexpr (std::same_as<Kind, std::monostate>) {
                return 0;
            } else if constexpr (std::same_as<Kind, std::string>) {
                return Parsed(engine::ParseDouble(held), held);
            } else if constexpr (std::same_as<Kind, Decimal>) {
                return Parsed(engine::ParseDouble(held.digits), held.digits);
            } else if constexpr (std::is_arithmetic_v<Kind> && !std::same_as<Kind, char32_t>) {
                // Booleans are arithmetic too and give 0 or 1.
                return static_cast<double>(held);
            } else {
                // Characters end up here although char32_t is an arithmetic type. ToInteger
                // handles them before it calls this function, so 'A' converts to the integer 65
                // but not to a double, decimal or boolean.
                ThrowInvalid("a number");
            }
        },
        value);
}

Decimal ToDecimal(const Scalar& value) {
    // These kinds go through their text so that no digit is lost: "1.50" keeps its last zero and
    // large integers stay exact.
    if (Holds<std::string, Decimal, std::int64_t, std::uint64_t>(value)) {
        std::string digits(engine::Trim(ScalarText(value)));
        if (!IsDecimal(digits)) throw FormatError(fmt::format("\"{}\" is not a decimal number", digits));
        return {digits};
    }
    std::array<char, 2 * kLargestDecimal.size()> buffer;
    auto [end, error] = std::to_chars(buffer.begin(), buffer.end(), ToDouble(value), std::chars_format::fixed);
    // A number whose plain digits do not fit the buffer, such as 1e300, fails in to_chars. NaN and
    // infinity are written as letters, which IsDecimal turns down.
    if (error != std::errc() || !IsDecimal({buffer.begin(), end})) ThrowOverflow();
    return {std::string(buffer.begin(), end)};
}

bool ToBoolean(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Parsed(engine::ParseBool(*text), *text);
    // No value counts as 0 and so gives false. NaN differs from 0 and gives true.
    return ToDouble(value) != 0;
}

char32_t ToCharacter(const Scalar& value) {
    if (const auto* character = std::get_if<char32_t>(&value)) return *character;
    // No value gives character 0 and the integer 65 gives 'A'. Booleans, floating point numbers
    // and decimals are refused below.
    if (Holds<std::monostate, std::int64_t, std::uint64_t>(value))
        return static_cast<char32_t>(ToUnsigned(value, kLargestCharacter));
    if (!Holds<std::string>(value)) ThrowInvalid("a character");

    std::string_view rest = std::get<std::string>(value);
    if (rest.empty()) throw FormatError("an empty text is not a character");
    char32_t character = engine::TakeCharacter(rest);
    // TakeCharacter has moved the view past what it read, so anything left is a second character.
    if (!rest.empty()) throw FormatError("the text is longer than one character");
    return character;
}

}  // namespace glitzway::util

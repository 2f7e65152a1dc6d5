/*
 * Parses and formats numbers independently of the locale, and trims, splits, compares and encodes
 * text. The parsers drop surrounding blanks, then demand that the whole remainder fits, and
 * otherwise answer none. The fixed-notation formatters build the digits of the magnitude first and
 * add the sign last. Case changes touch ASCII letters only, and characters are read and written as
 * UTF-8.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace glitzway::engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
// The smallest character that needs each length in bytes. The decoder uses it to refuse overlong
// forms, the encoder to choose a length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing `stop` refuses trailing text such as "12px", and `isfinite` refuses the "inf" and
    // "nan" that `from_chars` accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
std::string ShortestText(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that -0 shows no sign. Upper case is for the exponent, as in
    // "1E+20".
    return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
}

/// Fixed notation, with halves rounded away from zero and no sign.
std::string MagnitudeText(double value, int decimals) {
    // Rounded before formatting, which by itself takes exact halves to the even digit: 2.5 without
    // decimals gives "3", not "2".
    double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(std::abs(value) * scale) / scale, decimals);
}

std::string WithSign(double value, std::string digits) {
    // A value that rounds to nothing gets no minus: -0.004 at two decimals stays "0.00".
    if (value < 0 && digits.find_first_of("123456789") != std::string::npos) digits.insert(digits.begin(), '-');
    return digits;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string NumberText(float value) {
    return ShortestText(value);
}

std::string NumberText(double value) {
    return ShortestText(value);
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::string SignificantDigitsText(double value, int maxDecimals) {
    std::string digits = MagnitudeText(value, maxDecimals);
    // Skipped without decimals, or "100" would lose its zeros. At two decimals 0.5 goes from
    // "0.50" to "0.5" and ends as ".5", while 0 ends as an empty string.
    if (maxDecimals > 0) digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    if (digits.starts_with('0')) digits.erase(0, 1);
    return WithSign(value, digits);
}

std::string GroupedText(double value, int decimals) {
    std::string digits = MagnitudeText(value, decimals);
    // Working leftwards from the point keeps the positions still to come valid: "1234567.5"
    // becomes "1234,567.5", then "1,234,567.5".
    for (std::size_t end = std::min(digits.find('.'), digits.size()); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
    return WithSign(value, digits);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In all-blank text both searches find nothing: the first is capped at the size, and the
    // second plus one wraps to 0, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it is ruled out first and the text stays
    // whole. "a,,b" gives three pieces with an empty middle one.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty. The lead byte is taken even when it is invalid, so a decoding
    // loop always moves on.
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 has two. A single one marks a continuation byte
    // without a lead.
    int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The mask keeps the payload: 0xC3 leaves 3, and a following 0xA9 makes 3 << 6 | 0x29, which
    // is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, to be read as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character < kFirstOfLength[length] || character > kLastCharacter ? kReplacementCharacter : character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character > kLastCharacter) character = kReplacementCharacter;
    // Counts down to the shortest form; the table's 0 for length 1 ends the loop there at the
    // latest.
    int length = 4;
    while (character < kFirstOfLength[length]) --length;
    // The shift leaves `length` ones at the top of the low byte, and the cast drops the rest. For
    // 0xE9 the length is 2, so the lead is 0xC0 | 3 = 0xC3.
    int leadBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadBits | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace glitzway::engine

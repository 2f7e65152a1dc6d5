/*
 * Turns numbers into short labels and cuts, encodes and capitalises UTF-8 text. Lengths are
 * counted in characters, not bytes, by taking one character at a time off the front of a view.
 * KiloFormat picks a row of kShortForms and rounds by way of decimal text.
 */
#include "util/text/string_extensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "engine/base/text.h"

namespace glitzway::util::StringExtensions {
namespace {

constexpr char32_t kLastAscii = 127;

struct ShortForm {
    int from;
    float unit;
    int decimals;
    char suffix;
};

// Largest first, as the first row that fits is used. 12'500 takes the row from 10'000 and gives
// "12.5K"; 1'250 falls through to the last and gives "1.250K".
constexpr ShortForm kShortForms[] = {
    {1'000'000'000, 1e9f, 3, 'G'}, {10'000'000, 1e6f, 1, 'M'}, {1'000'000, 1e6f, 3, 'M'},
    {10'000, 1e3f, 1, 'K'},        {1'000, 1e3f, 3, 'K'},
};

/// Rounds the digits that the float prints as, so that 10.15 gives 10.2 although the nearest float lies below it.
double RoundHalfUp(float number, int decimals) {
    // The exponent shifts the point without a multiplication: 10.15 with one decimal is read as
    // "10.15e1", or 101.5, which rounds to 102 and gives 10.2. This needs a number that prints
    // without an exponent of its own, as those from KiloFormat do.
    double shifted = engine::ParseDouble(fmt::format("{}e{}", number, decimals)).value();
    return std::round(shifted) / std::pow(10.0, decimals);
}

}  // namespace

std::string ToByteArray(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    std::string bytes;
    while (!text.empty()) {
        char32_t character = engine::TakeCharacter(text);
        bytes += character <= kLastAscii ? static_cast<char>(character) : '?';
    }
    return bytes;
}

std::string KiloFormat(int number) {
    for (auto [from, unit, decimals, suffix] : kShortForms) {
        if (number < from) continue;
        return fmt::format("{:.{}f}{}", RoundHalfUp(static_cast<float>(number) / unit, decimals), decimals, suffix);
    }
    // Numbers below 1'000 are written in full, and so are negative ones of any size.
    return std::to_string(number);
}

std::string KiloFormat(float number) {
    return KiloFormat(engine::TruncateToInt(std::floor(number)));
}

std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    // A character of several bytes is taken whole, so the cut never splits one. A count of zero or
    // less takes nothing.
    for (int taken = 0; taken < count && !rest.empty(); ++taken) engine::TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string SSubstring(std::string_view text, int maxSize) {
    const std::string kept = FirstCharacters(text, maxSize);
    // The kept text is a prefix, so equal byte sizes mean that nothing was cut.
    return kept.size() == text.size() ? kept : kept + "... TRUNCATED";
}

std::string ToTitle(std::string_view text) {
    std::string title = engine::ToLower(text);
    bool inWord = false;
    for (char& c : title) {
        bool isLetter = c >= 'a' && c <= 'z';
        if (isLetter && !inWord) c += 'A' - 'a';
        // These carry a word on but do not begin one: "don't" gives "Don't", and "3rd" gives
        // "3Rd".
        bool continuesWord = c == '\'' || (c >= '0' && c <= '9');
        // Bytes above ASCII count as letters, so that "naïve" gives "Naïve" and no capital after
        // the "ï".
        inWord = isLetter || static_cast<unsigned char>(c) > kLastAscii || (inWord && continuesWord);
    }
    return title;
}

}  // namespace glitzway::util::StringExtensions

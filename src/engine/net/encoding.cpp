/*
 * Text is converted to and from percent-encoding and Base64, byte by byte and with no regard to
 * character sets. Malformed percent sequences pass through unchanged, whereas malformed Base64
 * gives no result at all.
 */
#include "engine/net/encoding.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace glitzway::engine {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The first 62 digits, which leaves out "+" and "/".
constexpr std::string_view kLettersAndDigits = kBase64Digits.substr(0, 62);
constexpr std::string_view kPlainMarks = "-._~";

}  // namespace

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (char byte : text) {
        if (kLettersAndDigits.find(byte) != text.npos || kPlainMarks.find(byte) != text.npos) {
            escaped += byte;
        } else {
            // The cast keeps bytes above 127 from printing as negative numbers: a UTF-8 "é"
            // becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        std::uint8_t byte = 0;
        // Both characters must be hex digits. In "%4g" from_chars stops after one, so the "%" is
        // copied as it is. A decoded "%2B" stays a plus, because only a literal "+" becomes a
        // blank.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        // A short last group is filled up with zero bits, so that the digits always come from 24.
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? std::uint8_t(group[i]) : 0);
        // A group of n bytes yields n + 1 digits and then padding: "M" is 77, which gives the
        // digits 19 and 16, so "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kBase64Digits[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two are removed. A third "=" is not a digit and fails in the loop.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (char character : text) {
        const std::size_t digit = std::string_view(kBase64Digits).find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        // Old bits fall off the top of the unsigned value, harmlessly, since fewer than 8 are
        // still unread before each step.
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // For "TQ", 19 << 6 | 16 is 1232 with 12 bits counted. Shifted right by the 4 left over it
        // is 77, "M" again.
        bytes += static_cast<char>(bits >> bitCount & 255);
    }
    return bytes;
}

}  // namespace glitzway::engine

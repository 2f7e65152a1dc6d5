#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glitzway::util::StringExtensions {

enum class Encoding { Ascii, Utf8 };
inline constexpr Encoding DefaultEncoding = Encoding::Ascii;

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

/// The bytes to send. In ASCII every other character becomes a question mark.
std::string ToByteArray(std::string_view text, Encoding encoding = DefaultEncoding);

/// "999", "1.250K", "12.5K", "1.250M", "12.5M", "1.250G".
std::string KiloFormat(int number);
/// Rounds down first.
std::string KiloFormat(float number);

/// The whole text when it has no more than `count`.
std::string FirstCharacters(std::string_view text, int count);
/// Cuts a text that has more than `maxSize` characters, and marks the cut.
std::string SSubstring(std::string_view text, int maxSize);

/// Each word in lower case with a capital.
std::string ToTitle(std::string_view text);

}  // namespace glitzway::util::StringExtensions

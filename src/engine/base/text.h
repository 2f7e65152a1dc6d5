#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Nothing here depends on the locale, and case is changed for ASCII letters only.
namespace glitzway::engine {

/// The whole text must be the number, apart from blanks around it and a sign: "12a" and, for integers, "7.5" give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "12.5", "3", "1E+20", and never "-0".
std::string NumberText(float value);
std::string NumberText(double value);
/// "True" or "False".
std::string_view BoolText(bool value);
/// Rounds halves away from zero and prints only the digits that matter: 2 is "2", 0.5 is ".5" and 0 is "".
std::string SignificantDigitsText(double value, int maxDecimals);
/// With commas between thousands: "1,234.5".
std::string GroupedText(double value, int decimals = 0);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Removes the first character from a text that is not empty and answers it. A bad byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

}  // namespace glitzway::engine

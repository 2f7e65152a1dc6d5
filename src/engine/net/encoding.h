#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glitzway::engine {

/// Percent-encodes every byte but letters, digits and "-._~", for use as a value in a query.
std::string EscapeUrl(std::string_view text);
/// The reverse, which also reads "+" as a blank. A "%" that starts no pair of digits stays as it is.
std::string UnescapeUrl(std::string_view text);

/// With the standard alphabet and padding.
std::string ToBase64(std::string_view bytes);
/// None for a text that is not in that form.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace glitzway::engine

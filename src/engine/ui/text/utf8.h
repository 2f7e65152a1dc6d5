#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glitzway::engine {

/// Removes the first character from text that is not empty. A broken sequence reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::size_t CountCharacters(std::string_view text);
/// Does nothing to an empty text.
void DropLastCharacter(std::string& text);

}  // namespace glitzway::engine

/*
 * Reads, counts and trims UTF-8 by the top bits of its bytes alone.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace glitzway::engine {
namespace {

constexpr char32_t kBroken = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const unsigned char first = text.front();
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xE2 is 1110 0010, so three bytes, and 0x7F >>
    // 3 keeps its low four bits.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kBroken;

    char32_t code = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next as a start.
        if (text.empty() || !IsContinuation(text.front())) return kBroken;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::size_t CountCharacters(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace glitzway::engine

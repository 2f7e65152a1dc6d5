/*
 * Finds which power-ups a text names by lower-casing the text and each name in the kinds table,
 * then searching for the name as a whole word. Results follow the table's order, not the text's.
 */
#include "screens/tips/tip_powerups.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "runner/powerups/powerup_kinds.h"

namespace glitzway::screens {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsWordPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A hit counts only with no letter or digit on either side. For "magnet" in "magnetic magnet", the
// hit at 0 fails on the "i" after it, and the search goes on to the one at 9.
bool NamesWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsWordPart(text[at - 1])) && (end == text.size() || !IsWordPart(text[end]))) return true;
    }
    return false;
}

}  // namespace

std::vector<runner::PowerupType> PowerupsNamedIn(std::string_view text) {
    const std::string lower = Lower(text);
    std::vector<runner::PowerupType> named;
    for (const runner::PowerupKind& kind : runner::kPowerupKinds) {
        if (NamesWord(lower, Lower(kind.name))) named.push_back(kind.type);
    }
    return named;
}

}  // namespace glitzway::screens

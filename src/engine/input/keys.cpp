/*
 * Key names become key codes here, and the keys that steer the runner are told apart from the
 * rest. Names are lowered first, then a single letter is computed from its place in the alphabet
 * and everything else is looked up in a table.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <string>
#include <utility>

namespace glitzway::engine {
namespace {

// Names must be in lower case here, since the input is lowered before the comparison. Two names
// may share a key, as "back" and "escape" do.
constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
    {"back", KeyCode::Escape},      {"escape", KeyCode::Escape},    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow},       {"down", KeyCode::DownArrow},
    {"space", KeyCode::Space},      {"return", KeyCode::Return},    {"backspace", KeyCode::Backspace},
    {"1", KeyCode::Alpha1},         {"2", KeyCode::Alpha2},         {"3", KeyCode::Alpha3},
    {"4", KeyCode::Alpha4},         {"5", KeyCode::Alpha5},         {"6", KeyCode::Alpha6},
    {"keypad 1", KeyCode::Keypad1}, {"keypad 2", KeyCode::Keypad2}, {"keypad 3", KeyCode::Keypad3},
};

constexpr KeyCode kPlayerKeys[] = {KeyCode::Escape,    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                   KeyCode::DownArrow, KeyCode::Space,     KeyCode::W,          KeyCode::A,
                                   KeyCode::S,         KeyCode::D};

}  // namespace

std::optional<KeyCode> KeyNamed(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        // Only ASCII letters are changed, whatever the locale.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        // Needs A to Z to stay consecutive in KeyCode: "d" gives A + 3, which is D.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + lower[0] - 'a');
    }
    for (const auto& [known, key] : kNamedKeys) {
        if (known == lower) return key;
    }
    return std::nullopt;
}

bool IsPlayerKey(KeyCode key) {
    return std::ranges::find(kPlayerKeys, key) != std::end(kPlayerKeys);
}

}  // namespace glitzway::engine

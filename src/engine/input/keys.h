#pragma once

#include <optional>
#include <string_view>

namespace glitzway::engine {

// clang-format off
enum class KeyCode {
    None,
    /// The back key.
    Escape,
    LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, Backspace,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Keypad1, Keypad2, Keypad3,
    Count
};
// clang-format on

/// "back", "left", "right", "up", "down", "space", "return", "backspace", a letter, "1" to "6" or "keypad 1" to
/// "keypad 3", in either case.
std::optional<KeyCode> KeyNamed(std::string_view name);

/// The back key and those that steer the runner. A phone has no others, and several of them are cheats.
bool IsPlayerKey(KeyCode key);

}  // namespace glitzway::engine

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
    Count
};
// clang-format on

/// "back", "left", "right", "up", "down", "space", "return", "backspace" or a letter, in either case.
std::optional<KeyCode> KeyNamed(std::string_view name);

/// The back key and those that steer the runner. A phone has no others, and several of them are cheats.
bool IsPlayerKey(KeyCode key);

}  // namespace glitzway::engine

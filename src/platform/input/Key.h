#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quelvar::platform {

// The keyboard keys the game reads, and the game controller's Start button.
// Left Control is read alone: Ctrl+R is a held key and a press.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Return, Space, Tab, Backspace, Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftControl,
    ControllerStart,
};
// clang-format on

constexpr size_t KEY_COUNT = static_cast<size_t>(Key::ControllerStart) + 1;

// "A", "7", "Space", "F10": the name used in input scripts.
std::string_view KeyName(Key key);
// Any letter case; none for an unknown name.
std::optional<Key> ParseKey(std::string_view name);
// Input names match in any letter case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace quelvar::platform

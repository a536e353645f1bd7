/*
 * Converts keys to their script names and back through one table, in which a name's position is
 * the value of its Key. Lookup by name is a linear scan with EqualIgnoringCase, which the
 * controller element names use as well.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>

namespace quelvar::platform {

namespace {

// clang-format off
constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Escape", "Return", "Space", "Tab", "Backspace", "Left", "Right", "Up", "Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftControl",
    "ControllerStart",
};
// clang-format on
static_assert(KEY_NAMES.back() == "ControllerStart", "one name per key, in the order of Key");

} // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so a char outside ASCII
        // has to pass through unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string_view KeyName(Key key) {
    // There is no range check: key has to be one of the enumerators.
    return KEY_NAMES[static_cast<size_t>(key)];
}

std::optional<Key> ParseKey(std::string_view name) {
    for (size_t i = 0; i < KEY_COUNT; ++i) {
        if (EqualIgnoringCase(KEY_NAMES[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace quelvar::platform

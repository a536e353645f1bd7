#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quelvar::platform {

// A game controller's buttons and axes, numbered as SDL's game-controller API numbers them; the
// input map's joystick bindings use the same numbers as element ids.
// clang-format off
enum class PadButton {
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
// clang-format on

constexpr size_t PAD_BUTTON_COUNT = static_cast<size_t>(PadButton::DpadRight) + 1;
constexpr size_t PAD_AXIS_COUNT = static_cast<size_t>(PadAxis::TriggerRight) + 1;

// "South", "LeftY": the names used in input scripts; any letter case, none for an unknown name.
std::optional<PadButton> ParsePadButton(std::string_view name);
std::optional<PadAxis> ParsePadAxis(std::string_view name);

} // namespace quelvar::platform

/*
 * Finds a button or axis by its name in a table kept in enum order and returns the position as the
 * enum value: "LeftY" stands at index 1 and gives PadAxis::LeftY. Both public functions share one
 * template.
 */
#include "platform/input/PadElement.h"

#include "platform/input/Key.h"

#include <array>

namespace quelvar::platform {

namespace {

// clang-format off
constexpr std::array<std::string_view, PAD_BUTTON_COUNT> BUTTON_NAMES = {
    "South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick", "RightStick",
    "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
};
constexpr std::array<std::string_view, PAD_AXIS_COUNT> AXIS_NAMES = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};
// clang-format on

template <typename Element, size_t Count>
std::optional<Element> Parse(const std::array<std::string_view, Count>& names, std::string_view name) {
    // The index itself is the result, so moving a name within its table changes which element a
    // script reaches.
    for (size_t i = 0; i < Count; ++i)
        if (EqualIgnoringCase(names[i], name)) return static_cast<Element>(i);
    return std::nullopt;
}

} // namespace

std::optional<PadButton> ParsePadButton(std::string_view name) {
    return Parse<PadButton>(BUTTON_NAMES, name);
}

std::optional<PadAxis> ParsePadAxis(std::string_view name) {
    return Parse<PadAxis>(AXIS_NAMES, name);
}

} // namespace quelvar::platform

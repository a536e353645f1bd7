#pragma once

#include "platform/input/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// The controller kinds of the input map, with their stored numbers.
enum class ControllerType { Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20 };
std::string_view ControllerTypeName(ControllerType type);

enum class Pole { Positive = 0, Negative = 1 };
enum class ElementType { Axis = 0, Button = 1 };

// A pad's Start button, the element the pause menu is bound to.
constexpr int CONTROLLER_START_ELEMENT = 6;

// One element of a controller bound to an action pole.
struct ActionElementMap {
    int elementMapId = 0;
    ControllerType controllerType = ControllerType::Keyboard;
    ElementType elementType = ElementType::Button;
    int elementId = 0;
    int axisRange = 0;
    // Keyboard bindings only.
    std::optional<Key> keyCode;
    int modifierKeys = 0;
    int actionId = 0;
    Pole axisContribution = Pole::Positive;
    bool invert = false;

    // Same element of the same controller: binding both would fight.
    bool SameElementAs(const ActionElementMap& other) const;
    bool operator==(const ActionElementMap&) const = default;
};

// The bindings of one controller for one map category and layout.
struct ControllerMap {
    int id = 0;
    int categoryId = 0;
    int layoutId = 0;
    ControllerType controllerType = ControllerType::Keyboard;
    bool enabled = true;
    std::vector<ActionElementMap> bindings;

    std::vector<const ActionElementMap*> BindingsOf(int actionId) const;
    bool ConflictsWith(const ActionElementMap& binding) const;
    // The binding gets a fresh element map id.
    void Add(ActionElementMap binding);
    // False when no binding has the element map id.
    bool Replace(int elementMapId, ActionElementMap binding);

    // Our own JSON text of the map.
    std::string ToText() const;
    // None, with the reason in error, for a text that is not a map.
    static std::optional<ControllerMap> FromText(std::string_view text, std::string& error);
};

} // namespace quelvar::platform

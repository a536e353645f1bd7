#pragma once

#include "platform/input/ControllerMap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

struct InputAction {
    int id = 0;
    std::string name;
    ElementType type = ElementType::Button;
    int categoryId = 0;
    bool userAssignable = true;
    std::string descriptiveName;
    std::string positiveDescriptiveName;
    std::string negativeDescriptiveName;
};

struct InputCategory {
    int id = 0;
    std::string name;
    bool userAssignable = true;
};

struct InputLayout {
    int id = 0;
    std::string name;
    ControllerType controllerType = ControllerType::Keyboard;
};

struct InputPlayerInfo {
    int id = 0;
    std::string name;
};

// The authored players, actions, map categories, layouts and default maps.
struct InputConfiguration {
    std::vector<InputPlayerInfo> players;
    std::vector<InputAction> actions;
    // Action map categories (their own numbering, apart from the map categories).
    std::vector<InputCategory> actionCategories;
    std::vector<InputCategory> mapCategories;
    std::vector<InputLayout> layouts;
    std::vector<ControllerMap> defaultMaps;
    bool autoAssignJoysticks = true;

    const InputAction* Action(int id) const;
    std::vector<int> ActionIds() const;
    std::vector<const InputLayout*> LayoutsOf(ControllerType type) const;
    // Names match ignoring case.
    const InputLayout* FindLayout(ControllerType type, std::string_view name) const;
    const ControllerMap* DefaultMap(ControllerType type, int categoryId, int layoutId) const;

    // None, with the reason in error, for a text that is not a configuration.
    static std::optional<InputConfiguration> FromText(std::string_view text, std::string& error);
    static std::optional<InputConfiguration> FromFile(const std::filesystem::path& path, std::string& error);
};

} // namespace quelvar::platform

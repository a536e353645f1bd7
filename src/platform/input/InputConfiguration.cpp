/*
 * Reads the input configuration from JSON and answers lookups in it. FromFile loads the text and
 * passes it to FromText, which fills the lists in turn and yields either a complete configuration
 * or none with an error text. The lookups scan those lists in order, and the pointers they return
 * lead into the configuration, so they hold only while it lives and its lists stay unchanged.
 */
#include "platform/input/InputConfiguration.h"

#include "platform/files/Files.h"
#include "platform/json/JsonRecord.h"

#include <algorithm>

namespace quelvar::platform {

namespace {

using json::Json;

// Serves both the action and the map categories. A category is userAssignable unless its entry
// says otherwise.
std::vector<InputCategory> ReadCategories(const Json& list) {
    std::vector<InputCategory> categories;
    for (const auto& item : list)
        categories.push_back({json::ReadRequired<int>(item, "id"), item.at("name").get<std::string>(),
                              json::ReadOptional<bool>(item, "userAssignable", true)});
    return categories;
}

} // namespace

const InputAction* InputConfiguration::Action(int id) const {
    for (const auto& action : actions)
        if (action.id == id) return &action;
    return nullptr;
}

std::vector<int> InputConfiguration::ActionIds() const {
    std::vector<int> ids;
    for (const auto& action : actions)
        ids.push_back(action.id);
    return ids;
}

std::vector<const InputLayout*> InputConfiguration::LayoutsOf(ControllerType type) const {
    std::vector<const InputLayout*> found;
    for (const auto& layout : layouts)
        if (layout.controllerType == type) found.push_back(&layout);
    return found;
}

// Layouts of different controller types may share a name, so both are compared; of several matches
// the first in the list wins.
const InputLayout* InputConfiguration::FindLayout(ControllerType type, std::string_view name) const {
    for (const auto& layout : layouts)
        if (layout.controllerType == type && EqualIgnoringCase(layout.name, name)) return &layout;
    return nullptr;
}

// All three values must match; there is no fallback to another layout or category, only null.
const ControllerMap* InputConfiguration::DefaultMap(ControllerType type, int categoryId, int layoutId) const {
    for (const auto& map : defaultMaps)
        if (map.controllerType == type && map.categoryId == categoryId && map.layoutId == layoutId)
            return &map;
    return nullptr;
}

std::optional<InputConfiguration> InputConfiguration::FromText(std::string_view text, std::string& error) {
    try {
        const auto value = Json::parse(text);
        // Filled locally, so a failure halfway hands the caller no partial configuration.
        InputConfiguration configuration;
        for (const auto& item : value.at("players"))
            configuration.players.push_back(
                {json::ReadRequired<int>(item, "id"), item.at("name").get<std::string>()});
        for (const auto& item : value.at("actions")) {
            InputAction action;
            action.id = json::ReadRequired<int>(item, "id");
            action.name = item.at("name").get<std::string>();
            // Anything but exactly "Axis" makes a Button: a missing type does, and so does "axis".
            action.type =
                item.value("type", std::string("Button")) == "Axis" ? ElementType::Axis : ElementType::Button;
            action.categoryId = json::ReadOptional<int>(item, "categoryId", 0);
            action.userAssignable = json::ReadOptional<bool>(item, "userAssignable", true);
            // The three display names fall back to the action's name, which therefore has to be
            // read before them.
            action.descriptiveName = item.value("descriptiveName", action.name);
            action.positiveDescriptiveName = item.value("positiveDescriptiveName", action.name);
            action.negativeDescriptiveName = item.value("negativeDescriptiveName", action.name);
            configuration.actions.push_back(std::move(action));
        }
        configuration.actionCategories = ReadCategories(value.at("actionCategories"));
        configuration.mapCategories = ReadCategories(value.at("mapCategories"));
        for (const auto& item : value.at("layouts")) {
            InputLayout layout{json::ReadRequired<int>(item, "id"), item.at("name").get<std::string>()};
            // Layouts spell the type as a name, in this exact case, while the default maps below
            // store its number.
            const auto type = item.at("controllerType").get<std::string>();
            if (type == "Keyboard")
                layout.controllerType = ControllerType::Keyboard;
            else if (type == "Mouse")
                layout.controllerType = ControllerType::Mouse;
            else if (type == "Joystick")
                layout.controllerType = ControllerType::Joystick;
            else if (type == "Custom")
                layout.controllerType = ControllerType::Custom;
            else
                throw std::invalid_argument("unknown controller type " + type);
            configuration.layouts.push_back(std::move(layout));
        }
        for (const auto& item : value.at("defaultMaps")) {
            std::string mapError;
            // Turned back into text so that a default map passes the same checks as any other map
            // text. That FromText returns its failure instead of throwing, so it is thrown again
            // here: type 7 ends as "default map: unknown controller type 7".
            auto map = ControllerMap::FromText(item.dump(), mapError);
            if (!map) throw std::invalid_argument("default map: " + mapError);
            configuration.defaultMaps.push_back(std::move(*map));
        }
        configuration.autoAssignJoysticks = json::ReadOptional<bool>(value, "autoAssignJoysticks", true);
        return configuration;
    } catch (const std::exception& failure) {
        // One bad entry rejects the whole configuration, whichever list it stands in.
        error = failure.what();
        return std::nullopt;
    }
}

std::optional<InputConfiguration> InputConfiguration::FromFile(const std::filesystem::path& path,
                                                               std::string& error) {
    const auto text = files::ReadFile(path, error);
    // A file that cannot be read ends the call here, before any parsing.
    if (!text) return std::nullopt;
    return FromText(*text, error);
}

} // namespace quelvar::platform

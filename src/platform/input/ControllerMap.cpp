/*
 * Compares and edits the bindings of one controller map, and turns the map into JSON text and
 * back. Add and Replace use the element map id as the handle of a binding, while ConflictsWith
 * searches the list by what is bound, through SameElementAs. Neither Add nor Replace looks for
 * conflicts, so a caller that wants none asks ConflictsWith first. ToText writes enums as numbers;
 * FromText checks those numbers and turns an exception into an empty result with an error text.
 */
#include "platform/input/ControllerMap.h"

#include "platform/json/JsonRecord.h"

#include <algorithm>

namespace quelvar::platform {

namespace {

using json::Json;

// The stored numbers jump from 2 to 20, so each is matched by itself; a range check would let 3 to
// 19 through. The exception ends the FromText call.
ControllerType ReadControllerType(int value) {
    switch (value) {
    case 0:
        return ControllerType::Keyboard;
    case 1:
        return ControllerType::Mouse;
    case 2:
        return ControllerType::Joystick;
    case 20:
        return ControllerType::Custom;
    default:
        throw std::invalid_argument("unknown controller type " + std::to_string(value));
    }
}

// For enums whose values run from 0 without gaps: with a count of 2, 0 and 1 pass, while -1 and 2
// throw.
template <typename E> E ReadChoice(const Json& value, const char* key, int count) {
    const int number = json::ReadRequired<int>(value, key);
    if (number < 0 || number >= count) throw std::invalid_argument(std::string("bad ") + key);
    return static_cast<E>(number);
}

} // namespace

std::string_view ControllerTypeName(ControllerType type) {
    switch (type) {
    case ControllerType::Keyboard:
        return "Keyboard";
    case ControllerType::Mouse:
        return "Mouse";
    case ControllerType::Joystick:
        return "Joystick";
    case ControllerType::Custom:
        return "Custom";
    }
    return "Custom";
}

// The id, the action, its pole and invert are left out, so one key bound to two actions matches.
// The same key with other modifierKeys does not.
bool ActionElementMap::SameElementAs(const ActionElementMap& other) const {
    return controllerType == other.controllerType && elementType == other.elementType &&
           elementId == other.elementId && keyCode == other.keyCode && modifierKeys == other.modifierKeys &&
           axisRange == other.axisRange;
}

// The pointers lead into bindings, in its order. Adding to or removing from that list can leave
// them dangling.
std::vector<const ActionElementMap*> ControllerMap::BindingsOf(int actionId) const {
    std::vector<const ActionElementMap*> found;
    for (const auto& binding : bindings)
        if (binding.actionId == actionId) found.push_back(&binding);
    return found;
}

// A binding that is already in the map matches itself, since the element map id is not compared.
bool ControllerMap::ConflictsWith(const ActionElementMap& binding) const {
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const ActionElementMap& existing) { return existing.SameElementAs(binding); });
}

void ControllerMap::Add(ActionElementMap binding) {
    // One above the highest id in use: ids 1 and 5 give 6, and an empty map starts at 1.
    int next = 1;
    for (const auto& existing : bindings)
        next = std::max(next, existing.elementMapId + 1);
    binding.elementMapId = next;
    bindings.push_back(binding);
}

bool ControllerMap::Replace(int elementMapId, ActionElementMap binding) {
    for (auto& existing : bindings) {
        if (existing.elementMapId != elementMapId) continue;
        // The old id wins over the one passed in, so the binding can still be found by it.
        binding.elementMapId = elementMapId;
        existing = binding;
        return true;
    }
    return false;
}

std::string ControllerMap::ToText() const {
    Json list = Json::array();
    for (const auto& binding : bindings) {
        // A binding without a key gets an empty string, which FromText reads back as none.
        Json item = {{"elementMapId", binding.elementMapId},
                     {"controllerType", static_cast<int>(binding.controllerType)},
                     {"elementType", static_cast<int>(binding.elementType)},
                     {"elementId", binding.elementId},
                     {"axisRange", binding.axisRange},
                     {"key", binding.keyCode ? std::string(KeyName(*binding.keyCode)) : std::string()},
                     {"modifierKeys", binding.modifierKeys},
                     {"actionId", binding.actionId},
                     {"axisContribution", static_cast<int>(binding.axisContribution)},
                     {"invert", binding.invert}};
        list.push_back(std::move(item));
    }
    Json map = {{"id", id},
                {"categoryId", categoryId},
                {"layoutId", layoutId},
                {"controllerType", static_cast<int>(controllerType)},
                {"enabled", enabled},
                {"bindings", std::move(list)}};
    return json::DumpCompact(map);
}

std::optional<ControllerMap> ControllerMap::FromText(std::string_view text, std::string& error) {
    try {
        const auto value = Json::parse(text);
        ControllerMap map;
        map.id = json::ReadRequired<int>(value, "id");
        map.categoryId = json::ReadRequired<int>(value, "categoryId");
        map.layoutId = json::ReadRequired<int>(value, "layoutId");
        map.controllerType = ReadControllerType(json::ReadRequired<int>(value, "controllerType"));
        map.enabled = json::ReadOptional<bool>(value, "enabled", true);
        for (const auto& item : value.at("bindings")) {
            ActionElementMap binding;
            // The stored id is kept, so a later Add goes on from the highest one read.
            binding.elementMapId = json::ReadRequired<int>(item, "elementMapId");
            binding.controllerType = ReadControllerType(json::ReadRequired<int>(item, "controllerType"));
            binding.elementType = ReadChoice<ElementType>(item, "elementType", 2);
            binding.elementId = json::ReadOptional<int>(item, "elementId", 0);
            binding.axisRange = json::ReadOptional<int>(item, "axisRange", 0);
            const auto key = item.value("key", std::string());
            // An absent or empty key means none; an unknown name rejects the whole map instead of
            // losing one binding.
            if (!key.empty()) {
                binding.keyCode = ParseKey(key);
                if (!binding.keyCode) throw std::invalid_argument("unknown key " + key);
            }
            binding.modifierKeys = json::ReadOptional<int>(item, "modifierKeys", 0);
            binding.actionId = json::ReadRequired<int>(item, "actionId");
            binding.axisContribution = ReadChoice<Pole>(item, "axisContribution", 2);
            binding.invert = json::ReadOptional<bool>(item, "invert", false);
            map.bindings.push_back(binding);
        }
        return map;
    } catch (const std::exception& failure) {
        // The half-read map is discarded. On success error keeps whatever text it had.
        error = failure.what();
        return std::nullopt;
    }
}

} // namespace quelvar::platform

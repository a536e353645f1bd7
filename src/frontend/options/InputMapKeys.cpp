/*
 * Builds the keys under which the input map's entries are stored, and turns lists of action ids
 * into comma-separated text and back. Keys that belong to a player start from the shared player
 * base, while calibration and controller assignments hang directly off the prefix. Saved entries
 * are found again only as long as the parts, their names and their order stay the same.
 */
#include "frontend/options/InputMapKeys.h"

#include <charconv>

namespace quelvar {

std::string InputMapKeys::PlayerBase(std::string_view playerName) const {
    return _prefix + "|playerName=" + std::string(playerName);
}

// With prefix Input, player P1, map type KeyboardMap, category 3 and layout 0, a ControllerMap key
// begins
// Input|playerName=P1|dataType=ControllerMap|controllerMapType=KeyboardMap|categoryId=3|layoutId=0.
std::string InputMapKeys::MapKey(const ControllerMapKeyParts& parts, std::string_view dataType) const {
    auto key = PlayerBase(parts.playerName) + "|dataType=" + std::string(dataType) +
               "|controllerMapType=" + parts.mapTypeName + "|categoryId=" + std::to_string(parts.categoryId) +
               "|layoutId=" + std::to_string(parts.layoutId) +
               "|hardwareIdentifier=" + parts.hardwareIdentifier;
    if (!parts.hardwareGuid.empty()) key += "|hardwareGuid=" + parts.hardwareGuid;
    return key;
}

std::string InputMapKeys::ControllerMap(const ControllerMapKeyParts& parts) const {
    return MapKey(parts, "ControllerMap");
}

std::string InputMapKeys::KnownActionIds(const ControllerMapKeyParts& parts) const {
    return MapKey(parts, "ControllerMap_KnownActionIds");
}

std::string InputMapKeys::Calibration(std::string_view controllerTypeName,
                                      std::string_view hardwareIdentifier,
                                      std::string_view hardwareGuid) const {
    return _prefix + "|dataType=CalibrationMap|controllerType=" + std::string(controllerTypeName) +
           "|hardwareIdentifier=" + std::string(hardwareIdentifier) +
           "|hardwareGuid=" + std::string(hardwareGuid);
}

std::string InputMapKeys::InputBehavior(std::string_view playerName, int behaviorId) const {
    return PlayerBase(playerName) + "|dataType=InputBehavior|id=" + std::to_string(behaviorId);
}

std::string InputMapKeys::ControllerAssignments() const {
    return _prefix + "_ControllerAssignments";
}

std::string JoinActionIds(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

// The text 1,,x,7 splits into 1, an empty part, x and 7, and gives 1 and 7.
std::vector<int> ParseActionIds(std::string_view text) {
    std::vector<int> ids;
    while (true) {
        const auto comma = text.find(',');
        const auto part = text.substr(0, comma);
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // from_chars stops at the first character it cannot use, so the end test rejects 12a
        // instead of reading it as 12.
        if (!part.empty() && error == std::errc() && end == part.data() + part.size()) ids.push_back(id);
        // Tested after parsing, because the last part has no comma behind it.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

} // namespace quelvar

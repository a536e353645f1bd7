#pragma once

#include "platform/input/ControllerMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// What a controller-map key names.
struct ControllerMapKeyParts {
    std::string playerName;
    std::string mapTypeName;
    int categoryId = 0;
    int layoutId = 0;
    std::string hardwareIdentifier;
    // Joysticks only; empty for the others.
    std::string hardwareGuid;
};

// The keys under which the input map's texts live in the settings record.
class InputMapKeys {
public:
    explicit InputMapKeys(std::string prefix = "Input") : _prefix(std::move(prefix)) {}

    std::string PlayerBase(std::string_view playerName) const;
    // The GUID part only when hardwareGuid is given (joysticks).
    std::string ControllerMap(const ControllerMapKeyParts& parts) const;
    std::string KnownActionIds(const ControllerMapKeyParts& parts) const;
    std::string Calibration(std::string_view controllerTypeName, std::string_view hardwareIdentifier,
                            std::string_view hardwareGuid) const;
    std::string InputBehavior(std::string_view playerName, int behaviorId) const;
    std::string ControllerAssignments() const;

private:
    std::string MapKey(const ControllerMapKeyParts& parts, std::string_view dataType) const;

    std::string _prefix;
};

std::string JoinActionIds(const std::vector<int>& ids);
// The parts that are whole numbers; empty parts and others are dropped.
std::vector<int> ParseActionIds(std::string_view text);

} // namespace quelvar

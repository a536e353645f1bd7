#pragma once

#include "platform/json/JsonRecord.h"

#include <string>
#include <vector>

namespace quelvar {

struct JoystickInfo {
    std::string instanceGuid;
    std::string hardwareIdentifier;
    int id = 0;

    QUELVAR_JSON_RECORD(JoystickInfo, instanceGuid, hardwareIdentifier, id)
};

struct PlayerInfo {
    int id = 0;
    bool hasKeyboard = false;
    bool hasMouse = false;
    std::vector<JoystickInfo> joysticks;

    int joystickCount() const { return static_cast<int>(joysticks.size()); }
    // -1 when no joystick had the id.
    int IndexOfJoystick(int joystickId) const;
    bool ContainsJoystick(int joystickId) const { return IndexOfJoystick(joystickId) >= 0; }

    QUELVAR_JSON_RECORD(PlayerInfo, id, hasKeyboard, hasMouse, joysticks)
};

// Which controllers each player had when the assignments were saved.
struct ControllerAssignmentSaveInfo {
    std::vector<PlayerInfo> players;

    int playerCount() const { return static_cast<int>(players.size()); }
    // -1 when no player had the id.
    int IndexOfPlayer(int playerId) const;
    bool ContainsPlayer(int playerId) const { return IndexOfPlayer(playerId) >= 0; }

    QUELVAR_JSON_RECORD(ControllerAssignmentSaveInfo, players)
};

} // namespace quelvar

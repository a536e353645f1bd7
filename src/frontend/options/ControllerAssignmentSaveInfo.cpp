/*
 * Finds a saved joystick or player by id with a linear scan and gives the position of the first
 * match, or -1.
 */
#include "frontend/options/ControllerAssignmentSaveInfo.h"

namespace quelvar {

int PlayerInfo::IndexOfJoystick(int joystickId) const {
    for (size_t i = 0; i < joysticks.size(); ++i)
        if (joysticks[i].id == joystickId) return static_cast<int>(i);
    return -1;
}

int ControllerAssignmentSaveInfo::IndexOfPlayer(int playerId) const {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].id == playerId) return static_cast<int>(i);
    return -1;
}

} // namespace quelvar

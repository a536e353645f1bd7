/*
 * Moves the program-wide current decision to the record being set, unchoosing the previous one
 * when needed.
 */
#include "graph/events/PlayerDecision.h"

namespace quelvar {

void PlayerDecision::SetWasChosen(bool value) {
    PlayerDecision* current = CurrentlyUsedPlayerDecision();
    // The nested call makes the old record current for a moment, so the assignments below must
    // come after it.
    if (value && current && current != this) current->SetWasChosen(false);
    _wasChosen = value;
    CURRENTLY_USED_PLAYER_DECISION = this;
}

} // namespace quelvar

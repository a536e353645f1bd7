/*
 * PersonalizeStation uses the previous captain's stored number as an index into the character set
 * and invokes the first entry whose character equals the one found.
 */
#include "frontend/menu/RoomPersonalisation.h"

#include "graph/variables/GlobalVariables.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

namespace quelvar {

void RoomPersonalisation::PersonalizeStation() {
    if (!previousCaptain || previousCaptain->Value == -1 || !characterSet) return;
    const int index = previousCaptain->Value;
    // An index at or past the set's size names no character and is dropped.
    if (index < 0 || index >= characterSet->Count()) return;
    const auto* captain = characterSet->AllCharacters()[index];
    for (auto& entry : actions) {
        if (captain && captain->Equals(entry.character)) {
            entry.action.Invoke();
            return;
        }
    }
}

} // namespace quelvar

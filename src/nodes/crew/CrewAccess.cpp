/*
 * Gives crew nodes their shared way to the crew in play and a filter over member lists; the
 * manager is looked up anew at each call, so no pointer is kept between pulls.
 */
#include "nodes/crew/CrewAccess.h"

#include "survival/crew/Character.h"
#include "survival/crew/CharacterManager.h"

namespace quelvar {

CharacterList& CrewInPlay(std::string_view nodeId) {
    CharacterManager* manager = CharacterManager::Instance();
    if (!manager) throw MissingValueException(nodeId, "the scene's CharacterManager");
    return Require(manager->GetCharacterList(), nodeId, "the CharacterManager's crew list");
}

std::vector<Character*> KeepIf(const std::vector<Character*>& members,
                               const std::function<bool(const Character&)>& keep) {
    std::vector<Character*> kept;
    for (Character* member : members) {
        // The pointer is dereferenced untested, so callers must pass lists without null entries.
        if (keep(*member)) kept.push_back(member);
    }
    return kept;
}

} // namespace quelvar

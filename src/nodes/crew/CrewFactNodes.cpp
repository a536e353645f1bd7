/*
 * Answers questions about the crew as a whole, with no inputs: each pull checks the output index,
 * fetches the crew in play, which fails without a manager or list, and asks it one thing.
 */
#include "nodes/crew/CrewFactNodes.h"

#include "nodes/crew/CrewAccess.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

NodeValue GetCaptainNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_GETCAPTAIN_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // The pointer is passed on unchecked, so consumers must expect null when nobody is captain.
    return CrewInPlay(GetID()).GetCaptain();
}

NodeValue GetStartingCrewNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != CREW_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return static_cast<int32_t>(CrewInPlay(GetID()).StartingCrew());
}

NodeValue IsSomeoneOnExpedition::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return !CrewInPlay(GetID()).GetCharactersWithStatus(ON_EXPEDITION_STATUS).empty();
}

} // namespace quelvar

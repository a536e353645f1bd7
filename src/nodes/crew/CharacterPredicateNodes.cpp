/*
 * Answers yes/no questions about one character, each node pulling its inputs when its output is
 * asked for. Three of the nodes take the character through the base's ReadCharacter, which fails
 * when there is none; the in-game and rationing tests read the input themselves so that a missing
 * character can answer false. Inputs land in the node's own fields, so an unconnected one leaves
 * the loaded value in use. The two survival forecasts also consult the end-of-day manager's ration
 * plan.
 */
#include "nodes/crew/CharacterPredicateNodes.h"

#include "graph/runtime/EndOfDayManagerService.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"
#include "survival/rationing/Ration.h"
#include "survival/rationing/RationingManager.h"

#include <algorithm>
#include <vector>

namespace quelvar {

using platform::Log;

NodeValue HasStatusNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    GetInputValue(Input(STATUS_INPUT_INDEX), _status, canvas);
    // The character is checked before the status: with both missing, the failure names the
    // character.
    const Character& character = ReadCharacter(canvas);
    return character.RuntimeData().HasStatus(Require(_status, GetID(), "a status").Id());
}

void HasStatusNode::LoadFields(platform::AssetReader& reader) {
    CharacterFactNode::LoadFields(reader);
    reader.Reference("_status", _status);
}

NodeValue IsAliveNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return ReadCharacter(canvas).RuntimeData().IsAlive();
}

NodeValue IsInGameNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    // Read directly, not through ReadCharacter, which would throw on a missing character before
    // false could be answered.
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    const auto& inGame = CrewInPlay(GetID()).CharactersInGame();
    // Compares pointers, so another object with the same ID does not count. The crew was fetched
    // above in any case, so a missing crew manager fails even without a character.
    return _character && std::ranges::find(inGame, _character) != inGame.end();
}

NodeValue WillBeAliveNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    const Character& character = ReadCharacter(canvas);
    if (!character.RuntimeData().IsAlive()) return false;
    const auto* rationing =
        EndOfDayManagerService::Get("EndOfDayManager.RationingManager").GetRationingManager();
    // Stays empty when there is no rationing manager, and the forecast then runs as for a
    // character given nothing.
    std::vector<IItem*> rationedItems;
    if (rationing) {
        for (const Ration& ration : rationing->GetRationListForCharacter(character))
            rationedItems.push_back(ration.RationedItem);
    }
    return !character.RuntimeData().WillCharacterDie(rationedItems);
}

NodeValue IsItemRationedForCharacter::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    // This exception type takes the node ID first and the index second, the reverse of
    // NodeOutputNotFoundException above.
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(INPUT_ITEM_INDEX), _item, canvas);
    // Neither log line returns, so both gaps are reported in one pull and the manager lookup below
    // still runs.
    if (!_item) Log::Info("Item is null");
    if (!_character) Log::Info("Character is null");
    const auto& rationing =
        Require(EndOfDayManagerService::Get("EndOfDayManager.RationingManager").GetRationingManager(),
                GetID(), "the end of day manager's rationing manager");
    // The two pointer tests must stay in front: they short-circuit the call that dereferences
    // both.
    return _item && _character && rationing.IsItemRationedForCharacter(*_item, *_character);
}

void IsItemRationedForCharacter::LoadFields(platform::AssetReader& reader) {
    CharacterFactNode::LoadFields(reader);
    reader.Reference("_item", _item);
}

} // namespace quelvar

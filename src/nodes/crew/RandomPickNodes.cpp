/*
 * Draws a random character and holds it for later pulls. Execute calls ChooseCharacter each time,
 * while GetValue calls it only if the held pointer is null. One node narrows down the crew in
 * play, the other draws from a list as given.
 */
#include "nodes/crew/RandomPickNodes.h"

#include "graph/values/NodeList.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/random/Random.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

namespace {

// Uniform over the members; none for none.
Character* DrawFrom(const std::vector<Character*>& members) {
    if (members.empty()) return nullptr;
    // Indexing relies on Range leaving out its upper bound: three members must give 0, 1 or 2.
    return members[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(members.size())))];
}

} // namespace

void HeldPickNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    ChooseCharacter(canvas);
    ContinueFlow(FLOW_OUTPUT_INDEX, canvas);
}

NodeValue GetRandomCrewMemberNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    // A draw that found nobody also leaves null, so the next pull filters and draws again.
    if (!_chosenCharacter) ChooseCharacter(canvas);
    if (outputIndex == CHARACTER_OUTPUT_INDEX) return _chosenCharacter;
    if (outputIndex == SUCCESS_OUTPUT_INDEX) return _chosenCharacter != nullptr;
    throw NodeOutputNotFoundException(outputIndex, GetID());
}

void GetRandomCrewMemberNode::LoadFields(platform::AssetReader& reader) {
    _flags.Load(reader, "_excludeDeadCharacters");
}

// The filters run in the order dead, captain, selection, display, expedition.
void GetRandomCrewMemberNode::ChooseCharacter(NodeCanvas& canvas) {
    _flags.ReadInputs(*this, CAPTAIN_INPUT_INDEX, canvas);
    std::vector<Character*> candidates = CrewInPlay(GetID()).CharactersInGame();
    if (_flags.ExcludeDead)
        candidates =
            KeepIf(candidates, [](const Character& member) { return member.RuntimeData().IsAlive(); });
    if (!_flags.IncludeCaptain)
        candidates =
            KeepIf(candidates, [](const Character& member) { return !member.RuntimeData().IsCaptain(); });
    // Runs whatever the flags say, as PassesPermissions receives them and applies the remaining
    // filters itself.
    candidates =
        KeepIf(candidates, [this](const Character& member) { return PassesPermissions(_flags, member); });
    // Assigned even when no candidate is left, so a failed draw clears the earlier pick.
    _chosenCharacter = DrawFrom(candidates);
}

NodeValue GetRandomCharacterFromListNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    // Checked before drawing, so a wrong index cannot cause a pick.
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    if (!_chosenCharacter) ChooseCharacter(canvas);
    return _chosenCharacter;
}

void GetRandomCharacterFromListNode::ChooseCharacter(NodeCanvas& canvas) {
    const auto list = GetInputValue<std::shared_ptr<CharacterNodeList>>(Input(CHARACTER_INPUT_INDEX), canvas);
    // DrawFrom would return null for an empty list and wipe the held character.
    if (!list || list->Elements.empty()) return;
    _chosenCharacter = DrawFrom(list->Elements);
}

void GetRandomCrewMemberNode::CopyAuthoredFields(const Node& from) {
    _flags = static_cast<const GetRandomCrewMemberNode&>(from)._flags;
}

} // namespace quelvar

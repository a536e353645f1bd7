/*
 * Selects crew members by the node's filter flags and returns them as a list, a count or a last
 * index. SelectCrew does the work for both selection nodes, in a fixed order: refresh the flags,
 * take the live or the full crew, drop the captain, then apply the permissions. The plain count
 * node skips this and asks the crew list for its totals.
 */
#include "nodes/crew/CrewListNodes.h"

#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

namespace {

// A count and the index of its last member, -1 for none.
NodeValue CountOrIndex(int32_t count, bool index) {
    return index ? count - 1 : count;
}

} // namespace

void CrewSelectionNode::LoadFields(platform::AssetReader& reader) {
    // These nodes store the dead flag as "_liveOnly"; it is loaded into ExcludeDead.
    _flags.Load(reader, "_liveOnly");
}

std::vector<Character*> CrewSelectionNode::SelectCrew(NodeCanvas& canvas) {
    // Must come first, since ExcludeDead decides which list is taken below.
    _flags.ReadInputs(*this, CAPTAIN_INPUT_INDEX, canvas);
    const CharacterList& crew = CrewInPlay(GetID());
    // A vector of its own, so erasing the captain below does not touch the crew in play.
    std::vector<Character*> members = _flags.ExcludeDead ? crew.GetLiveCharacters() : crew.CharactersInGame();
    // Guards front(), which is undefined on an empty vector.
    if (members.empty()) return members;
    // Only the first place is looked at: the crew holds its captain first.
    if (!_flags.IncludeCaptain && members.front()->RuntimeData().IsCaptain()) members.erase(members.begin());
    // A captain who was not removed has to pass the permission tests like anyone else.
    return KeepIf(members, [this](const Character& member) { return PassesPermissions(_flags, member); });
}

NodeValue GetCrewNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != CREW_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return NewCrewList(SelectCrew(canvas));
}

NodeValue GetCrewCountAdditionalFiltersNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != CREW_OUTPUT_INDEX && outputIndex != INDEX_OUTPUT_INDEX)
        throw NodeOutputNotFoundException(outputIndex, GetID());
    // Both outputs run the whole selection: four members kept give count 4 and index 3.
    return CountOrIndex(static_cast<int32_t>(SelectCrew(canvas).size()), outputIndex == INDEX_OUTPUT_INDEX);
}

NodeValue GetCrewCountNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_OUT_INDEX && outputIndex != OUTPUT_COUNT_INDEX_INDEX)
        throw NodeOutputNotFoundException(outputIndex, GetID());
    GetInputValue(Input(INPUT_INDEX), _aliveCharactersOnly, canvas);
    const CharacterList& crew = CrewInPlay(GetID());
    const int32_t count = _aliveCharactersOnly ? crew.GetLiveCharactersCount() : crew.GetCharacterCount();
    return CountOrIndex(count, outputIndex == OUTPUT_COUNT_INDEX_INDEX);
}

void GetCrewCountNode::LoadFields(platform::AssetReader& reader) {
    _aliveCharactersOnly = reader.Optional<bool>("_aliveCharactersOnly", true);
}

void CrewSelectionNode::CopyAuthoredFields(const Node& from) {
    // The cast is unchecked, so the source must be a CrewSelectionNode. The flags are copied as
    // they stand, including values a connected input has already written over the authored ones.
    _flags = static_cast<const CrewSelectionNode&>(from)._flags;
}

void GetCrewCountNode::CopyAuthoredFields(const Node& from) {
    // The same precondition holds here: the source must be a GetCrewCountNode.
    _aliveCharactersOnly = static_cast<const GetCrewCountNode&>(from)._aliveCharactersOnly;
}

} // namespace quelvar

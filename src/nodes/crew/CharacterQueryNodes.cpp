/*
 * Hands authored objects and facts about a character to the graph. The first two nodes simply
 * return the reference loaded from the asset, while the others build on CharacterFactNode, which
 * loads a fallback character and replaces it from input 0 at a pull. Attribute and need nodes use
 * their authored object only as a key: its Id finds the character's own instance, whose value is
 * returned. LoadFields has to run first for the authored references to be set.
 */
#include "nodes/crew/CharacterQueryNodes.h"

#include "graph/values/NodeList.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"

#include <memory>

namespace quelvar {

NodeValue GetCharacterNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_OUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // This node has no input to fall back on, so an empty authored reference is an error and not a
    // null result.
    if (!_character) throw platform::EngineException("No character provided for Get Character Node!");
    return _character;
}

std::string GetCharacterNode::ToString() const {
    // Unlike GetValue, this tolerates a missing reference, so a node that is not filled in can
    // still be described.
    return _character ? _character->Guid() : std::string();
}

std::string GetCharacterStatusNode::ToString() const {
    return _status ? _status->Name() : std::string();
}

void GetCharacterNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_character", _character);
}

NodeValue GetCharacterStatusNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_OUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    if (!_status)
        throw platform::EngineException("No character status provided for Get Character Status Node!");
    return _status;
}

void GetCharacterStatusNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_status", _status);
}

// Derived nodes that override this call it first; without that call the authored character would
// stay null and an unconnected input 0 would fail.
void CharacterFactNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_character", _character);
}

// Pulls into the member itself, so a connected input replaces the authored character for later
// reads too, and an unconnected one leaves it as it was. The reference returned is never null,
// because Require fails first.
const Character& CharacterFactNode::ReadCharacter(NodeCanvas& canvas) {
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    return Require(_character, GetID(), "a character");
}

NodeValue GetCharacterSexNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_GET_CHARACTER_SEX_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return ReadCharacter(canvas).StaticData().Female();
}

NodeValue GetAttributeValueNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    const Character& character = ReadCharacter(canvas);
    const auto& attribute = Require(_attribute, GetID(), "an authored attribute");
    // Two separate failures are possible: no attribute authored on the node, caught above, and a
    // character that lacks that attribute, caught here.
    return Require(character.RuntimeData().GetAttributeById(attribute.Id()), GetID(),
                   "the attribute on its character")
        .Value();
}

void GetAttributeValueNode::LoadFields(platform::AssetReader& reader) {
    CharacterFactNode::LoadFields(reader);
    reader.Reference("_attribute", _attribute);
}

NodeValue GetNeedValueNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    const Character& character = ReadCharacter(canvas);
    // Only the Id of this authored need is used; its own value is not the answer.
    const auto& need = Require(_need, GetID(), "an authored need");
    return Require(character.RuntimeData().GetNeedById(need.Id()), GetID(), "the need on its character")
        .Value();
}

void GetNeedValueNode::LoadFields(platform::AssetReader& reader) {
    CharacterFactNode::LoadFields(reader);
    reader.Reference("_need", _need);
}

// The model rebuilds its own lists at every query, so the graph gets a copy it may keep.
NodeValue GetCharacterStatusChangesNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != STATUSES_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    // All three inputs are pulled before the character is checked, so a missing character fails
    // only after both flags have been read.
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(GAINED_INPUT_INDEX), _gained, canvas);
    GetInputValue(Input(LOST_INPUT_INDEX), _lost, canvas);
    const auto& data = Require(_character, GetID(), "a character").RuntimeData();
    // Lost statuses are returned for one combination only, gained off and lost on. Both on, both
    // off, or gained alone give the gained ones, so the two lists are never merged.
    const auto& statuses = !_gained && _lost ? data.GetStatusesLost() : data.GetStatusesGained();
    auto list = std::make_shared<ObjectList>();
    for (CharacterStatus* status : statuses)
        list->Elements.emplace_back(status);
    return list;
}

void GetCharacterStatusChangesNode::LoadFields(platform::AssetReader& reader) {
    CharacterFactNode::LoadFields(reader);
    // An asset without these fields gets gained on and lost off, the same as the member
    // initialisers, and so reports gained statuses.
    _gained = reader.Optional<bool>("_gained", true);
    _lost = reader.Optional<bool>("_lost", false);
}

} // namespace quelvar

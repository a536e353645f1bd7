/*
 * Adds crew members, items and statuses to the legacy switch, which still handles the other kinds.
 * ReadSwitchValue fetches the value to switch on, and FindCase looks for it in the list of cases
 * for the same kind. Both branch on the same _type, so a new kind must be added to both and to
 * LoadFields.
 */
#include "nodes/compare/SwitchNode.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"

namespace quelvar {

NodeValue SwitchNode::ReadSwitchValue(NodeCanvas& canvas) {
    const NodeInput& input = Input(VALUE_INPUT_INDEX);
    switch (_type) {
    case EValueType::CHARACTER:
        GetInputValue(input, _inputCharacterValue, canvas);
        return _inputCharacterValue;
    case EValueType::ITEM:
        GetInputValue(input, _inputItemValue, canvas);
        return _inputItemValue;
    case EValueType::STATUS:
        GetInputValue(input, _inputStatusValue, canvas);
        return _inputStatusValue;
    default:
        return SwitchNodeLegacy::ReadSwitchValue(canvas);
    }
}

std::optional<size_t> SwitchNode::FindCase(const NodeValue& value) const {
    switch (_type) {
    case EValueType::CHARACTER:
        // The value must hold the pointer type that ReadSwitchValue returned for this kind. The
        // search is by pointer, unlike the equality nodes, which compare IDs.
        return IndexOf(_characterValues, value.As<Character*>());
    case EValueType::ITEM:
        return IndexOf(_itemValues, value.As<IItem*>());
    case EValueType::STATUS:
        return IndexOf(_statusValues, value.As<CharacterStatus*>());
    default:
        return SwitchNodeLegacy::FindCase(value);
    }
}

void SwitchNode::LoadFields(platform::AssetReader& reader) {
    // The base loads its own fields first; the lists and inputs below are only what this class
    // adds.
    SwitchNodeLegacy::LoadFields(reader);
    reader.ReferenceList("_characterValues", _characterValues);
    reader.ReferenceList("_itemValues", _itemValues);
    reader.ReferenceList("_statusValues", _statusValues);
    reader.Reference("_inputCharacterValue", _inputCharacterValue);
    reader.Reference("_inputItemValue", _inputItemValue);
    reader.Reference("_inputStatusValue", _inputStatusValue);
}

} // namespace quelvar

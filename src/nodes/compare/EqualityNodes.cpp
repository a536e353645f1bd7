/*
 * Evaluates Equal and Not Equal with one shared rule. GetValue asks Equal for an answer, which
 * reads both inputs into the pair of fields for the node's kind and compares them, and then
 * applies the negation fixed by the constructor. Loading, copying and authoring fill the same
 * fields, so a new kind needs its pair in LoadFields, CopyAuthoredFields and the switch in Equal.
 */
#include "nodes/compare/EqualityNodes.h"

#include "graph/nodes/AuthoredText.h"
#include "graph/nodes/NumericMode.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"

#include <cmath>

namespace quelvar {

NodeValue EqualityNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    const auto equal = Equal(canvas);
    // A kind that isn't compared gives false for both nodes, so Not Equal is not simply the
    // reverse there. Otherwise equal values give true with _negate false, and false with it true.
    return equal.has_value() && *equal != _negate;
}

template <typename T> void EqualityNode::ReadPair(T& first, T& second, NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_FIRST_INDEX), first, canvas);
    GetInputValue(Input(INPUT_SECOND_INDEX), second, canvas);
}

// Called only after ReadPair, so both inputs have been evaluated, with whatever that sets off,
// before a missing one throws.
template <typename T> const T& EqualityNode::Require(const T* value) const {
    if (!value) throw MissingValueException(GetID(), "two values to compare");
    return *value;
}

std::optional<bool> EqualityNode::Equal(NodeCanvas& canvas) {
    switch (_type) {
    case EValueType::INT:
        ReadPair(_intValue1, _intValue2, canvas);
        return _intValue1 == _intValue2;
    case EValueType::FLOAT:
        ReadPair(_floatValue1, _floatValue2, canvas);
        // Not-a-number never equals itself under ==, so that case has its own test. There is no
        // tolerance: values that differ in the last bit are unequal.
        return _floatValue1 == _floatValue2 || (std::isnan(_floatValue1) && std::isnan(_floatValue2));
    case EValueType::STRING:
        ReadPair(_stringValue1, _stringValue2, canvas);
        // Two absent texts would compare as equal, so the first is checked beforehand. An empty
        // text is present and passes.
        if (!_stringValue1) throw MissingValueException(GetID(), "a first text to compare");
        return _stringValue1 == _stringValue2;
    case EValueType::BOOL:
        ReadPair(_boolValue1, _boolValue2, canvas);
        return _boolValue1 == _boolValue2;
    case EValueType::CHARACTER:
        ReadPair(_characterValue1, _characterValue2, canvas);
        // The IDs are compared and not the pointers, so two objects with the same ID are equal.
        return Require(_characterValue1).ID() == Require(_characterValue2).ID();
    case EValueType::ITEM:
        ReadPair(_itemValue1, _itemValue2, canvas);
        return Require(_itemValue1).ItemId() == Require(_itemValue2).ItemId();
    case EValueType::STATUS:
        ReadPair(_statusValue1, _statusValue2, canvas);
        return Require(_statusValue1).Id() == Require(_statusValue2).Id();
    }
    return std::nullopt;
}

void EqualityNode::LoadFields(platform::AssetReader& reader) {
    // Yields the kind and also fills in the port data, so both come from one read.
    _type = ReadNumericMode(reader, _ports);
    _boolValue1 = reader.Optional<bool>("_boolValue1");
    _boolValue2 = reader.Optional<bool>("_boolValue2");
    _intValue1 = reader.Optional<int32_t>("_intValue1");
    _intValue2 = reader.Optional<int32_t>("_intValue2");
    _stringValue1 = ReadOptionalText(reader, "_stringValue1");
    _stringValue2 = ReadOptionalText(reader, "_stringValue2");
    _floatValue1 = reader.Optional<float>("_floatValue1");
    _floatValue2 = reader.Optional<float>("_floatValue2");
    reader.Reference("_statusValue1", _statusValue1);
    reader.Reference("_statusValue2", _statusValue2);
    reader.Reference("_characterValue1", _characterValue1);
    reader.Reference("_characterValue2", _characterValue2);
    reader.Reference("_itemValue1", _itemValue1);
    reader.Reference("_itemValue2", _itemValue2);
}

void EqualityNode::SetProperties(EValueType kind, std::string typeConnection) {
    _type = kind;
    _ports.TypeConnection = std::move(typeConnection);
}

void NotEqualNode::UpdatePorts() {
    // Does nothing while the kind is unchanged, which keeps existing connections. After a change
    // the old inputs must go first, or the new pair would be added behind them and miss input
    // indexes 0 and 1.
    if (!HasTypeChanged()) return;
    RemoveConnections();
    // A node authored before the field existed keeps the "Int" of a new node.
    const std::string type = PortsToBuild().TypeConnection.empty() ? "Int" : PortsToBuild().TypeConnection;
    CreateInput("Value 1", type);
    CreateInput("Value 2", type);
    PortsToBuild().Created = true;
}

void EqualityNode::CopyAuthoredFields(const Node& from) {
    // The cast is unchecked, so the source must be an equality node. _negate isn't copied, as each
    // class sets its own.
    const auto& source = static_cast<const EqualityNode&>(from);
    _type = source._type;
    _ports.CopyFrom(source._ports);
    _boolValue1 = source._boolValue1;
    _boolValue2 = source._boolValue2;
    _intValue1 = source._intValue1;
    _intValue2 = source._intValue2;
    _stringValue1 = source._stringValue1;
    _stringValue2 = source._stringValue2;
    _floatValue1 = source._floatValue1;
    _floatValue2 = source._floatValue2;
    // Crew members, items and statuses are copied as pointers, so both nodes refer to the same
    // objects.
    _statusValue1 = source._statusValue1;
    _statusValue2 = source._statusValue2;
    _characterValue1 = source._characterValue1;
    _characterValue2 = source._characterValue2;
    _itemValue1 = source._itemValue1;
    _itemValue2 = source._itemValue2;
}

} // namespace quelvar

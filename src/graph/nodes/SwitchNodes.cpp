#include "graph/nodes/SwitchNodes.h"

#include "graph/events/AuthoredEnum.h"
#include "graph/values/StrictCast.h"
#include "graph/variables/Variable.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quelvar {

namespace {

template <typename T> std::optional<size_t> IndexOf(const std::vector<T>& cases, const T& value) {
    const auto found = std::find(cases.begin(), cases.end(), value);
    if (found == cases.end()) return std::nullopt;
    return static_cast<size_t>(found - cases.begin());
}

} // namespace

void SwitchNodeBase::Execute(NodeCanvas& canvas) {
    const auto match = FindCase(ReadSwitchValue(canvas));
    const auto index = static_cast<int32_t>(match ? *match : Outputs().size() - 2);
    if (!Output(index).IsConnected()) throw NotConnectedOutputException(GetID(), index);
    ContinueFlow(index, canvas);
}

NodeValue SwitchNodeBase::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != static_cast<int32_t>(Outputs().size()) - 1) {
        throw NotExistingOutputException(GetID(), outputIndex);
    }
    return ReadSwitchValue(canvas);
}

void SwitchNodeBase::LoadFields(platform::AssetReader& reader) {
    _type =
        ReadAuthoredEnum<EValueType, EValueType::INT, EValueType::STATUS>(reader, "_type", EValueType::INT);
    _inputIntValue = reader.Optional<int32_t>("_inputIntValue");
}

void SwitchNodeBase::ThrowUnsupportedMode() const {
    throw std::out_of_range(
        fmt::format("{0} has no value of type {1}", GetID(), static_cast<int32_t>(_type)));
}

NodeValue SwitchNodeLegacy::ReadSwitchValue(NodeCanvas& canvas) {
    switch (_type) {
    case EValueType::INT:
        GetInputValue(Input(VALUE_INPUT_INDEX), _inputIntValue, canvas);
        return _inputIntValue;
    case EValueType::STRING:
        GetInputValue(Input(VALUE_INPUT_INDEX), _inputStringValue, canvas);
        return _inputStringValue;
    default:
        ThrowUnsupportedMode();
    }
}

std::optional<size_t> SwitchNodeLegacy::FindCase(const NodeValue& value) const {
    if (_type == EValueType::INT) return IndexOf(_intValues, value.As<int32_t>());
    return IndexOf(_stringValues, value.As<std::string>());
}

void SwitchNodeLegacy::LoadFields(platform::AssetReader& reader) {
    SwitchNodeBase::LoadFields(reader);
    _intValues = reader.Optional<std::vector<int32_t>>("_intValues", _intValues);
    _stringValues = reader.Optional<std::vector<std::string>>("_stringValues", _stringValues);
    _inputStringValue = reader.Optional<std::string>("_inputStringValue");
}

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
    SwitchNodeLegacy::LoadFields(reader);
    reader.ReferenceList("_characterValues", _characterValues);
    reader.ReferenceList("_itemValues", _itemValues);
    reader.ReferenceList("_statusValues", _statusValues);
    reader.Reference("_inputCharacterValue", _inputCharacterValue);
    reader.Reference("_inputItemValue", _inputItemValue);
    reader.Reference("_inputStatusValue", _inputStatusValue);
}

NodeValue SwitchVarNode::ReadSwitchValue(NodeCanvas& canvas) {
    if (_type != EValueType::INT) ThrowUnsupportedMode();
    GetInputValue(Input(VALUE_INPUT_INDEX), _inputIntValue, canvas);
    return _inputIntValue;
}

std::optional<size_t> SwitchVarNode::FindCase(const NodeValue& value) const {
    const auto switchValue = value.As<int32_t>();
    for (size_t i = 0; i < _values.size(); ++i) {
        if (!_values[i])
            throw platform::EngineException(fmt::format("Case {0} of {1} has no variable", i, ID));
        if (StrictCast<int32_t>(_values[i]->GetValue()) == switchValue) return i;
    }
    return std::nullopt;
}

void SwitchVarNode::LoadFields(platform::AssetReader& reader) {
    SwitchNodeBase::LoadFields(reader);
    reader.ReferenceList("_values", _values);
}

void SwitchNodeLegacy::OnNodeValidate() {
    SwitchNodeBase::OnNodeValidate();
    LogMessage("This node is deprecated. Use new version of this node.", EMessageType::INFO);
}

} // namespace quelvar

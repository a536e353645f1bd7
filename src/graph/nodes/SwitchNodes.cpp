/*
 * Routes the flow by comparing one value with a list of cases. Execute has the derived node read
 * the value, then asks it for the matching case, whose position in the list is also the output to
 * continue on. The outputs must therefore stand in case order, followed by the default and the
 * value output.
 */
#include "graph/nodes/SwitchNodes.h"

#include "graph/events/AuthoredEnum.h"
#include "graph/values/StrictCast.h"
#include "graph/variables/Variable.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quelvar {

void SwitchNodeBase::Execute(NodeCanvas& canvas) {
    const auto match = FindCase(ReadSwitchValue(canvas));
    // With three cases there are five outputs: the cases on 0 to 2, the default on 5 - 2 = 3 and
    // the value on 4. The subtraction is unsigned, so the node needs at least two outputs.
    const auto index = static_cast<int32_t>(match ? *match : Outputs().size() - 2);
    if (!Output(index).IsConnected()) throw NotConnectedOutputException(GetID(), index);
    ContinueFlow(index, canvas);
}

NodeValue SwitchNodeBase::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != static_cast<int32_t>(Outputs().size()) - 1) {
        throw NotExistingOutputException(GetID(), outputIndex);
    }
    // The input is read again here, so a pull can serve a different value from the one the last
    // Execute matched.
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
        // A connected input overwrites the authored field, which then keeps the last value read.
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
    // Modes other than INT are compared as text. Execute calls ReadSwitchValue first, which throws
    // for modes other than INT and STRING.
    return IndexOf(_stringValues, value.As<std::string>());
}

void SwitchNodeLegacy::LoadFields(platform::AssetReader& reader) {
    SwitchNodeBase::LoadFields(reader);
    _intValues = reader.Optional<std::vector<int32_t>>("_intValues", _intValues);
    _stringValues = reader.Optional<std::vector<std::string>>("_stringValues", _stringValues);
    _inputStringValue = reader.Optional<std::string>("_inputStringValue");
}

NodeValue SwitchVarNode::ReadSwitchValue(NodeCanvas& canvas) {
    if (_type != EValueType::INT) ThrowUnsupportedMode();
    GetInputValue(Input(VALUE_INPUT_INDEX), _inputIntValue, canvas);
    return _inputIntValue;
}

std::optional<size_t> SwitchVarNode::FindCase(const NodeValue& value) const {
    const auto switchValue = value.As<int32_t>();
    for (size_t i = 0; i < _values.size(); ++i) {
        // An unset variable fails the run only when no earlier case matched. With the cases 2,
        // unset and 5, a value of 2 returns 0, while 5 throws at case 1.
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

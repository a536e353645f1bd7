/*
 * Pulls numeric operands, combines them as floats and hands out the result by mode. GetValue runs
 * the subclass's Calculate and passes its float through HandOut. The list nodes gather their
 * operands with ReadOperands, while ChangeSignNode reads its one input itself. For authoring,
 * BuildPorts makes the inputs from OperandInputNames, so the mode and the operands must be set
 * before the ports are built.
 */
#include "graph/nodes/ArithmeticNodes.h"

#include "graph/nodes/NumberConversions.h"
#include "graph/nodes/NumericMode.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <utility>

namespace quelvar {

NodeValue ArithmeticNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return HandOut(Calculate(canvas));
}

NodeValue ArithmeticNode::HandOut(float result) const {
    // In int mode a result of -2.7 becomes -2.
    if (_type == EValueType::INT) return TruncateToInt32(result);
    return result;
}

void ArithmeticNode::ThrowUnsupportedMode() const {
    ThrowUnsupportedNumericMode(GetID(), _type);
}

void ArithmeticNode::CopyAuthoredFields(const Node& from) {
    // The cast is unchecked, so the caller must pass a node of this same class; the CopyOperands
    // overrides rely on that too.
    const auto& source = static_cast<const ArithmeticNode&>(from);
    _type = source._type;
    _ports.CopyFrom(source._ports);
    CopyOperands(source);
    TakeSizeOf(from);
    // The ports are replaced last, because BuildPorts counts the operands and reads the mode
    // copied above.
    RemoveCreatedPorts();
    BuildPorts();
}

void ArithmeticNode::BuildPorts() {
    const std::string type(NumericPortType(GetID(), _type));
    for (auto& name : OperandInputNames()) {
        CreateInput(std::move(name), type);
    }
    // The result type is asked for separately because it can differ from the inputs': DivideNode
    // gives "Float" even in int mode.
    CreateOutput("Result", std::string(ResultPortType()));
}

void ArithmeticNode::UpdatePorts() {
    // With the mode unchanged, the existing ports and their links are left alone.
    if (!HasTypeChanged()) return;
    RemoveConnections();
    BuildPorts();
    _ports.Created = true;
}

std::string_view ArithmeticNode::ResultPortType() const {
    return NumericPortType(GetID(), _type);
}

void ArithmeticListNode::CopyOperands(const ArithmeticNode& from) {
    const auto& source = static_cast<const ArithmeticListNode&>(from);
    _intValues = source._intValues;
    _floatValues = source._floatValues;
}

std::vector<std::string> ArithmeticListNode::OperandInputNames() const {
    // Names count from 1 but input indices from 0, so "Value 1" is Input(0). A mode other than
    // float counts the int list.
    const size_t count = Mode() == EValueType::FLOAT ? _floatValues.size() : _intValues.size();
    std::vector<std::string> names;
    for (size_t i = 1; i <= count; ++i) {
        names.push_back(fmt::format("Value {0}", i));
    }
    return names;
}

void ChangeSignNode::CopyOperands(const ArithmeticNode& from) {
    const auto& source = static_cast<const ChangeSignNode&>(from);
    _intValue = source._intValue;
    _floatValue = source._floatValue;
}

void ArithmeticNode::LoadFields(platform::AssetReader& reader) {
    _type = ReadNumericMode(reader, _ports);
}

void ArithmeticListNode::LoadFields(platform::AssetReader& reader) {
    ArithmeticNode::LoadFields(reader);
    // The current list is passed as the fallback; on a new node that is two zeros.
    _intValues = reader.Optional<std::vector<int32_t>>("_intValues", _intValues);
    _floatValues = reader.Optional<std::vector<float>>("_floatValues", _floatValues);
}

std::vector<float> ArithmeticListNode::ReadOperands(NodeCanvas& canvas) {
    switch (Mode()) {
    case EValueType::INT:
        return ReadOperands(_intValues, canvas);
    case EValueType::FLOAT:
        return ReadOperands(_floatValues, canvas);
    default:
        // This never returns, so the function needs no return after the switch.
        ThrowUnsupportedMode();
    }
}

template <typename T>
std::vector<float> ArithmeticListNode::ReadOperands(const std::vector<T>& authored, NodeCanvas& canvas) {
    std::vector<float> operands;
    operands.reserve(authored.size());
    for (size_t i = 0; i < authored.size(); ++i) {
        // Input i is paired with authored entry i, so there must be at least as many inputs as
        // entries. Ints beyond 24 bits can lose their last digits here: 16777217 becomes 16777216.
        operands.push_back(
            static_cast<float>(GetInputValue(Input(static_cast<int32_t>(i)), authored[i], canvas)));
    }
    return operands;
}

float AddNode::Calculate(NodeCanvas& canvas) {
    float sum = 0;
    for (const float operand : ReadOperands(canvas)) {
        sum += operand;
    }
    return sum;
}

float SubtractNode::Calculate(NodeCanvas& canvas) {
    const auto operands = ReadOperands(canvas);
    // Without operands there is no first value to start from, so the result is 0. Otherwise 10, 3,
    // 2 gives 10 - 3 - 2 = 5.
    if (operands.empty()) return 0;
    float difference = operands.front();
    for (size_t i = 1; i < operands.size(); ++i) {
        difference -= operands[i];
    }
    return difference;
}

float MultiplyNode::Calculate(NodeCanvas& canvas) {
    const auto operands = ReadOperands(canvas);
    float product = 1;
    for (size_t i = 0; i < operands.size(); ++i) {
        // Only a zero in the last place is skipped: 4, 5, 0 gives 20, while 4, 0, 5 gives 0. With
        // no operands the product stays 1.
        const bool spareLeftAtZero = i + 1 == operands.size() && operands[i] == 0;
        if (!spareLeftAtZero) product *= operands[i];
    }
    return product;
}

NodeValue MultiplyNode::HandOut(float result) const {
    if (Mode() == EValueType::INT) return RoundToInt32(result);
    return result;
}

float DivideNode::Calculate(NodeCanvas& canvas) {
    const auto operands = ReadOperands(canvas);
    if (operands.empty()) return 0;
    float quotient = operands.front();
    for (size_t i = 1; i < operands.size(); ++i) {
        // The loop starts at 1, so a lone operand is the quotient itself and is not taken for the
        // spare. Operands 20, 4, 0 give 5, and 7, 2 give 3.5 in int mode too, since they are
        // already floats.
        const bool spareLeftAtZero = i + 1 == operands.size() && operands[i] == 0;
        if (!spareLeftAtZero) quotient /= operands[i];
    }
    return quotient;
}

float ChangeSignNode::Calculate(NodeCanvas& canvas) {
    const NodeInput& input = Input(VALUE_INPUT_INDEX);
    switch (Mode()) {
    case EValueType::FLOAT:
        // std::as_const keeps the call from writing a pulled value into the authored field.
        return -GetInputValue(input, std::as_const(_floatValue), canvas);
    case EValueType::INT: {
        // Negating as unsigned avoids the signed overflow that the lowest int would cause. A value
        // of 5 becomes 4294967291, which casts back to -5.
        const auto value = static_cast<uint32_t>(GetInputValue(input, std::as_const(_intValue), canvas));
        return static_cast<float>(static_cast<int32_t>(0u - value));
    }
    default:
        ThrowUnsupportedMode();
    }
}

void ChangeSignNode::LoadFields(platform::AssetReader& reader) {
    ArithmeticNode::LoadFields(reader);
    _intValue = reader.Optional<int32_t>("_intValue");
    _floatValue = reader.Optional<float>("_floatValue");
}

} // namespace quelvar

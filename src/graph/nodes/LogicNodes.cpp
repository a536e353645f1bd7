/*
 * Answers yes-or-no questions for a graph: and/or over a row of operands, negation, and a test for
 * no value. A pull checks the output index, then reads its inputs anew, so no answer is cached.
 * The and/or nodes share Calculate and differ only in the deciding value passed to their
 * constructors.
 */
#include "graph/nodes/LogicNodes.h"

#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quelvar {

namespace {

constexpr int32_t RESULT_OUTPUT_INDEX = 0;
constexpr int32_t VALUE_INPUT_INDEX = 0;
constexpr int32_t OBJECT_INPUT_INDEX = 0;

} // namespace

NodeValue BoolListNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return Calculate(canvas);
}

bool BoolListNode::Calculate(NodeCanvas& canvas) {
    // The empty test keeps the unsigned size from wrapping around when 1 is taken from 0.
    const size_t operandCount = Inputs().empty() ? 0 : Inputs().size() - 1;
    for (size_t i = 0; i < operandCount; ++i) {
        if (i >= _values.size()) {
            throw std::out_of_range(
                fmt::format("{0} has no authored value for its input {1}: _values holds {2}", GetID(), i,
                            _values.size()));
        }
        const bool authored = _values[i];
        // An and over true, false, true returns false at input 1 and never pulls input 2, so nodes
        // behind later operands may not run.
        if (GetInputValue(*Inputs()[i], authored, canvas) == _decidingValue) return _decidingValue;
    }
    // No operand decided; with no operands at all, an and gives true and an or gives false.
    return !_decidingValue;
}

void BoolListNode::LoadFields(platform::AssetReader& reader) {
    _values = reader.Optional<std::vector<bool>>("_values", _values);
    // The authoring tool names its inputs from these letters; the game reads inputs by index.
    reader.Field("_alphabet");
}

NodeValue NegateNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(VALUE_INPUT_INDEX), _value, canvas);
    return !_value;
}

void NegateNode::LoadFields(platform::AssetReader& reader) {
    _value = reader.Optional<bool>("_value");
}

NodeValue IsNullNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return GetInputValue<NodeValue>(Input(OBJECT_INPUT_INDEX), canvas).IsNull();
}

} // namespace quelvar

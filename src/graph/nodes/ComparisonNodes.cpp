/*
 * Answers a comparison by reading both operands in the node's mode and passing their three-way
 * order to the _holds function the subclass supplied.
 */
#include "graph/nodes/ComparisonNodes.h"

#include "graph/nodes/NumericMode.h"

#include "graph/events/AuthoredEnum.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

constexpr int32_t RESULT_OUTPUT_INDEX = 0;

} // namespace

NodeValue ComparisonNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return Calculate(canvas);
}

bool ComparisonNode::Calculate(NodeCanvas& canvas) {
    switch (_type) {
    case EValueType::FLOAT:
        GetInputValue(Input(FIRST_INPUT_INDEX), _firstValueFloat, canvas);
        GetInputValue(Input(SECOND_INPUT_INDEX), _secondValueFloat, canvas);
        return _holds(_firstValueFloat <=> _secondValueFloat);
    case EValueType::INT:
        GetInputValue(Input(FIRST_INPUT_INDEX), _firstValueInt, canvas);
        GetInputValue(Input(SECOND_INPUT_INDEX), _secondValueInt, canvas);
        // The int order converts to the partial_ordering that _holds takes: 3 against 3 becomes
        // equivalent, so >= and <= hold while > and < do not.
        return _holds(_firstValueInt <=> _secondValueInt);
    default:
        return false;
    }
}

void ComparisonNode::LoadFields(platform::AssetReader& reader) {
    _type = ReadNumericMode(reader, _ports);
    // Both pairs are loaded whatever the mode; Calculate then touches only the pair that _type
    // selects.
    _firstValueInt = reader.Optional<int32_t>("_firstValueInt");
    _secondValueInt = reader.Optional<int32_t>("_secondValueInt");
    _firstValueFloat = reader.Optional<float>("_firstValueFloat");
    _secondValueFloat = reader.Optional<float>("_secondValueFloat");
}

} // namespace quelvar

/*
 * Reads the result input first and only then looks at the canvas, so a failing read leaves the
 * event's result unset by this node.
 */
#include "graph/nodes/ConditionResultNode.h"

#include "graph/events/SingleGraphEvents.h"
#include "platform/assets/AssetReader.h"

#include <typeinfo>

namespace quelvar {

void SetConditionResultNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(RESULT_INPUT_INDEX), _conditionResult, canvas);
    // The pointer form yields null on a mismatch, which lets the exception name both types.
    auto* condition = dynamic_cast<ConditionEvent*>(&canvas);
    if (!condition) {
        throw InvalidCastException(ReadableTypeName(typeid(canvas)),
                                   ReadableTypeName(typeid(ConditionEvent)));
    }
    condition->SetResult(_conditionResult);
}

void SetConditionResultNode::LoadFields(platform::AssetReader& reader) {
    _conditionResult = reader.Optional<bool>("_conditionResult");
}

} // namespace quelvar

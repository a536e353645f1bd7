/*
 * Serves two values that depend on no input: the day counter, asked of the end-of-day service on
 * every pull, and the authored function reference. Both check the output index before they look at
 * anything else.
 */
#include "graph/nodes/ReferenceNodes.h"

#include "graph/functions/NodeFunction.h"
#include "graph/runtime/EndOfDayManagerService.h"

namespace quelvar {

NodeValue GetCurrentDayNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_DAY_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return EndOfDayManagerService::Get("EndOfDayManager.AcutalDay").AcutalDay();
}

NodeValue GetFunctionNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    if (!_function) throw platform::EngineException(std::string(NO_FUNCTION_MESSAGE));
    return NodeValue(_function);
}

void GetFunctionNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_function", _function);
}

void GetFunctionNode::CopyAuthoredFields(const Node& from) {
    // The cast is unchecked, so from must be a GetFunctionNode. The copy points to the same
    // function instead of cloning it.
    _function = static_cast<const GetFunctionNode&>(from)._function;
}

std::string GetFunctionNode::ToString() const {
    if (!_function) throw MissingValueException(GetID(), "a function");
    return _function->Name();
}

} // namespace quelvar

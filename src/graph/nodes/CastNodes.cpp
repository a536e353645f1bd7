/*
 * Serves output 0 by reading input 0 anew on each call; a cast passes the value on untouched,
 * while ToStringNode makes text of it.
 */
#include "graph/nodes/CastNodes.h"

#include "graph/values/TextForm.h"

namespace quelvar {

NodeValue CastNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return GetInputValue<NodeValue>(Input(OBJECT_INPUT_INDEX), canvas);
}

NodeValue ToStringNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    const auto value = GetInputValue<NodeValue>(Input(OBJECT_INPUT_INDEX), canvas);
    // Tested first, so TextForm is never called with a none.
    if (value.IsNull()) throw MissingValueException(GetID(), "a value to turn into text");
    return TextForm(value);
}

} // namespace quelvar

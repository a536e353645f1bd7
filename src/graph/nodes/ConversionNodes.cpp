/*
 * Converts the number that ConversionNode::GetValue has read from input 0.
 */
#include "graph/nodes/ConversionNodes.h"

#include "graph/nodes/NumberConversions.h"

namespace quelvar {

NodeValue FloatToIntNode::Convert(float value) const {
    return RoundToInt32(value);
}

NodeValue IntToFloatNode::Convert(int32_t value) const {
    // 16777217 becomes 16777216, the even neighbour.
    return static_cast<float>(value);
}

} // namespace quelvar

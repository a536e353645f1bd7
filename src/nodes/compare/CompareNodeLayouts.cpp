/*
 * Describes how the two equality nodes look in the authoring tool. The output stands first, but
 * inputs and outputs are numbered separately, so "Value 1" is input 0.
 */
#include "graph/authoring/NodeLayout.h"
#include "nodes/compare/EqualityNodes.h"

namespace quelvar {

using namespace ports;

const NodeLayout* EqualNode::Layout() const {
    static const NodeLayout layout{
        "Equal", 150, 130, {Out("Output", "Bool"), In("Value 1", "Int"), In("Value 2", "Int")}};
    return &layout;
}

const NodeLayout* NotEqualNode::Layout() const {
    static const NodeLayout layout{
        "Not Equal", 150, 130, {Out("Output", "Bool"), In("Value 1", "Int"), In("Value 2", "Int")}};
    return &layout;
}

} // namespace quelvar

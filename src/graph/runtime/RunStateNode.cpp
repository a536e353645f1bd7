/*
 * Constructors and destructors keep a registry of the nodes that exist, and ResetAll walks it.
 */
#include "graph/runtime/RunStateNode.h"

#include <algorithm>

namespace quelvar {

RunStateNode::RunStateNode() {
    Living().push_back(this);
}

RunStateNode::~RunStateNode() {
    std::erase(Living(), this);
}

void RunStateNode::ResetAll() {
    // ResetRunState must not create or destroy nodes, as that would invalidate this loop.
    for (RunStateNode* node : Living())
        node->ResetRunState();
}

std::vector<RunStateNode*>& RunStateNode::Living() {
    static std::vector<RunStateNode*> living;
    return living;
}

} // namespace quelvar

/*
 * Flattens the links of a canvas's nodes into one array and gives each node a pointer to its own
 * stretch, with its port counts. If the first node has two inputs and one output, it takes entries
 * 0 to 2 and the next node starts at 3.
 */
#include "graph/model/RunTable.h"

#include "graph/model/Node.h"

namespace quelvar {

void RunTable::Build(const std::vector<std::unique_ptr<Node>>& nodes, NodeCanvas& owner) {
    size_t ports = 0;
    for (const auto& node : nodes) {
        ports += node->_inputs.size() + node->_outputs.size();
    }
    _links.clear();
    // Reserved whole, so that the nodes' pointers into it stay valid.
    _links.reserve(ports);
    for (const auto& node : nodes) {
        const size_t first = _links.size();
        for (const NodeInput* input : node->_inputs) {
            const NodeOutput* source = input->_connection;
            // An input with no single source, which includes every multi-input, gets port 0 but
            // keeps its own connected flag.
            _links.push_back(
                {input->_across.Runtime, source ? source->PortIndex() : 0, input->IsConnected()});
        }
        for (const NodeOutput* output : node->_outputs) {
            _links.push_back({output->_firstAcross.Runtime, 0, output->IsConnected()});
        }
        node->_runLinks = _links.data() + first;
        node->_runInputCount = static_cast<uint32_t>(node->_inputs.size());
        node->_runOutputCount = static_cast<uint32_t>(node->_outputs.size());
        // A later NoteLinksChanged moves the counter past this stamp, which makes the copy out of
        // date.
        node->_runRevision = _revision;
        node->_runOwner = &owner;
    }
}

} // namespace quelvar

/*
 * Undoes links between outputs and inputs. A link is recorded at both ends, so a removal edits the
 * output's list and the input's source, refreshes the cached node across and the connected flag,
 * and marks the run tables out of date.
 */
#include "graph/model/NodeKnob.h"

#include "graph/authoring/NodeEditorCallbacks.h"
#include "graph/model/Node.h"

#include <algorithm>

namespace quelvar {

void NodeOutput::Forget(const NodeInput& input) {
    std::erase(_connections, &input);
    _firstAcross = AcrossTo(_connections.empty() ? nullptr : _connections.front());
    if (_connections.empty()) _isConnected = false;
    RunTable::NoteLinksChanged();
}

void NodeInput::RemoveConnection() {
    if (!_connection) return;
    NodeEditorCallbacks::IssueOnRemoveConnection(*this);
    NodeOutput& output = *_connection;
    output.Forget(*this);
    output.Body().OnDeleteOutputConnection(output, *this);
    Body().OnDeleteInputConnection(*this);
    // Cleared only now, so the editor callbacks and both nodes' hooks can still read the source
    // from this input.
    _connection = nullptr;
    _across = {};
    _isConnected = false;
    RunTable::NoteLinksChanged();
}

void NodeMultiInput::RemoveConnection() {
    if (_connections.empty()) return;
    for (NodeOutput* output : _connections) {
        NodeEditorCallbacks::IssueOnRemoveConnection(*this);
        // Forget edits the output's list, not the one walked here, which is emptied after the
        // loop.
        output->Forget(*this);
    }
    _connections.clear();
    _firstAcross = {};
    _isConnected = false;
    RunTable::NoteLinksChanged();
}

void NodeOutput::RemoveConnections() {
    // Each removal edits the list being walked.
    const auto fed = _connections;
    for (NodeInput* input : fed) {
        if (auto* multi = dynamic_cast<NodeMultiInput*>(input)) {
            // Only this output is dropped: a multi-input that has another source stays connected
            // to it.
            std::erase(multi->_connections, this);
            multi->_firstAcross =
                AcrossTo(multi->_connections.empty() ? nullptr : multi->_connections.front());
            if (multi->_connections.empty()) multi->_isConnected = false;
            Forget(*input);
        } else {
            input->RemoveConnection();
        }
    }
}

} // namespace quelvar

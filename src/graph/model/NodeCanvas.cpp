/*
 * Owns a graph's nodes and takes them through loading, authoring and running. Load fills the list
 * through CanvasLoader and copies the links into the run table; ExecuteNode then starts from an
 * event node found by its identifier. While the failed-load flag is set, ExecuteNode throws before
 * it looks for a node.
 */
#include "graph/model/NodeCanvas.h"

#include "graph/authoring/NodeEditorCallbacks.h"
#include "graph/events/EventNode.h"
#include "graph/model/CanvasLoader.h"
#include "graph/model/NodeRegistry.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace quelvar {

Node* NodeCanvas::GetNodeOfIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _nodes.size()) {
        platform::Log::Warning("There is no node of id: {0} on canvas: {1}", index, Name());
        return nullptr;
    }
    return _nodes[static_cast<size_t>(index)].get();
}

Node* NodeCanvas::AddNode(std::unique_ptr<Node> node) {
    // A refused node is destroyed on return, since the canvas has not taken it over.
    if (!node->InitBase(*this)) return nullptr;
    Node& added = *_nodes.emplace_back(std::move(node));
    // By the time the editor callbacks run, the node is in the list and the run tables count as
    // out of date.
    RunTable::NoteLinksChanged();
    NodeEditorCallbacks::IssueOnAddNode(added);
    return &added;
}

void NodeCanvas::ExecuteNode(std::string_view id) {
    if (_loadFailed) {
        throw platform::EngineException(
            fmt::format("Canvas {0} is not used: its file {1} failed to load", Name(), SourceFile()));
    }
    auto* entry = FindNodeOfId<EventNode>(id);
    if (!entry) throw NodeNotFoundException(id, Name());
    entry->ExecuteWithErrorHandling(*this);
}

void NodeCanvas::Load(platform::AssetReader& reader) {
    auto loaded = CanvasLoader(reader, NodeRegistry::Instance()).LoadNodes();
    _loadFailed = loaded.Failed;
    (_loadFailed ? _rejectedNodes : _nodes) = std::move(loaded.Nodes);
    // Has to follow the move above, because the table is built from whatever _nodes holds now.
    BuildRunTable();
    if (const auto* states = reader.Field("editorStates"); states && states->is_array())
        _editorStates.assign(states->begin(), states->end());
}

void NodeCanvas::BuildRunTable() {
    _runTable.Build(_nodes, *this);
}

void NodeCanvas::OnEnable() {
    for (const auto& node : _nodes) {
        node->NodeEnable();
    }
}

} // namespace quelvar

#pragma once

#include "core/base/TZAsset.h"
#include "graph/model/Node.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quelvar {

// One graph: its nodes in creation order, which is the order of every lookup
// and the numbering of nodes in failure messages. A canvas whose node records
// cannot be built or wired keeps no nodes and refuses to run.
class NodeCanvas : public TZAsset {
public:
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return _nodes; }
    bool LoadFailed() const { return _loadFailed; }

    // The first node with the identifier, as T; none when there is no such
    // node, or when the first one is not a T (later ones are not looked at).
    template <typename T> T* FindNodeOfId(std::string_view id) const {
        for (const auto& node : _nodes) {
            if (node->GetID() == id) return dynamic_cast<T*>(node.get());
        }
        return nullptr;
    }

    // The node at that position; outside the list, a warning and none.
    Node* GetNodeOfIndex(int32_t index) const;

    // Authoring: appends a new node when its InitBase lets it join, and
    // tells the editor callbacks. Answers the node, or none when refused.
    Node* AddNode(std::unique_ptr<Node> node);

    // Runs the graph from the first event node with the identifier; a failure
    // reaches the caller as one QuelvarNodeExecutionException.
    void ExecuteNode(std::string_view id);

    void Load(platform::AssetReader& reader) override;
    // Copies the nodes' links into the run table again; a node asks for it
    // when it runs after an edit.
    void BuildRunTable();
    void OnEnable() override;

    // The editor's saved views of the canvas, kept as authored.
    const std::vector<nlohmann::ordered_json>& EditorStates() const { return _editorStates; }

private:
    std::vector<std::unique_ptr<Node>> _nodes;
    RunTable _runTable;
    std::vector<nlohmann::ordered_json> _editorStates;
    // The nodes of a failed load: never run, only kept alive because the
    // database may still bind references into their fields.
    std::vector<std::unique_ptr<Node>> _rejectedNodes;
    bool _loadFailed = false;
};

} // namespace quelvar

#pragma once

#include "graph/model/Node.h"
#include "platform/assets/AssetReader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class NodeRegistry;

// Builds a canvas's nodes from its record: "nodes", each with its "class",
// "id", "name", "rect", "index", "fields", and its "inputs" and "outputs" in
// port order ("name", "type", "connected", "multi" for inputs, and the
// connections as [node index, port index]: "connection" on a single input,
// "connections" on a multi-input or an output). Orders and identifiers are
// kept exactly as written. Every problem is reported with the node's index
// and the field.
class CanvasLoader {
public:
    struct Result {
        std::vector<std::unique_ptr<Node>> Nodes;
        bool Failed = false;
    };

    CanvasLoader(platform::AssetReader& reader, const NodeRegistry& registry);

    Result LoadNodes();

private:
    using Readers = std::vector<std::unique_ptr<platform::AssetReader>>;

    struct PendingNode {
        std::unique_ptr<platform::AssetReader> Reader;
        std::unique_ptr<Node> Built;
        Readers Inputs;
        Readers Outputs;
    };

    void Error(platform::AssetReader& reader, std::string_view field, std::string_view message);
    template <typename T>
    std::optional<T> Read(platform::AssetReader& reader, std::string_view field, bool required);
    NodeRect ReadRect(platform::AssetReader& reader);
    // A list under the key; none (reported) when it is not one.
    std::optional<platform::json::FlatValue> List(platform::AssetReader& reader, std::string_view field,
                                                  bool required);
    // One reader per object of the list; none (reported) when malformed.
    std::optional<Readers> ObjectList(platform::AssetReader& reader, std::string_view field, bool required);

    // One end of a link as written: the port that lists it, where, and the
    // port it names.
    struct Listed {
        NodeKnob* From;
        NodeKnob* To;
        platform::AssetReader* Reader;
        std::string Field;
        size_t ToNode;
        size_t ToPort;
    };

    std::unique_ptr<Node> BuildNode(PendingNode& pending);
    void BuildPorts(PendingNode& pending, Node& node);
    void ConnectPorts(const std::vector<PendingNode>& pending);
    // Each link must be listed at both ends and join two flow ports or two
    // value ports; value types that can never be read as each other are a warning.
    void CheckLinks(const std::vector<Listed>& fromOutputs, const std::vector<Listed>& fromInputs);

    // Node index and port index written as [node, port]; none (reported) when
    // the node or port does not exist. Outputs name an input of the node they
    // feed, inputs an output of the node they read.
    template <typename Knob>
    Knob* Target(const std::vector<PendingNode>& pending, platform::AssetReader& reader,
                 std::string_view field, platform::json::FlatValue entry);

    platform::AssetReader& _reader;
    const NodeRegistry& _registry;
    bool _failed = false;
};

} // namespace quelvar

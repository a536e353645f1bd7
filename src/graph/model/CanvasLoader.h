#pragma once

#include "graph/model/Node.h"
#include "platform/assets/AssetReader.h"

#include <cstdint>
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

    // The port records' readers are opened again to connect and to report: kept for every
    // node, they were most of a large canvas's small blocks.
    struct PendingNode {
        std::unique_ptr<platform::AssetReader> Reader;
        std::unique_ptr<Node> Built;
        // Port records read, none when the list was not a list of objects.
        uint32_t InputRecords = 0;
        uint32_t OutputRecords = 0;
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

    // Where a port lists a link: the entry of its "connections", or SINGLE for its
    // "connection". The field's text is made only for a report.
    static constexpr uint32_t SINGLE = ~uint32_t{0};
    static std::string ConnectionField(uint32_t place);

    // One end of a link as written: the port that lists it (its node, which list, its
    // place there), where, and the port it names.
    struct Listed {
        NodeKnob* From;
        NodeKnob* To;
        uint32_t Node;
        bool FromOutput;
        uint32_t Port;
        uint32_t Place;
        uint32_t ToNode;
        uint32_t ToPort;
    };

    std::unique_ptr<Node> BuildNode(PendingNode& pending);
    void BuildPorts(PendingNode& pending, Node& node);
    void ConnectPorts(const std::vector<PendingNode>& pending);
    // Each link must be listed at both ends and join two flow ports or two
    // value ports; value types that can never be read as each other are a warning.
    void CheckLinks(const std::vector<PendingNode>& pending, const std::vector<Listed>& fromOutputs,
                    const std::vector<Listed>& fromInputs);
    // The port records of a node whose list was read well formed.
    static Readers PortReaders(const PendingNode& node, bool outputs);
    // Reports on the field of the port that listed a link.
    void ReportAt(const std::vector<PendingNode>& pending, const Listed& listed, bool error,
                  std::string_view message);

    // Node index and port index written as [node, port]; none (reported) when
    // the node or port does not exist. Outputs name an input of the node they
    // feed, inputs an output of the node they read.
    template <typename Knob>
    Knob* Target(const std::vector<PendingNode>& pending, platform::AssetReader& reader, uint32_t place,
                 platform::json::FlatValue entry);

    platform::AssetReader& _reader;
    const NodeRegistry& _registry;
    bool _failed = false;
};

} // namespace quelvar

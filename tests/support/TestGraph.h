/*
 * Builds a canvas in memory and turns it into JSON. Add returns a node's index, and Link joins
 * ports by node index and port position, storing the link at both ends so that Canvas can write
 * each port from its own data. Nodes are only ever appended, so an index stays valid as long as
 * the graph does. Nothing reaches the disk until Write is given the assets.
 */
#pragma once

#include "platform/json/JsonRecord.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A canvas written in code, in the stored form the canvas loader reads: add
// nodes with their ports, link an output to an input, write it as an asset file.
class TestGraph {
public:
    using Json = nlohmann::ordered_json;

    // Multi changes how an input's links are stored; for an output it is not written.
    struct Port {
        std::string Name;
        std::string Type;
        bool Multi = false;
    };

    // The node's index on the canvas.
    int Add(std::string className, std::string id, std::vector<Port> inputs = {},
            std::vector<Port> outputs = {}, Json fields = Json::object(), std::string name = {}) {
        _nodes.push_back({std::move(className), std::move(id), std::move(name), std::move(fields), {}, {}});
        // The given order is kept, as Link addresses ports by their position.
        for (auto& port : inputs)
            _nodes.back().Inputs.push_back({std::move(port), {}});
        for (auto& port : outputs)
            _nodes.back().Outputs.push_back({std::move(port), {}});
        return static_cast<int>(_nodes.size()) - 1;
    }

    // Link(0, 1, 2, 0) stores {2, 0} at output 1 of node 0 and {0, 1} at input 0 of node 2. An
    // index out of range throws through at(); the types of the two ports are not compared.
    void Link(int from, int output, int to, int input) {
        _nodes.at(static_cast<size_t>(from))
            .Outputs.at(static_cast<size_t>(output))
            .Links.push_back({to, input});
        _nodes.at(static_cast<size_t>(to))
            .Inputs.at(static_cast<size_t>(input))
            .Links.push_back({from, output});
    }

    Json Canvas(const std::string& type, const std::string& guid, Json extra = Json::object()) const {
        Json canvas = {{"type", type}, {"guid", guid}, {"name", guid}};
        // An extra key can replace the type, guid or name set above, but not the nodes, which are
        // set last.
        for (auto& [key, value] : extra.items())
            canvas[key] = value;
        Json nodes = Json::array();
        for (const auto& node : _nodes) {
            Json stored = {{"class", node.ClassName},
                           {"id", node.Id},
                           {"name", node.Name.empty() ? node.Id : node.Name}};
            // A node without fields gets no "fields" key at all.
            if (!node.Fields.empty()) stored["fields"] = node.Fields;
            stored["inputs"] = Json::array();
            for (const auto& input : node.Inputs) {
                Json port = {{"name", input.Spec.Name},
                             {"type", input.Spec.Type},
                             {"multi", input.Spec.Multi},
                             {"connected", !input.Links.empty()}};
                // A multi input lists its links under "connections", even when there are none. A
                // single input stores just its first link as one pair under "connection", and has
                // no such key while unlinked.
                if (input.Spec.Multi) {
                    port["connections"] = Links(input.Links);
                } else if (!input.Links.empty()) {
                    port["connection"] = Json::array({input.Links[0].Node, input.Links[0].Port});
                }
                stored["inputs"].push_back(port);
            }
            stored["outputs"] = Json::array();
            for (const auto& output : node.Outputs) {
                stored["outputs"].push_back({{"name", output.Spec.Name},
                                             {"type", output.Spec.Type},
                                             {"connected", !output.Links.empty()},
                                             {"connections", Links(output.Links)}});
            }
            nodes.push_back(stored);
        }
        canvas["nodes"] = nodes;
        return canvas;
    }

    // Creates missing parent folders and replaces an existing file. The stream is a temporary, so
    // the file is closed by the time this returns.
    static void Write(const std::filesystem::path& file, const Json& assets) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << assets.dump(1);
    }

private:
    // The far end of a link, as seen from the port that holds it.
    struct Edge {
        int Node;
        int Port;
    };
    struct StoredPort {
        Port Spec;
        std::vector<Edge> Links;
    };
    struct StoredNode {
        std::string ClassName;
        std::string Id;
        std::string Name;
        Json Fields;
        std::vector<StoredPort> Inputs;
        std::vector<StoredPort> Outputs;
    };

    // Gives [[2, 0], [3, 1]] for links to port 0 of node 2 and port 1 of node 3, and [] for none.
    static Json Links(const std::vector<Edge>& links) {
        Json stored = Json::array();
        for (const auto& link : links)
            stored.push_back(Json::array({link.Node, link.Port}));
        return stored;
    }

    std::vector<StoredNode> _nodes;
};

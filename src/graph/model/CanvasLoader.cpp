#include "graph/model/CanvasLoader.h"

#include "graph/authoring/AuthoredFields.h"

#include "graph/model/NodeRegistry.h"
#include "graph/model/PortTypes.h"

#include <fmt/format.h>

#include <limits>
#include <set>
#include <type_traits>
#include <utility>

namespace quelvar {

using nlohmann::ordered_json;

namespace {

bool IsIndex(const ordered_json& value) {
    return value.is_number_integer() && value.get<int64_t>() >= 0;
}

bool IsPortReference(const ordered_json& entry) {
    return entry.is_array() && entry.size() == 2 && IsIndex(entry[0]) && IsIndex(entry[1]);
}

} // namespace

CanvasLoader::CanvasLoader(platform::AssetReader& reader, const NodeRegistry& registry)
    : _reader(reader), _registry(registry) {}

CanvasLoader::Result CanvasLoader::LoadNodes() {
    std::vector<PendingNode> pending;
    if (auto readers = ObjectList(_reader, "nodes", true)) {
        for (auto& reader : *readers) {
            auto& node = pending.emplace_back();
            node.Reader = std::move(reader);
            node.Built = BuildNode(node);
        }
    }
    ConnectPorts(pending);

    Result result;
    result.Failed = _failed;
    for (auto& node : pending) {
        if (node.Built) result.Nodes.push_back(std::move(node.Built));
    }
    return result;
}

void CanvasLoader::Error(platform::AssetReader& reader, std::string_view field, std::string_view message) {
    _failed = true;
    reader.Error(field, message);
}

template <typename T>
std::optional<T> CanvasLoader::Read(platform::AssetReader& reader, std::string_view field, bool required) {
    const auto* value = reader.Field(field);
    if (!value) {
        if (required) Error(reader, field, "missing mandatory field");
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (value->is_string()) return value->get<std::string>();
        Error(reader, field, "must be a string");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value->is_boolean()) return value->get<bool>();
        Error(reader, field, "must be true or false");
    } else {
        static_assert(std::is_same_v<T, int32_t>);
        if (value->is_number_integer() && value->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
            value->get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            return value->get<int32_t>();
        }
        Error(reader, field, "must be a 32-bit integer");
    }
    return std::nullopt;
}

NodeRect CanvasLoader::ReadRect(platform::AssetReader& reader) {
    const auto* value = reader.Field("rect");
    if (!value) return {};
    const bool fourNumbers = value->is_array() && value->size() == 4 && (*value)[0].is_number() &&
                             (*value)[1].is_number() && (*value)[2].is_number() && (*value)[3].is_number();
    if (!fourNumbers) {
        Error(reader, "rect", "must be [x, y, width, height]");
        return {};
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
            (*value)[3].get<float>()};
}

const ordered_json* CanvasLoader::List(platform::AssetReader& reader, std::string_view field, bool required) {
    const auto* value = reader.Field(field);
    if (!value) {
        if (required) Error(reader, field, "missing mandatory field");
        return nullptr;
    }
    if (!value->is_array()) {
        Error(reader, field, "must be a list");
        return nullptr;
    }
    return value;
}

std::optional<CanvasLoader::Readers> CanvasLoader::ObjectList(platform::AssetReader& reader,
                                                              std::string_view field, bool required) {
    const auto* list = List(reader, field, required);
    if (!list) return std::nullopt;
    bool wellFormed = true;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].is_object()) continue;
        Error(reader, platform::AssetReader::IndexedField(field, i), "must be an object");
        wellFormed = false;
    }
    if (!wellFormed) return std::nullopt;
    return reader.NestedList(field);
}

std::unique_ptr<Node> CanvasLoader::BuildNode(PendingNode& pending) {
    auto& reader = *pending.Reader;
    const auto className = Read<std::string>(reader, "class", true);
    const auto id = Read<std::string>(reader, "id", true);
    const auto name = Read<std::string>(reader, "name", true);
    const auto index = Read<int32_t>(reader, "index", false);
    const auto version = Read<int32_t>(reader, "version", false);
    const auto rect = ReadRect(reader);

    auto node = className ? _registry.Create(*className) : nullptr;
    if (!node) {
        if (className) Error(reader, "class", fmt::format("no node class '{}' is registered", *className));
        // The rest of the record cannot be read without its class; it is not a typo.
        for (const char* unread : {"inputs", "outputs", "fields"}) {
            reader.Field(unread);
        }
        return nullptr;
    }
    if (id && *id != node->GetID()) {
        Error(
            reader, "id",
            fmt::format("class '{}' has the type identifier '{}', not '{}'", *className, node->GetID(), *id));
    }
    node->_name = name.value_or("");
    node->_index = index.value_or(Node::INDEX_UNDEFINED);
    node->_nodeVersion = version.value_or(1);
    node->_rect = rect;
    BuildPorts(pending, *node);

    const auto* fields = reader.Field("fields");
    if (fields && !fields->is_object()) {
        Error(reader, "fields", "must be an object");
    } else {
        // A field the node could not read would leave it running on a default.
        const size_t errorsBefore = reader.ErrorCount();
        auto authored = std::make_shared<AuthoredFields>();
        authored->Record = fields ? *fields : nlohmann::ordered_json::object();
        try {
            const auto fieldsReader = reader.Nested("fields");
            platform::RecordingAssetReader recording(*fieldsReader, authored->References);
            node->LoadFields(recording);
            node->_authoredFields = std::move(authored);
        } catch (const std::exception& error) {
            Error(reader, "fields", error.what());
        }
        if (reader.ErrorCount() != errorsBefore) _failed = true;
    }
    return node;
}

void CanvasLoader::BuildPorts(PendingNode& pending, Node& node) {
    auto& reader = *pending.Reader;
    if (auto inputs = ObjectList(reader, "inputs", false)) {
        for (auto& port : *inputs) {
            auto name = Read<std::string>(*port, "name", true).value_or("");
            auto type = Read<std::string>(*port, "type", true).value_or("");
            const bool connected = Read<bool>(*port, "connected", true).value_or(false);
            const bool multi = Read<bool>(*port, "multi", false).value_or(false);
            NodeInput& input = multi ? node.CreateMutliInput(std::move(name), std::move(type))
                                     : node.CreateInput(std::move(name), std::move(type));
            input._isConnected = connected;
            pending.Inputs.push_back(std::move(port));
        }
    }
    if (auto outputs = ObjectList(reader, "outputs", false)) {
        for (auto& port : *outputs) {
            auto name = Read<std::string>(*port, "name", true).value_or("");
            auto type = Read<std::string>(*port, "type", true).value_or("");
            const bool connected = Read<bool>(*port, "connected", true).value_or(false);
            node.CreateOutput(std::move(name), std::move(type))._isConnected = connected;
            pending.Outputs.push_back(std::move(port));
        }
    }
}

template <typename Knob>
Knob* CanvasLoader::Target(const std::vector<PendingNode>& pending, platform::AssetReader& reader,
                           std::string_view field, const ordered_json& entry) {
    if (!IsPortReference(entry)) {
        Error(reader, field, "must be [node index, port index]");
        return nullptr;
    }
    const auto nodeIndex = entry[0].get<size_t>();
    const auto portIndex = entry[1].get<size_t>();
    if (nodeIndex >= pending.size()) {
        Error(reader, field, fmt::format("there is no node {} on this canvas", nodeIndex));
        return nullptr;
    }
    // A node that could not be built has been reported already.
    const Node* target = pending[nodeIndex].Built.get();
    if (!target) return nullptr;
    constexpr bool TO_OUTPUT = std::is_same_v<Knob, NodeOutput>;
    const auto& ports = [target]() -> const auto& {
        if constexpr (TO_OUTPUT) {
            return target->Outputs();
        } else {
            return target->Inputs();
        }
    }
    ();
    if (portIndex >= ports.size()) {
        Error(reader, field,
              fmt::format("node {} has no {} {}", nodeIndex, TO_OUTPUT ? "output" : "input", portIndex));
        return nullptr;
    }
    return ports[portIndex];
}

void CanvasLoader::ConnectPorts(const std::vector<PendingNode>& pending) {
    std::vector<Listed> fromOutputs;
    std::vector<Listed> fromInputs;
    // Adds the target named at one end to that end's list of what it lists.
    const auto noteListed = [&](std::vector<Listed>& listed, NodeKnob& from, platform::AssetReader& reader,
                                const std::string& field, const ordered_json& entry, auto* target) {
        if (!target) return false;
        listed.push_back({&from, target, &reader, field, entry[0].template get<size_t>(),
                          entry[1].template get<size_t>()});
        return true;
    };
    const auto eachEntry = [this](platform::AssetReader& reader, const auto& add) {
        const auto* entries = List(reader, "connections", false);
        if (!entries) return;
        for (size_t i = 0; i < entries->size(); ++i) {
            add(platform::AssetReader::IndexedField("connections", i), (*entries)[i]);
        }
    };
    for (const auto& node : pending) {
        if (!node.Built) continue;
        for (size_t i = 0; i < node.Inputs.size(); ++i) {
            auto& reader = *node.Inputs[i];
            NodeInput& input = *node.Built->Inputs()[i];
            if (auto* multi = dynamic_cast<NodeMultiInput*>(&input)) {
                eachEntry(reader, [&](const std::string& field, const ordered_json& entry) {
                    auto* source = Target<NodeOutput>(pending, reader, field, entry);
                    if (noteListed(fromInputs, input, reader, field, entry, source)) {
                        multi->_connections.push_back(source);
                    }
                });
                multi->_firstAcross =
                    NodeKnob::AcrossTo(multi->_connections.empty() ? nullptr : multi->_connections.front());
                continue;
            }
            if (reader.Field("connections")) {
                Error(reader, "connections", "a single input takes one \"connection\", not a list");
            }
            if (const auto* entry = reader.Field("connection"); entry && !entry->is_null()) {
                input._connection = Target<NodeOutput>(pending, reader, "connection", *entry);
                noteListed(fromInputs, input, reader, "connection", *entry, input._connection);
                input._across = NodeKnob::AcrossTo(input._connection);
            }
        }
        for (size_t i = 0; i < node.Outputs.size(); ++i) {
            auto& reader = *node.Outputs[i];
            NodeOutput& output = *node.Built->Outputs()[i];
            eachEntry(reader, [&](const std::string& field, const ordered_json& entry) {
                auto* target = Target<NodeInput>(pending, reader, field, entry);
                if (noteListed(fromOutputs, output, reader, field, entry, target)) {
                    output._connections.push_back(target);
                }
            });
            output._firstAcross =
                NodeKnob::AcrossTo(output._connections.empty() ? nullptr : output._connections.front());
        }
    }
    CheckLinks(fromOutputs, fromInputs);
}

void CanvasLoader::CheckLinks(const std::vector<Listed>& fromOutputs, const std::vector<Listed>& fromInputs) {
    using Link = std::pair<const NodeKnob*, const NodeKnob*>;
    // Both kept as (output, input).
    std::set<Link> outputEnds;
    std::set<Link> inputEnds;
    for (const auto& listed : fromOutputs) {
        outputEnds.emplace(listed.From, listed.To);
    }
    for (const auto& listed : fromInputs) {
        inputEnds.emplace(listed.To, listed.From);
    }
    for (const auto& listed : fromInputs) {
        if (outputEnds.contains({listed.To, listed.From})) continue;
        Error(
            *listed.Reader, listed.Field,
            fmt::format("output {} of node {} does not list this connection", listed.ToPort, listed.ToNode));
    }
    for (const auto& listed : fromOutputs) {
        if (!inputEnds.contains({listed.From, listed.To})) {
            Error(*listed.Reader, listed.Field,
                  fmt::format("input {} of node {} does not list this connection", listed.ToPort,
                              listed.ToNode));
            continue;
        }
        const auto& outputType = listed.From->TypeID();
        const auto& inputType = listed.To->TypeID();
        if (IsFlowPortType(outputType) != IsFlowPortType(inputType)) {
            Error(*listed.Reader, listed.Field,
                  fmt::format(
                      "this {} output feeds input {} of node {}, of type {}: flow and values do not mix",
                      outputType, listed.ToPort, listed.ToNode, inputType));
        } else if (!CanEverBeRead(outputType, inputType)) {
            listed.Reader->Warning(
                listed.Field,
                fmt::format("this {} output feeds input {} of node {}, of type {}, which can never read it",
                            outputType, listed.ToPort, listed.ToNode, inputType));
        }
    }
}

} // namespace quelvar

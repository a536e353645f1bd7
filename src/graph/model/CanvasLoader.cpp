/*
 * Builds the nodes of a canvas from their asset records and links their ports. It works in two
 * passes: the first creates each node with its ports and fields, the second turns the index pairs
 * in the connection lists into pointers, which needs all nodes to exist. A last check compares
 * both ends of each link and the port types. Errors are noted and loading goes on, so one run can
 * report many of them; the result carries a failed flag beside the nodes that could be built.
 */
#include "graph/model/CanvasLoader.h"

#include "graph/authoring/AuthoredFields.h"

#include "graph/model/NodeRegistry.h"
#include "graph/model/PortTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace quelvar {

using platform::json::FlatValue;

namespace {

// Negative numbers are refused here because IndexAt casts to an unsigned type, where -1 would
// become a huge index.
bool IsIndex(FlatValue value) {
    return value.IsInteger() && value.Integer() >= 0;
}

// A reference such as [3, 0] means port 0 of node 3; whether these exist is checked later, in
// Target.
bool IsPortReference(FlatValue entry) {
    return entry.IsArray() && entry.Size() == 2 && IsIndex(entry.Entry(0)) && IsIndex(entry.Entry(1));
}

// Call only for an entry that passed IsPortReference.
size_t IndexAt(FlatValue entry, size_t place) {
    return static_cast<size_t>(entry.Entry(place).Integer());
}

// The entries of a list field; 0 for anything else, which is reported where it is read.
size_t ListSize(platform::AssetReader& reader, std::string_view field) {
    const auto list = reader.Member(field);
    return list && list->IsArray() ? list->Size() : 0;
}

// One instance shared by all nodes without a record, so nothing may write to it once it is handed
// out.
const std::shared_ptr<AuthoredFields>& NoAuthoredFields() {
    static const auto none = [] {
        auto fields = std::make_shared<AuthoredFields>();
        fields->Record = nlohmann::ordered_json::object();
        return fields;
    }();
    return none;
}

} // namespace

CanvasLoader::CanvasLoader(platform::AssetReader& reader, const NodeRegistry& registry)
    : _reader(reader), _registry(registry) {}

// A missing or malformed node list leaves pending empty: the result then has no nodes and is
// marked as failed.
CanvasLoader::Result CanvasLoader::LoadNodes() {
    std::vector<PendingNode> pending;
    if (auto readers = ObjectList(_reader, "nodes", true)) {
        // Grown by doubling, each large old block freed would merge every small block freed so far.
        pending.reserve(readers->size());
        for (auto& reader : *readers) {
            // The slot is made before the node is built and kept if building fails, because
            // connections name nodes by their position in the file. If node 1 of three fails, [2,
            // 0] still reaches the third record.
            auto& node = pending.emplace_back();
            node.Reader = std::move(reader);
            node.Built = BuildNode(node);
        }
    }
    // Has to wait for the whole loop, since a node may link to one that comes later in the list.
    ConnectPorts(pending);

    Result result;
    result.Failed = _failed;
    result.Nodes.reserve(pending.size());
    for (auto& node : pending) {
        // Only the owning pointer moves, not the node, so the port pointers just set stay valid.
        // Positions close up here: after a failed node, indexes in the result no longer equal
        // those in the file.
        if (node.Built) result.Nodes.push_back(std::move(node.Built));
    }
    return result;
}

// Reports made through here also fail the load; warnings go straight to the reader and do not.
void CanvasLoader::Error(platform::AssetReader& reader, std::string_view field, std::string_view message) {
    _failed = true;
    reader.Error(field, message);
}

// An absent optional field gives nothing silently, but one of the wrong kind is an error even when
// optional. Callers can therefore use value_or freely: a wrong value has been reported before its
// default is used.
template <typename T>
std::optional<T> CanvasLoader::Read(platform::AssetReader& reader, std::string_view field, bool required) {
    const auto value = reader.Member(field);
    if (!value) {
        if (required) Error(reader, field, "missing mandatory field");
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (value->IsString()) return std::string(value->String());
        Error(reader, field, "must be a string");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value->IsBoolean()) return value->Boolean();
        Error(reader, field, "must be true or false");
    } else {
        static_assert(std::is_same_v<T, int32_t>);
        // The range is checked on the wider integer before the cast, so 2147483648 is reported
        // instead of wrapping to a negative number.
        if (value->IsInteger() && value->Integer() >= std::numeric_limits<int32_t>::min() &&
            value->Integer() <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(value->Integer());
        }
        Error(reader, field, "must be a 32-bit integer");
    }
    return std::nullopt;
}

// An absent rectangle is allowed and gives the default one; a malformed one gives the default too,
// but fails the load.
NodeRect CanvasLoader::ReadRect(platform::AssetReader& reader) {
    const auto value = reader.Member("rect");
    if (!value) return {};
    const bool fourNumbers = value->IsArray() && value->Size() == 4 && value->Entry(0).IsNumber() &&
                             value->Entry(1).IsNumber() && value->Entry(2).IsNumber() &&
                             value->Entry(3).IsNumber();
    if (!fourNumbers) {
        Error(reader, "rect", "must be [x, y, width, height]");
        return {};
    }
    const auto at = [&](size_t place) { return static_cast<float>(value->Entry(place).Float()); };
    return {at(0), at(1), at(2), at(3)};
}

std::optional<FlatValue> CanvasLoader::List(platform::AssetReader& reader, std::string_view field,
                                            bool required) {
    const auto value = reader.Member(field);
    if (!value) {
        if (required) Error(reader, field, "missing mandatory field");
        return std::nullopt;
    }
    if (!value->IsArray()) {
        Error(reader, field, "must be a list");
        return std::nullopt;
    }
    return value;
}

// Reports each entry that is not an object, then gives up the whole list if there was one. Two
// good ports and one bad one thus yield no ports at all, rather than ports whose indexes have
// shifted against the file.
std::optional<CanvasLoader::Readers> CanvasLoader::ObjectList(platform::AssetReader& reader,
                                                              std::string_view field, bool required) {
    const auto list = List(reader, field, required);
    if (!list) return std::nullopt;
    bool wellFormed = true;
    list->ForEachEntry([&](size_t i, FlatValue entry) {
        if (entry.IsObject()) return;
        Error(reader, platform::AssetReader::IndexedField(field, i), "must be an object");
        wellFormed = false;
    });
    if (!wellFormed) return std::nullopt;
    return reader.NestedList(field);
}

// Returns null only when the class is missing, malformed or not registered. Other errors fail the
// load but still yield a node, so that links to it can be resolved and checked.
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
        // Without a class name Read has already reported the error, so a second message is left
        // out.
        if (className) Error(reader, "class", fmt::format("no node class '{}' is registered", *className));
        // The rest of the record cannot be read without its class; it is not a typo.
        for (const char* unread : {"inputs", "outputs", "fields"}) {
            reader.Member(unread);
        }
        return nullptr;
    }
    // A wrong identifier is reported, but the node is built from its class all the same.
    if (id && *id != node->GetID()) {
        Error(
            reader, "id",
            fmt::format("class '{}' has the type identifier '{}', not '{}'", *className, node->GetID(), *id));
    }
    node->_name = name.value_or("");
    node->_index = index.value_or(Node::INDEX_UNDEFINED);
    node->_nodeVersion = version.value_or(1);
    node->_rect = rect;
    // Ports are made before the fields are read, so they exist even if LoadFields throws.
    BuildPorts(pending, *node);

    const auto fields = reader.Member("fields");
    if (fields && !fields->IsObject()) {
        Error(reader, "fields", "must be an object");
    } else {
        // A field the node could not read would leave it running on a default.
        const size_t errorsBefore = reader.ErrorCount();
        // Without a record nothing can be bound, so the nodes without one share one copy of nothing.
        auto authored = fields ? std::make_shared<AuthoredFields>() : NoAuthoredFields();
        if (fields) authored->Record = fields->ToTree();
        try {
            const auto fieldsReader = reader.Nested("fields");
            // References met while the node reads its fields are collected in the authored copy,
            // so this object has to outlive the reading; it is handed to the node only afterwards.
            platform::RecordingAssetReader recording(*fieldsReader, authored->References);
            node->LoadFields(recording);
            node->_authoredFields = std::move(authored);
        } catch (const std::exception& error) {
            // An exception from the node becomes an error on its record, and the remaining nodes
            // are still loaded.
            Error(reader, "fields", error.what());
        }
        // Errors that LoadFields reports directly to its reader do not pass through Error, so a
        // risen count is what reveals them.
        if (reader.ErrorCount() != errorsBefore) _failed = true;
    }
    return node;
}

// Creates ports in file order, since a port's place in the list is the index connections use.
// ConnectPorts later pairs record i with port i, so a node must arrive here without ports of its
// own. Links are not made yet; only their lists get room.
void CanvasLoader::BuildPorts(PendingNode& pending, Node& node) {
    auto& reader = *pending.Reader;
    // Every list sized once, here: grown an entry at a time it would leave a freed block per
    // node, and made while connecting it would lie far from its port.
    const size_t inputCount = ListSize(reader, "inputs");
    const size_t outputCount = ListSize(reader, "outputs");
    node._inputs.reserve(inputCount);
    node._outputs.reserve(outputCount);
    node._nodeKnobs.reserve(inputCount + outputCount);
    if (auto inputs = ObjectList(reader, "inputs", false)) {
        for (auto& port : *inputs) {
            auto name = Read<std::string>(*port, "name", true).value_or("");
            auto type = Read<std::string>(*port, "type", true).value_or("");
            const bool connected = Read<bool>(*port, "connected", true).value_or(false);
            const bool multi = Read<bool>(*port, "multi", false).value_or(false);
            if (multi) {
                auto& input = node.CreateMutliInput(std::move(name), std::move(type));
                // The flag is taken from the file as it stands and is not derived from the links
                // found later.
                input._isConnected = connected;
                input._connections.reserve(ListSize(*port, "connections"));
            } else {
                node.CreateInput(std::move(name), std::move(type))._isConnected = connected;
            }
        }
        // Recorded only for a well-formed list; PortReaders uses the count to decide whether there
        // are port records to open.
        pending.InputRecords = static_cast<uint32_t>(inputs->size());
    }
    if (auto outputs = ObjectList(reader, "outputs", false)) {
        for (auto& port : *outputs) {
            auto name = Read<std::string>(*port, "name", true).value_or("");
            auto type = Read<std::string>(*port, "type", true).value_or("");
            const bool connected = Read<bool>(*port, "connected", true).value_or(false);
            auto& output = node.CreateOutput(std::move(name), std::move(type));
            output._isConnected = connected;
            output._connections.reserve(ListSize(*port, "connections"));
        }
        pending.OutputRecords = static_cast<uint32_t>(outputs->size());
    }
}

// Turns one [node, port] entry into the port it names, an output when called from an input and the
// reverse. Null means the entry is malformed, out of range or names a node that failed to build;
// in each case an error has already been reported. On a canvas of two nodes, [2, 0] gives "there
// is no node 2".
template <typename Knob>
Knob* CanvasLoader::Target(const std::vector<PendingNode>& pending, platform::AssetReader& reader,
                           uint32_t place, FlatValue entry) {
    if (!IsPortReference(entry)) {
        Error(reader, ConnectionField(place), "must be [node index, port index]");
        return nullptr;
    }
    const auto nodeIndex = IndexAt(entry, 0);
    const auto portIndex = IndexAt(entry, 1);
    if (nodeIndex >= pending.size()) {
        Error(reader, ConnectionField(place), fmt::format("there is no node {} on this canvas", nodeIndex));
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
        Error(reader, ConnectionField(place),
              fmt::format("node {} has no {} {}", nodeIndex, TO_OUTPUT ? "output" : "input", portIndex));
        return nullptr;
    }
    return ports[portIndex];
}

// SINGLE stands for the one "connection" field of a plain input; any other place is an index into
// the "connections" list.
std::string CanvasLoader::ConnectionField(uint32_t place) {
    return place == SINGLE ? "connection" : platform::AssetReader::IndexedField("connections", place);
}

// Each end of a link is listed in the file, and each is resolved on its own here. What the two
// sides claim is gathered in two lists, which CheckLinks compares once all ports are filled.
void CanvasLoader::ConnectPorts(const std::vector<PendingNode>& pending) {
    std::vector<Listed> fromOutputs;
    std::vector<Listed> fromInputs;
    // Most nodes link one way each.
    fromOutputs.reserve(pending.size());
    fromInputs.reserve(pending.size());
    // Adds the target named at one end to that end's list of what it lists.
    const auto noteListed = [&](std::vector<Listed>& listed, NodeKnob& from, uint32_t node, uint32_t port,
                                uint32_t place, FlatValue entry, auto* target) {
        if (!target) return false;
        // Which of the two lists is being filled tells the direction. Reading the indexes from the
        // entry again is sound because a target was found, so the entry has passed
        // IsPortReference.
        listed.push_back({&from, target, node, &listed == &fromOutputs, port, place,
                          static_cast<uint32_t>(IndexAt(entry, 0)),
                          static_cast<uint32_t>(IndexAt(entry, 1))});
        return true;
    };
    const auto eachEntry = [this](platform::AssetReader& reader, const auto& add) {
        const auto entries = List(reader, "connections", false);
        if (!entries) return;
        entries->ForEachEntry([&](size_t i, FlatValue entry) { add(static_cast<uint32_t>(i), entry); });
    };
    for (uint32_t n = 0; n < pending.size(); ++n) {
        const auto& node = pending[n];
        // A node that failed to build has no ports to connect.
        if (!node.Built) continue;
        const auto inputs = PortReaders(node, false);
        for (uint32_t i = 0; i < inputs.size(); ++i) {
            auto& reader = *inputs[i];
            NodeInput& input = *node.Built->Inputs()[i];
            // A multi input is a NodeInput too, so it has to be picked out before the
            // single-connection handling below.
            if (auto* multi = dynamic_cast<NodeMultiInput*>(&input)) {
                eachEntry(reader, [&](uint32_t place, FlatValue entry) {
                    auto* source = Target<NodeOutput>(pending, reader, place, entry);
                    if (noteListed(fromInputs, input, n, i, place, entry, source)) {
                        // Unresolved entries are skipped, so the position in this list can differ
                        // from the place in the file. With a bad entry 0 and a good entry 1, the
                        // link sits at position 0 here but is noted with place 1, which messages
                        // need.
                        multi->_connections.push_back(source);
                    }
                });
                // Taken after the list is complete, from its first resolved source, or from null
                // when there is none.
                multi->_firstAcross =
                    NodeKnob::AcrossTo(multi->_connections.empty() ? nullptr : multi->_connections.front());
                continue;
            }
            // The list is rejected, but a "connection" beside it is still read.
            if (reader.Member("connections")) {
                Error(reader, "connections", "a single input takes one \"connection\", not a list");
            }
            // An explicit null counts as not connected, the same as an absent field.
            if (const auto entry = reader.Member("connection"); entry && !entry->IsNull()) {
                input._connection = Target<NodeOutput>(pending, reader, SINGLE, *entry);
                noteListed(fromInputs, input, n, i, SINGLE, *entry, input._connection);
                input._across = NodeKnob::AcrossTo(input._connection);
            }
        }
        const auto outputs = PortReaders(node, true);
        for (uint32_t i = 0; i < outputs.size(); ++i) {
            auto& reader = *outputs[i];
            NodeOutput& output = *node.Built->Outputs()[i];
            eachEntry(reader, [&](uint32_t place, FlatValue entry) {
                auto* target = Target<NodeInput>(pending, reader, place, entry);
                if (noteListed(fromOutputs, output, n, i, place, entry, target)) {
                    output._connections.push_back(target);
                }
            });
            output._firstAcross =
                NodeKnob::AcrossTo(output._connections.empty() ? nullptr : output._connections.front());
        }
    }
    // Both directions must be complete by now: a port visited late would otherwise seem not to
    // list its links.
    CheckLinks(pending, fromOutputs, fromInputs);
}

// Opens new readers over the port records on each call; the caller must keep the returned list
// alive while it uses a reader from it.
CanvasLoader::Readers CanvasLoader::PortReaders(const PendingNode& node, bool outputs) {
    if ((outputs ? node.OutputRecords : node.InputRecords) == 0) return {};
    return node.Reader->NestedList(outputs ? "outputs" : "inputs");
}

// A noted link holds indexes rather than a reader, so the record is opened again only for links
// that have something to report.
void CanvasLoader::ReportAt(const std::vector<PendingNode>& pending, const Listed& listed, bool error,
                            std::string_view message) {
    const auto ports = PortReaders(pending[listed.Node], listed.FromOutput);
    auto& reader = *ports[listed.Port];
    if (error) {
        Error(reader, ConnectionField(listed.Place), message);
    } else {
        reader.Warning(ConnectionField(listed.Place), message);
    }
}

// Checks that each link is listed at both ends, then that its types fit. If input 1 of node 3
// names output 0 of node 0 but that output does not list it back, the error is placed on the
// input's entry, the side that made the claim.
void CanvasLoader::CheckLinks(const std::vector<PendingNode>& pending, const std::vector<Listed>& fromOutputs,
                              const std::vector<Listed>& fromInputs) {
    // Each port's own list is short: looking a link up there costs less than sorting every link.
    const auto outputLists = [](const NodeKnob* output, const NodeKnob* input) {
        // The cast holds because the entries gathered from inputs were resolved as outputs, and
        // those gathered from outputs come from one.
        const auto& fed = static_cast<const NodeOutput*>(output)->_connections;
        return std::find(fed.begin(), fed.end(), input) != fed.end();
    };
    const auto inputLists = [](const NodeKnob* input, const NodeKnob* output) {
        if (const auto* multi = dynamic_cast<const NodeMultiInput*>(input)) {
            const auto& sources = multi->_connections;
            return std::find(sources.begin(), sources.end(), output) != sources.end();
        }
        return static_cast<const NodeInput*>(input)->_connection == output;
    };
    // Types are left to the second loop: a link that passes here is listed by its output as well,
    // so it turns up there and its types are checked once.
    for (const auto& listed : fromInputs) {
        if (outputLists(listed.To, listed.From)) continue;
        ReportAt(
            pending, listed, true,
            fmt::format("output {} of node {} does not list this connection", listed.ToPort, listed.ToNode));
    }
    for (const auto& listed : fromOutputs) {
        if (!inputLists(listed.To, listed.From)) {
            ReportAt(pending, listed, true,
                     fmt::format("input {} of node {} does not list this connection", listed.ToPort,
                                 listed.ToNode));
            // A one-sided link gets just this error, without a type message on top.
            continue;
        }
        const auto& outputType = listed.From->TypeID();
        const auto& inputType = listed.To->TypeID();
        // Unequal means exactly one side is flow; flow to flow and value to value both pass on to
        // the reading check.
        if (IsFlowPortType(outputType) != IsFlowPortType(inputType)) {
            ReportAt(pending, listed, true,
                     fmt::format(
                         "this {} output feeds input {} of node {}, of type {}: flow and values do not mix",
                         outputType, listed.ToPort, listed.ToNode, inputType));
        } else if (!CanEverBeRead(outputType, inputType)) {
            // Only a warning: the link stays in place and the load does not fail because of it.
            ReportAt(
                pending, listed, false,
                fmt::format("this {} output feeds input {} of node {}, of type {}, which can never read it",
                            outputType, listed.ToPort, listed.ToNode, inputType));
        }
    }
}

} // namespace quelvar

/*
 * Writes the node reference as Markdown by creating one node of each registered class and asking
 * it what it has. WriteNodeReference prints the heading and calls WriteClass for each class name,
 * which takes the title and ports from the node's layout and the added ports from the class's
 * rule. Field names stand in no table, so FieldsOf runs the node's LoadFields against a reader
 * that finds nothing and notes each name asked for. The port types come last.
 */
#include "graph/authoring/NodeReference.h"

#include "graph/authoring/AddedPorts.h"
#include "graph/authoring/NodeLayout.h"
#include "graph/model/ConnectionTypes.h"
#include "graph/model/Node.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace quelvar {

namespace {

// A reader over an empty record that notes every field a kind's LoadFields asks for.
class FieldListingReader : public platform::AssetReader {
public:
    FieldListingReader() : _inner(_empty, "", "", _report) {}

    const std::vector<std::string>& Fields() const { return _fields; }

    const nlohmann::ordered_json& Record() const override { return _inner.Record(); }
    const std::string& File() const override { return _inner.File(); }
    const std::string& Guid() const override { return _inner.Guid(); }
    // Messages are dropped: a loader may well complain about an empty record, and only the names
    // it asks for matter here.
    void Error(std::string_view, std::string_view) override {}
    void Warning(std::string_view, std::string_view) override {}
    size_t ErrorCount() const override { return 0; }
    // Null tells the loader that the record lacks the field, so it goes on as it would with the
    // key left out.
    const nlohmann::ordered_json* Field(std::string_view field) override {
        Note(field);
        return nullptr;
    }
    std::optional<platform::json::FlatValue> Member(std::string_view field) override {
        Note(field);
        return std::nullopt;
    }
    // Only the outer name is noted. What the loader then reads goes to the reader that _inner
    // makes, which does not report back to this list.
    std::unique_ptr<AssetReader> Nested(std::string_view field) override {
        Note(field);
        return _inner.Nested(field);
    }
    std::vector<std::unique_ptr<AssetReader>> NestedList(std::string_view field) override {
        Note(field);
        return {};
    }

protected:
    // The callback is dropped without being called, so a deferred asset reference adds its field
    // name and nothing else.
    void Defer(std::string_view field, std::string, std::function<bool(platform::DataAsset*)>) override {
        Note(field);
    }

private:
    // Keeps each name once, in the order of the first request, which is also the order the
    // reference prints them in.
    void Note(std::string_view field) {
        if (std::find(_fields.begin(), _fields.end(), field) == _fields.end()) _fields.emplace_back(field);
    }

    // _empty and _report must stay declared before _inner: members are built in declaration order,
    // and _inner's constructor is handed both.
    const nlohmann::ordered_json _empty = nlohmann::ordered_json::object();
    platform::ContentReport _report;
    platform::JsonAssetReader _inner;
    std::vector<std::string> _fields;
};

std::string_view KindName(NodePortLayout::Kind kind) {
    switch (kind) {
    case NodePortLayout::Kind::Input:
        return "input";
    case NodePortLayout::Kind::MultiInput:
        return "input, several connections";
    case NodePortLayout::Kind::Output:
        return "output";
    }
    return "";
}

std::vector<std::string> FieldsOf(Node& node) {
    FieldListingReader reader;
    try {
        // If this throws, the names noted so far are still returned.
        node.LoadFields(reader);
    } catch (const std::exception&) {
        // A kind that insists on a field has named it by then.
    }
    return reader.Fields();
}

void WriteClass(std::ostream& out, const std::string& className) {
    const auto node = NodeRegistry::Instance().Create(className);
    if (!node) return;
    out << "### " << className << "\n\n";
    out << "- Type identifier: \"" << node->GetID() << "\"\n";
    // May be null. The title is then left out and the class ends with "No ports.", but its added
    // ports and fields are still listed.
    const auto* layout = node->Layout();
    if (layout) out << "- Title: \"" << layout->Title << "\"\n";
    if (const auto* rule = AddedPortRuleOf(className)) out << "- Added ports: " << rule->Description << "\n";
    const auto fields = FieldsOf(*node);
    out << "- Fields: " << (fields.empty() ? "none" : "");
    for (size_t i = 0; i < fields.size(); ++i)
        out << (i ? ", " : "") << '`' << fields[i] << '`';
    out << "\n\n";
    if (!layout || layout->Ports.empty()) {
        out << "No ports.\n\n";
        return;
    }
    out << "| port | index | name | type |\n|---|---|---|---|\n";
    // Two counters, since inputs and outputs are indexed apart: a layout of In, Out, MultiIn is
    // listed as input 0, output 0, input 1.
    int inputs = 0;
    int outputs = 0;
    for (const auto& port : layout->Ports) {
        const bool output = port.PortKind == NodePortLayout::Kind::Output;
        out << "| " << KindName(port.PortKind) << " | " << (output ? outputs++ : inputs++) << " | "
            << port.Name << " | " << port.Type << " |\n";
    }
    out << '\n';
}

void WritePortTypes(std::ostream& out) {
    out << "## Port types\n\n| identifier | value type |\n|---|---|\n";
    for (const auto& declaration : PortTypeDeclarations()) {
        out << "| " << declaration.Identifier << " | "
            << (declaration.Type.empty() ? std::string_view("none (flow)") : declaration.Type) << " |\n";
    }
}

} // namespace

void WriteNodeReference(std::ostream& out) {
    const auto classes = NodeRegistry::Instance().ClassNames();
    out << "# Node reference\n\n"
           "Written by `quelvar --node-reference` from the node registry; regenerate it with\n"
           "`build/src/main/quelvar --node-reference > docs/node-reference.md`.\n\n"
           "Each class is the `\"class\"` of a canvas node; its type identifier is the node's `\"id\"`.\n"
           "Ports are listed by index as a new node has them: inputs and outputs are counted apart,\n"
           "and a canvas must keep their kinds and types (the content check reports a port cut,\n"
           "retyped or renamed). Where a class sets a port's type from a field, the table gives the\n"
           "type of a new node. Fields are the keys of the node's `\"fields\"` record.\n\n";
    out << fmt::format("## Classes ({0})\n\n", classes.size());
    for (const auto& className : classes) {
        WriteClass(out, className);
    }
    WritePortTypes(out);
}

} // namespace quelvar

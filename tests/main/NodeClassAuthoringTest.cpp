// Create and Duplicate over every node class the game registers.
#include "GameRegistration.h"

#include "graph/events/SurvivalEvent.h"
#include "graph/model/ConnectionTypes.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "graph/runtime/QuelvarNode.h"
#include "graph/values/NodeValue.h"
#include "platform/assets/AssetDatabase.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionThreat.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// A port's comparable traits copied out as plain values, so ports of two different node objects
// can be compared without regard to identity.
struct PortShape {
    std::string Name;
    std::string Type;
    bool Multi;
    bool Connected;
    // Compares all members, so a port that comes back connected differs from a fresh one.
    bool operator==(const PortShape&) const = default;
};

// What must survive creating, saving, loading and duplicating a node. Position is left out because
// a duplicate is moved; the tests check it separately.
struct NodeShape {
    std::string Title;
    float Width;
    float Height;
    std::vector<PortShape> Inputs;
    std::vector<PortShape> Outputs;
    // Vectors compare element by element, so the order of the ports matters as well as their
    // content. Width and height are compared exactly, without a tolerance.
    bool operator==(const NodeShape&) const = default;
};

// googletest finds this overload by the argument's type and prints both shapes with it when a
// comparison fails. Connected is not printed, so shapes that differ in it alone read the same.
void PrintTo(const NodeShape& shape, std::ostream* out) {
    *out << shape.Title << ' ' << shape.Width << 'x' << shape.Height << " in:";
    for (const auto& port : shape.Inputs)
        *out << " [" << port.Name << ' ' << port.Type << (port.Multi ? " multi" : "") << "]";
    *out << " out:";
    for (const auto& port : shape.Outputs)
        *out << " [" << port.Name << ' ' << port.Type << "]";
}

NodeShape ShapeOf(const Node& node) {
    NodeShape shape{node.Name(), node.Rect().Width, node.Rect().Height, {}, {}};
    // Whether an input takes several links is read from its class. Outputs are recorded as not
    // multi, and the expected shapes in the tests do the same.
    for (const auto* input : node.Inputs())
        shape.Inputs.push_back({input->Name(), input->TypeID(),
                                dynamic_cast<const NodeMultiInput*>(input) != nullptr, input->IsConnected()});
    for (const auto* output : node.Outputs())
        shape.Outputs.push_back({output->Name(), output->TypeID(), false, output->IsConnected()});
    return shape;
}

// What the author must pick on a new node before its graph can be saved.
const std::map<std::string, nlohmann::ordered_json> AUTHORED_FIELDS = {
    {"GetInputValueNode", nlohmann::ordered_json::parse(R"({"inputDefinition": {"name": "Amount"}})")},
    {"SetOutputValueNode", nlohmann::ordered_json::parse(R"({"outputDefinition": {"name": "Total"}})")},
};

// The canvas record a saved graph holds for the node, unconnected.
nlohmann::ordered_json RecordOf(const std::string& className, const Node& node) {
    // Made an array explicitly: a default json value is null, and a node without inputs must write
    // [] instead.
    nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
    for (const auto* input : node.Inputs()) {
        const bool multi = dynamic_cast<const NodeMultiInput*>(input) != nullptr;
        nlohmann::ordered_json port{
            {"name", input->Name()}, {"type", input->TypeID()}, {"connected", false}, {"multi", multi}};
        // Only an input that takes several links carries a list of connections, empty here because
        // nothing is linked.
        if (multi) port["connections"] = nlohmann::ordered_json::array();
        inputs.push_back(port);
    }
    nlohmann::ordered_json outputs = nlohmann::ordered_json::array();
    for (const auto* output : node.Outputs())
        outputs.push_back({{"name", output->Name()}, {"type", output->TypeID()}, {"connected", false}});
    // The rectangle is written as a plain array in the order x, y, width, height.
    const auto& rect = node.Rect();
    nlohmann::ordered_json record{{"class", className},  {"id", node.GetID()},
                                  {"name", node.Name()}, {"rect", {rect.X, rect.Y, rect.Width, rect.Height}},
                                  {"inputs", inputs},    {"outputs", outputs}};
    // Most classes have no entry and get no "fields" key at all. Tests that need particular values
    // set the key on the returned record, replacing what was put here.
    if (const auto fields = AUTHORED_FIELDS.find(className); fields != AUTHORED_FIELDS.end())
        record["fields"] = fields->second;
    return record;
}

// googletest builds a new fixture for each test, so the database starts without assets and the
// guids one test loads cannot clash with another's. Types are registered in the constructor
// because loading and creating by class name come after it.
class NodeClassAuthoring : public ::testing::Test {
protected:
    NodeClassAuthoring() { RegisterGameTypes(_database); }

    AssetDatabase _database;
};

// A class another part of the game registers without a layout shows up here by name.
TEST_F(NodeClassAuthoring, EveryRegisteredClassCanBeCreated) {
    // Names are gathered first and asserted once, so a single failure lists every class concerned
    // instead of stopping at the first.
    std::vector<std::string> withoutLayout;
    for (const auto& className : NodeRegistry::Instance().ClassNames()) {
        if (!NodeRegistry::Instance().Create(className)->Layout()) withoutLayout.push_back(className);
    }
    EXPECT_THAT(withoutLayout, IsEmpty());
}

// One expected node. BottomOutputs holds positions in the output list, not names, because names
// may repeat within a node.
struct LayoutCase {
    std::string ClassName;
    NodeShape Shape;
    // Outputs on the bottom side; all others on the right.
    std::vector<size_t> BottomOutputs;
};

// A few kinds with their described titles and port orders (the schedule node has
// our default size): repeated names, interleaved kinds of input, another side, no
// inputs at all.
TEST_F(NodeClassAuthoring, CreateGivesTheDescribedTitleSizeAndPortOrder) {
    // Most ports take one link and start unconnected, so these helpers leave just the name and
    // type to write out.
    const auto in = [](std::string name, std::string type) {
        return PortShape{std::move(name), std::move(type), false, false};
    };
    // The flow input is the exception: it accepts several links.
    const auto flowIn = PortShape{"In", "Flow", true, false};
    const auto out = [](std::string name, std::string type) {
        return PortShape{std::move(name), std::move(type), false, false};
    };
    // The order within each port list is part of the expectation. In the first case "Use item"
    // appears three times, and only its place ties it to the item before it. DisplayChooseItemNode
    // lists output 0 as a bottom output, so its single "Result" port is expected there.
    const std::vector<LayoutCase> cases = {
        {"GetItemResultOptionNode",
         {"Get Item Result",
          200,
          160,
          {flowIn, in("Result", "PlayerDecision"), in("Item 1", "Item"), in("Use item", "Bool"),
           in("Item 2", "Item"), in("Use item", "Bool"), in("Item 3", "Item"), in("Use item", "Bool")},
          {out("Item 1", "Flow"), out("Item 2", "Flow"), out("Item 3", "Flow"), out("No Choice", "Flow"),
           out("Item", "Item")}},
         {}},
        {"DisplayChooseItemNode",
         {"Display Choose Item",
          200,
          160,
          {flowIn, in("Item 1", "Item"), in("Item 2", "Item"), in("Item 3", "Item")},
          {out("Result", "PlayerDecision")}},
         {0}},
        {"ScheduleV3Node",
         {"Schedule Node",
          200,
          100,
          {flowIn, in("Event", "QuelvarEvent"), in("Force Schedule", "Bool"), in("Ignore conditiom", "Bool"),
           in("Min", "Int"), in("Max", "Int")},
          {out("Out", "Flow")}},
         {}},
        {"BreakCharacterNodeV2",
         {"Break Character",
          150,
          225,
          {in("Character", "Character")},
          {out("Name", "LocalizedString"), out("Surname", "LocalizedString"), out("Is Captain", "Bool"),
           out("Is Female", "Bool"), out("Icon Term", "LocalizedString")}},
         {}},
        {"GetIconTermForActionConditionNode",
         {"Get Icon Term For Action Condition Node", 200, 90, {}, {out("Icon Term", "LocalizedString")}},
         {}},
        {"DivideNode",
         {"Divide", 150, 80, {in("Value 1", "Int"), in("Value 2", "Int")}, {out("Result", "Float")}},
         {}},
    };
    for (const auto& entry : cases) {
        // Adds the class name to any failure in this pass, since the assertions below are the same
        // for all cases.
        SCOPED_TRACE(entry.ClassName);
        auto node = NodeRegistry::Instance().Create(entry.ClassName);
        ASSERT_NE(node, nullptr);
        // The registry's Create makes the object by class name; the node's own Create then lays it
        // out at the given position. The shape is read after both.
        node->Create({0, 0});
        EXPECT_EQ(ShapeOf(*node), entry.Shape);
        for (size_t i = 0; i < node->Outputs().size(); ++i) {
            // An index missing from the list is expected on the right, so an empty list puts all
            // outputs there.
            const bool bottom = std::find(entry.BottomOutputs.begin(), entry.BottomOutputs.end(), i) !=
                                entry.BottomOutputs.end();
            EXPECT_EQ(node->Outputs()[i]->Side(), bottom ? NodeSide::Bottom : NodeSide::Right) << i;
        }
    }
}

// A misspelt port type would load, and then no link to the port could ever be checked.
TEST_F(NodeClassAuthoring, CreatedPortsUseDeclaredPortTypes) {
    std::vector<std::string> undeclared;
    for (const auto& className : NodeRegistry::Instance().ClassNames()) {
        auto node = NodeRegistry::Instance().Create(className);
        // A class without a layout cannot be laid out here; EveryRegisteredClassCanBeCreated is
        // the test that reports it.
        if (!node->Layout()) continue;
        node->Create({0, 0});
        // Takes the type inputs and outputs have in common, so one check serves both. An entry
        // reads as the class name followed by the port name.
        const auto check = [&](const NodeKnob& port) {
            if (!ConnectionTypes::Find(port.TypeID())) undeclared.push_back(className + " " + port.Name());
        };
        for (const auto* input : node->Inputs())
            check(*input);
        for (const auto* output : node->Outputs())
            check(*output);
    }
    EXPECT_THAT(undeclared, IsEmpty());
}

// Each created node, saved as a one-node canvas, loads back with the same title,
// size and ports; a duplicate of the loaded node is a fresh node of its class
// with the same shape, 20 right and 20 down.
TEST_F(NodeClassAuthoring, CreatedNodesLoadBackAndDuplicateToTheSameShape) {
    // Shapes are kept by class name because the nodes made in the loop are gone by the time the
    // file is loaded.
    std::map<std::string, NodeShape> created;
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& className : NodeRegistry::Instance().ClassNames()) {
        auto node = NodeRegistry::Instance().Create(className);
        if (!node->Layout()) continue;
        // Unequal, nonzero coordinates, so that a position lost or swapped on the way through the
        // file shows up below.
        node->Create({30, 45});
        created.emplace(className, ShapeOf(*node));
        // Each node gets a canvas of its own, with a guid such as "authoring-DivideNode", so a
        // failure can be traced to one class. The inner braces round the record make an array of
        // one node.
        records.push_back({{"type", "SurvivalEvent"},
                           {"guid", "authoring-" + className},
                           {"name", className},
                           {"nodes", {RecordOf(className, *node)}}});
    }
    // Without this, an empty registry would leave the loops below with nothing to check and the
    // test would pass.
    ASSERT_FALSE(created.empty());
    TempFolder folder;
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before the folder is loaded.
    std::ofstream(folder / "created.json") << records.dump(1);

    _database.LoadFolder(folder.Path());
    EXPECT_THAT(_database.Errors(), IsEmpty());

    for (const auto& [className, shape] : created) {
        SCOPED_TRACE(className);
        const auto* canvas = _database.Find<SurvivalEvent>("authoring-" + className);
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(canvas->Nodes().size(), 1u);
        // The node belongs to the canvas in the database; the reference is good while that canvas
        // keeps it.
        const Node& loaded = *canvas->Nodes()[0];
        EXPECT_EQ(ShapeOf(loaded), shape);
        EXPECT_FLOAT_EQ(loaded.Rect().X, 30);
        EXPECT_FLOAT_EQ(loaded.Rect().Y, 45);

        // Copied from the loaded node, not the created one, so that the copy's source has been
        // through the file. Its position goes from 30, 45 to 50, 65.
        const auto copy = loaded.Duplicate();
        EXPECT_NE(copy.get(), &loaded);
        // typeid of a dereferenced pointer or reference to a polymorphic object gives its actual
        // class, so a copy made as a base class would fail.
        EXPECT_EQ(typeid(*copy), typeid(loaded));
        EXPECT_EQ(ShapeOf(*copy), shape);
        EXPECT_FLOAT_EQ(copy->Rect().X, 50);
        EXPECT_FLOAT_EQ(copy->Rect().Y, 65);
    }
}

// Kinds that write no copy of their own: a duplicate reads the fields its original was
// loaded with again, bound to the same assets; an unloaded default would throw or give none.
TEST_F(NodeClassAuthoring, ADuplicateReadsItsOriginalsFieldsAgainWithTheSameAssets) {
    // The game's assets go in first, so that the guids named in the fields below can be resolved
    // when the test's own canvas is loaded.
    _database.LoadFolder(QUELVAR_CONTENT_DIR "/assets");
    ASSERT_THAT(_database.Errors(), IsEmpty());
    // A missing asset reads as "none", so a lost binding shows as a plain text mismatch instead of
    // a null dereference.
    const auto guid = [](const DataAsset* asset) { return asset ? asset->Guid() : std::string("none"); };
    // Read turns the node's value into text whatever its type, which lets one loop check all the
    // kinds. The lambdas that capture by reference use guid above and must not outlive this test.
    const struct {
        std::string ClassName;
        nlohmann::ordered_json Fields;
        std::function<std::string(const NodeValue&)> Read;
        std::string Expected;
    } cases[] = {
        {"GetCharacterNode",
         {{"_character", "char_ilse"}},
         [&](const NodeValue& v) { return guid(v.As<Character*>()); },
         "char_ilse"},
        {"GetCharacterStatusNode",
         {{"_status", "status_fever"}},
         [&](const NodeValue& v) { return guid(v.As<CharacterStatus*>()); },
         "status_fever"},
        {"GetResourceNode",
         {{"_value", "res_mineral"}},
         [&](const NodeValue& v) { return guid(v.As<Resource*>()); },
         "res_mineral"},
        {"GetExpeditionDestinationNode",
         {{"_destination", "destination_ice_cave"}},
         [&](const NodeValue& v) { return guid(v.As<ExpeditionDestination*>()); },
         "destination_ice_cave"},
        {"GetThreatNode",
         {{"_threat", "threat_dust_storm"}},
         [&](const NodeValue& v) { return guid(v.As<ExpeditionThreat*>()); },
         "threat_dust_storm"},
        {"GetCharacterSexNode",
         {{"_character", "char_ilse"}},
         [](const NodeValue& v) { return std::string(v.As<bool>() ? "female" : "male"); },
         "female"},
    };
    // All nodes share one canvas, in the order of cases: the index into cases is also the index
    // into the loaded nodes.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    for (const auto& entry : cases) {
        auto node = NodeRegistry::Instance().Create(entry.ClassName);
        ASSERT_NE(node, nullptr) << entry.ClassName;
        node->Create({0, 0});
        auto record = RecordOf(entry.ClassName, *node);
        // Set after RecordOf so that the case's fields are the ones saved.
        record["fields"] = entry.Fields;
        nodes.push_back(record);
    }
    TempFolder folder;
    std::ofstream(folder / "fields.json") << nlohmann::ordered_json{
        {"type", "SurvivalEvent"},
        {"guid", "authoring-fields"},
        {"name", "fields"},
        {"nodes", nodes}}.dump(1);
    // Loaded on top of the game's assets, which stay in the database.
    _database.LoadFolder(folder.Path());
    ASSERT_THAT(_database.Errors(), IsEmpty());

    auto& canvas = *_database.Find<SurvivalEvent>("authoring-fields");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].ClassName);
        // Two nodes are added to the canvas in each pass, and the index must go on meaning the
        // original. That holds as long as added nodes come after the loaded ones.
        auto copy = canvas.Nodes()[i]->Duplicate();
        // The canvas takes the copy over, leaving the local pointer empty; from here on the
        // returned pointer is the way to reach it.
        auto* copied = canvas.AddNode(std::move(copy));
        ASSERT_NE(copied, nullptr);
        auto& runtime = *copied->RuntimeNode();
        // The value is read at port 0 through the canvas, as a running graph would, so this tests
        // what the copy yields and not just what it stores.
        EXPECT_EQ(cases[i].Read(runtime.GetValueWithErrorHandling<NodeValue>(0, canvas)), cases[i].Expected);
        // A copy of the copy reads the same fields.
        auto second = copied->Duplicate();
        // Guards against a first copy that holds the right value but has lost what a further copy
        // needs to read it from.
        auto& again = *canvas.AddNode(std::move(second))->RuntimeNode();
        EXPECT_EQ(cases[i].Read(again.GetValueWithErrorHandling<NodeValue>(0, canvas)), cases[i].Expected);
    }
}

// Every node of the game's graphs duplicates: no kind fails to read its own fields again.
TEST_F(NodeClassAuthoring, EveryNodeOfTheGamesGraphsDuplicates) {
    _database.LoadFolder(QUELVAR_CONTENT_DIR "/assets");
    ASSERT_THAT(_database.Errors(), IsEmpty());
    std::vector<std::string> failed;
    size_t copied = 0;
    for (const auto* canvas : _database.All<NodeCanvas>()) {
        for (const auto& node : canvas->Nodes()) {
            // Caught per node, so one kind that throws does not hide the others. An entry names
            // the canvas, the node's id and the error.
            try {
                // The operand is polymorphic, so typeid does evaluate it and the duplicate is
                // really made. It is dropped at once and not added to the canvas, whose node list
                // is being iterated.
                EXPECT_EQ(typeid(*node->Duplicate()), typeid(*node));
                ++copied;
            } catch (const std::exception& error) {
                failed.push_back(canvas->Guid() + " " + std::string(node->GetID()) + ": " + error.what());
            }
        }
    }
    EXPECT_THAT(failed, IsEmpty());
    // A floor that keeps the test from passing on few or no graphs, where an empty list of
    // failures would mean nothing.
    EXPECT_GT(copied, 100u) << "the game's graphs loaded";
}

// The resource offer's copy keeps its kinds, amounts and use flag: its own check
// finds the same negative amount.
TEST_F(NodeClassAuthoring, ADuplicatedResourceOfferKeepsItsAmounts) {
    _database.LoadFolder(QUELVAR_FIXTURES_DIR "/choice_checks/assets");
    auto& canvas = *_database.Find<SurvivalEvent>("check-faulty-choices");
    // Chosen by position, so the id is asserted first to catch a change of order in the fixture.
    // The space at the end of the id is part of it.
    const Node& offer = *canvas.Nodes()[1];
    ASSERT_EQ(offer.GetID(), "EE_DisplayChooseResourceNode ");

    auto copy = offer.Duplicate();
    // Taken before the move: afterwards copy is empty, while the node itself lives on in the
    // canvas and the reference still reaches it.
    Node& added = *copy;
    canvas.AddNode(std::move(copy));
    // The amount is not read directly. If the copy had lost the -3, its validation would have no
    // negative value to report.
    added.Validate(canvas);

    // ElementsAre demands exactly this one error, so a further error from the copy fails the test
    // too.
    EXPECT_THAT(added.Messages().Of(EMessageType::ERROR),
                ElementsAre(Pair(0, "Resource of id: 2 in DisplayChooseResourceNode can't be negative. "
                                    "Current value -3")));
}

// Constants and reference nodes copy nothing: the copy holds a new node's value, so a
// duplicated reference names no asset until the author chooses one.
TEST_F(NodeClassAuthoring, ADuplicatedConstantOrReferenceStartsAsANewNode) {
    _database.LoadFolder(QUELVAR_CONTENT_DIR "/assets");
    ASSERT_THAT(_database.Errors(), IsEmpty());
    const auto guid = [](const DataAsset* asset) { return asset ? asset->Guid() : std::string("none"); };
    // Authored is what the loaded node must yield and Copied what its duplicate must yield. An
    // IntNode saved with 7 reads "7", and its copy reads "0".
    const struct {
        std::string ClassName;
        nlohmann::ordered_json Fields;
        std::function<std::string(const NodeValue&)> Read;
        std::string Authored;
        std::string Copied;
    } cases[] = {
        {"IntNode",
         {{"_value", 7}},
         [](const NodeValue& v) { return std::to_string(v.As<int32_t>()); },
         "7",
         "0"},
        {"StringNode",
         {{"_value", "hull"}},
         [](const NodeValue& v) { return v.As<std::string>(); },
         "hull",
         ""},
        {"SurvivalEventNode",
         {{"_event", "event_power_dip"}},
         [&](const NodeValue& v) { return guid(v.As<SurvivalEvent*>()); },
         "event_power_dip",
         "none"},
        {"ConsumableNode",
         {{"_consumable", "item_asset_food"}},
         [&](const NodeValue& v) { return guid(v.As<DataAsset*>()); },
         "item_asset_food",
         "none"},
    };
    // As in the test of copied fields, one canvas holds the nodes in the order of cases, so the
    // index picks the matching expectation.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    for (const auto& entry : cases) {
        auto node = NodeRegistry::Instance().Create(entry.ClassName);
        ASSERT_NE(node, nullptr) << entry.ClassName;
        node->Create({0, 0});
        auto record = RecordOf(entry.ClassName, *node);
        // These values differ from a new node's, which is what makes a copied value
        // distinguishable from a fresh one.
        record["fields"] = entry.Fields;
        nodes.push_back(record);
    }
    TempFolder folder;
    std::ofstream(folder / "fields.json") << nlohmann::ordered_json{
        {"type", "SurvivalEvent"},
        {"guid", "authoring-fresh-copies"},
        {"name", "fresh"},
        {"nodes", nodes}}.dump(1);
    _database.LoadFolder(folder.Path());
    ASSERT_THAT(_database.Errors(), IsEmpty());

    auto& canvas = *_database.Find<SurvivalEvent>("authoring-fresh-copies");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].ClassName);
        // The original is read first: unless it holds its authored value, a copy with the default
        // value would prove nothing about Duplicate.
        auto& original = *canvas.Nodes()[i]->RuntimeNode();
        EXPECT_EQ(cases[i].Read(original.GetValueWithErrorHandling<NodeValue>(0, canvas)), cases[i].Authored);
        // The duplicate goes into the same canvas before it is read, so both readings are made in
        // the same surroundings.
        auto& copy = *canvas.AddNode(canvas.Nodes()[i]->Duplicate())->RuntimeNode();
        EXPECT_EQ(cases[i].Read(copy.GetValueWithErrorHandling<NodeValue>(0, canvas)), cases[i].Copied);
    }
}

} // namespace

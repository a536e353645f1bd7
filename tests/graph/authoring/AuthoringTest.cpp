/*
 * Exercises how graph nodes are authored: duplicated, created from a class name, recreated at a
 * newer version, disconnected, announced to editor callbacks and validated, and how the port type
 * registry is built. Most tests load JSON fixtures into the shared `_database`, pick a node by its
 * index on a canvas, act on it and compare its ports with plain snapshots. The expectations
 * therefore depend on the order of nodes in the fixtures, and a fixture set has to be loaded
 * before its canvas is looked up. The ConnectionTypes tests at the end use no fixture and call
 * `FetchTypes` themselves before their first lookup.
 */
#include "graph/authoring/ContentCheck.h"
#include "graph/authoring/NodeEditorCallbacks.h"
#include "graph/events/EntryNodes.h"
#include "graph/events/EventTag.h"
#include "graph/events/EventTagList.h"
#include "graph/events/EventTagNodes.h"
#include "graph/functions/FunctionCallNodes.h"
#include "graph/model/ConnectionTypes.h"
#include "graph/nodes/ConversionNodes.h"
#include "graph/nodes/ReferenceNodes.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/support/ValueNodeTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quelvar::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

class AuthoringTest : public GraphTest {
protected:
    // Runs before each test body, so the "authoring" canvases are present from the start. Tests
    // that need "authoring_nodes" load it on top of this set.
    AuthoringTest() { LoadFixtures("authoring"); }
    // Handlers and receivers are registered through static calls and may refer to locals of a test
    // body. Without this cleanup a later test that adds a node could call into objects that no
    // longer exist.
    ~AuthoringTest() override { NodeEditorCallbacks::RemoveAll(); }
};

// A copy of what a port shows to the outside, detached from the node. The defaulted equality lets
// a whole port list be compared at once, order included, and a failure in name, type or connection
// state fails the comparison.
struct PortShape {
    std::string Name;
    std::string Type;
    bool Connected;
    bool operator==(const PortShape&) const = default;
};

// A template because inputs and outputs are held as lists of different pointer types. The result
// keeps the order of the list, so comparing it also checks port indices.
template <typename Knob> std::vector<PortShape> Shapes(const GraphList<Knob*>& knobs) {
    std::vector<PortShape> shapes;
    for (const auto* knob : knobs) {
        shapes.push_back({knob->Name(), knob->TypeID(), knob->IsConnected()});
    }
    return shapes;
}

TEST_F(AuthoringTest, DuplicateKeepsTheKindsFieldsAndMakesFreshPortsBelowAndRightOfTheNode) {
    auto& canvas = Canvas<TestEvent>("authoring-faults");
    auto& original = NodeAt<AddEventTagNode>(canvas, 5);

    auto copy = original.Duplicate();

    // The cast proves that the copy has the same kind, and the raw pointer stays usable after
    // `copy` is moved into the canvas, because moving a unique_ptr does not move the node. It
    // relies on `AddNode` accepting the node; a refused one would leave the pointer dangling.
    auto* tagNode = dynamic_cast<AddEventTagNode*>(copy.get());
    ASSERT_NE(tagNode, nullptr);
    EXPECT_NE(tagNode, &original);
    EXPECT_EQ(copy->Name(), "Add event tag");
    EXPECT_FLOAT_EQ(copy->Rect().X, 120);
    EXPECT_FLOAT_EQ(copy->Rect().Y, 220);
    EXPECT_FLOAT_EQ(copy->Rect().Width, 250);
    EXPECT_FLOAT_EQ(copy->Rect().Height, 100);
    // The content check below reports that input 0 of node 5 on the Faults canvas is authored with
    // leading blanks before "In". The plain "In" expected here shows that the ports are built from
    // the class instead of being copied from the original.
    EXPECT_THAT(Shapes(copy->Inputs()),
                ElementsAre(PortShape{"In", "Flow", false},
                            PortShape{"Event tag list", "EventTagListConnection", false},
                            PortShape{"Event tag", "EventTagConection", false}));
    EXPECT_THAT(Shapes(copy->Outputs()), ElementsAre(PortShape{"Out", "Flow", false}));
    // Name and type alone do not tell a multi input from a single one, so the class of the flow
    // input is checked separately.
    EXPECT_NE(dynamic_cast<NodeMultiInput*>(copy->Inputs()[0]), nullptr);

    // The copy works on the authored tag and list: running it forbids the tag
    // before it fails on its unconnected "Out".
    auto& list = *_database.Find<EventTagList>("authoring-tag-list");
    canvas.AddNode(std::move(copy));
    // The node has to be on the canvas before it runs. The failure is part of the expectation, and
    // the check that follows looks at the effect left behind by the part that ran before it.
    NodeFailure([&] { tagNode->ExecuteWithErrorHandling(canvas); });
    EXPECT_TRUE(list.IsTagOnList(_database.Find<EventTag>("authoring-tag")));
}

TEST_F(AuthoringTest, DuplicateOfACallNodeKeepsItsFunctionButOnlyTheFixedPorts) {
    auto& canvas = Canvas<TestEvent>("authoring-faults");
    const auto& original = NodeAt<ExecuteFunctionNode>(canvas, 1);

    const auto copy = original.Duplicate();

    // Both nodes must point to the same function. The ports that mirror that function's inputs and
    // outputs are not carried over, so just the flow pair is expected in the two checks that
    // follow.
    EXPECT_EQ(static_cast<ExecuteFunctionNode&>(*copy).Function(), original.Function());
    EXPECT_THAT(Shapes(copy->Inputs()), ElementsAre(PortShape{"In", "Flow", false}));
    EXPECT_THAT(Shapes(copy->Outputs()), ElementsAre(PortShape{"Out", "Flow", false}));
}

// Node i of the canvas: the copy's ports follow the copied mode where the kind
// rebuilds them, and it computes from the copied values.
struct DuplicateCase {
    // Position in `canvas.Nodes()`, so reordering the fixture's nodes breaks the table.
    size_t Index;
    float Width;
    float Height;
    std::vector<PortShape> Inputs;
    std::vector<PortShape> Outputs;
    // The type held here matters as well as the value: it decides how the result is compared, so a
    // float expectation needs a float literal such as 3.0f.
    NodeValue Value;
};

TEST_F(AuthoringTest, DuplicateCopiesTheModeAndValuesAndBuildsThatModesPorts) {
    const auto open = [](std::string name, std::string type) {
        return PortShape{std::move(name), std::move(type), false};
    };
    // Port names are matched exactly, including the trailing blank in "Value " of case 2. Sizes
    // come from two sources: case 0 expects the size of the duplicated node, while case 3 expects
    // that of a new one.
    const std::vector<DuplicateCase> cases = {
        // Float mode, three operands; the copy keeps the duplicated node's size.
        {0,
         180,
         95,
         {open("Value 1", "Float"), open("Value 2", "Float"), open("Value 3", "Float")},
         {open("Result", "Float")},
         3.75f},
        // Int inputs, and the float result Divide always has; the zero on the spare input is skipped.
        {1,
         150,
         80,
         {open("Value 1", "Int"), open("Value 2", "Int"), open("Value 3", "Int")},
         {open("Result", "Float")},
         3.0f},
        {2, 150, 80, {open("Value ", "Float")}, {open("Result", "Float")}, -2.5f},
        // The size of a new node, not of the one copied (170 x 90).
        {3, 150, 80, {open("Min", "Float"), open("Max", "Float")}, {open("Random", "Float")}, 6.5f},
        // Text kind, yet the two "Int" inputs of a new node.
        {4, 150, 130, {open("Value 1", "Int"), open("Value 2", "Int")}, {open("Output", "Bool")}, false},
    };
    LoadFixtures("authoring_nodes");
    auto& canvas = Canvas("authoring-duplicates");
    // `AddNode` appends, so the copies land behind the originals and indices 0 to 4 keep naming
    // the authored nodes throughout the loop.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Index);
        const Node& original = *canvas.Nodes()[entry.Index];
        auto copy = original.Duplicate();
        // The shift is checked against the original's own position, so the fixture can move a node
        // without touching this table.
        EXPECT_FLOAT_EQ(copy->Rect().X, original.Rect().X + 20);
        EXPECT_FLOAT_EQ(copy->Rect().Width, entry.Width);
        EXPECT_FLOAT_EQ(copy->Rect().Height, entry.Height);
        EXPECT_EQ(Shapes(copy->Inputs()), entry.Inputs);
        EXPECT_EQ(Shapes(copy->Outputs()), entry.Outputs);
        // Taken before the move, since `copy` is null afterwards. The reference remains valid
        // because the canvas takes over the same object.
        auto& runtime = *copy->RuntimeNode();
        canvas.AddNode(std::move(copy));
        const NodeValue value = runtime.GetValueWithErrorHandling<NodeValue>(0, canvas);
        // A bool result is compared directly, and other types go through `ExpectSameValue`. The
        // type is asserted first so that `As<bool>()` is not applied to a value of another type; a
        // mismatch ends the whole test, not just this case.
        if (entry.Value.TypeName() == NodeTypeName<bool>()) {
            ASSERT_EQ(value.TypeName(), NodeTypeName<bool>());
            EXPECT_EQ(value.As<bool>(), entry.Value.As<bool>());
        } else {
            ExpectSameValue(value, entry.Value);
        }
    }
}

// The exact texts a node must log at each level, in order. An empty list is a real expectation:
// that level has to stay silent.
struct CheckCase {
    size_t Index;
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;
};

// Drops the ids and keeps the texts in the map's iteration order, which the cases with more than
// one message at a level rely on.
template <typename Map> std::vector<std::string> Texts(const Map& messages) {
    std::vector<std::string> texts;
    for (const auto& [id, text] : messages) {
        texts.push_back(text);
    }
    return texts;
}

TEST_F(AuthoringTest, ADuplicatedFunctionReferenceKeepsItsFunction) {
    LoadFixtures("authoring_nodes");
    const auto& reference = NodeAt<GetFunctionNode>(Canvas("authoring-duplicates"), 5);
    // Without this guard, two nodes that both lost their function would compare equal and the test
    // would pass on null.
    ASSERT_NE(reference.Function(), nullptr);

    const auto copy = reference.Duplicate();

    EXPECT_EQ(static_cast<GetFunctionNode&>(*copy).Function(), reference.Function());
}

TEST_F(AuthoringTest, LogNodesCheckTheirParametersAndTheLegacySwitchIsMarkedDeprecated) {
    // Starts with a blank because it is appended straight after the full stop that follows the
    // node's name.
    const std::string openIn = " This node will never be invoked.";
    // The count in the "to many parameters" error is the highest index plus one, not the number of
    // placeholders: "Hull {0} at {2}" has two placeholders but needs 3 parameters, and 2 are
    // given. Texts are compared literally, so the spelling has to match what the nodes log.
    const std::vector<CheckCase> cases = {
        // "Hull {0} at {2}": the second parameter is unused, and {2} needs a third.
        {0,
         {},
         {"IN flow input is not connected in node GE_DebugLogNode." + openIn,
          "Input Param 1 is connected but it's not in use. Use {1} in your Text input."},
         {"There is to many parameters in string (3) than a actual parameters list (2)"}},
        {2,
         {"This node is deprecated. Use new version of this node."},
         {"IN flow input is not connected in node QE_SwitchNodeLegacy." + openIn},
         {}},
        {3, {}, {"IN flow input is not connected in node QE_SwitchNode." + openIn}, {}},
        // "{{literal}} {} and {}": an escaped brace, then parameters 0 and 1.
        {4, {}, {"IN flow input is not connected in node GE_DebugLogNode." + openIn}, {}},
    };
    LoadFixtures("authoring_nodes");
    auto& canvas = Canvas("authoring-checks");
    // Stops here if the fixtures did not load cleanly, so that a loading problem is not mistaken
    // for a missing or extra validation message.
    ASSERT_THAT(_database.Errors(), IsEmpty());
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Index);
        auto& node = NodeAt<Node>(canvas, entry.Index);
        // The messages are filled by this call, so it has to come before the three comparisons.
        node.Validate(canvas);
        EXPECT_EQ(Texts(node.Messages().Of(EMessageType::INFO)), entry.Infos);
        EXPECT_EQ(Texts(node.Messages().Of(EMessageType::WARNING)), entry.Warnings);
        EXPECT_EQ(Texts(node.Messages().Of(EMessageType::ERROR)), entry.Errors);
    }
}

// What a freshly created node of one class must look like, with no fixture involved.
struct CreateCase {
    std::string ClassName;
    std::string Title;
    float Width;
    float Height;
    std::vector<PortShape> Inputs;
    std::vector<PortShape> Outputs;
    // Runs parallel to `Inputs`, one flag per port. For "ForIntNode" {true, false, false} means
    // that the flow input "In" takes several connections while the two Int inputs are single.
    std::vector<bool> MultiInputs;
};

TEST_F(AuthoringTest, CreateGivesEachKindItsTitleSizeAndPortsInOrder) {
    const auto open = [](std::string name, std::string type) {
        return PortShape{std::move(name), std::move(type), false};
    };
    const std::vector<CreateCase> cases = {
        {"GreaterNode",
         "Greater",
         150,
         85,
         {open("A", "Int"), open("B", "Int")},
         {open("Result", "Bool")},
         {false, false}},
        {"ForIntNode",
         "For Int",
         150,
         75,
         {open("In", "Flow"), open("Start Index", "Int"), open("End Index", "Int")},
         {open("Loop", "Flow"), open("Current Index", "Int"), open("End Loop", "Flow")},
         {true, false, false}},
        {"AddToListNode",
         "Add to list",
         220,
         50,
         {open("Add to list", "Flow"), open("List", "CNE_List"), open("Item to add", "Object")},
         {open("Out", "Flow"), open("List with addition", "CNE_List")},
         {true, false, false}},
        {"RepeatNode",
         "Repeat",
         150,
         75,
         {open("In", "Flow"), open("Repeats Amount", "Int")},
         {open("Loop", "Flow"), open("Out", "Flow")},
         {true, false}},
        {"GetVariableNode", "Get Variable Node", 300, 200, {}, {}, {}},
        {"FloatToIntNode",
         "Float To Int",
         150,
         60,
         {open("Value", "Float")},
         {open("Result", "Int")},
         {false}},
        {"OnExpeditionEndNode",
         "On Expedition End",
         200,
         30,
         {},
         {open("Character Returned", "Flow"), open("Character Lost", "Flow")},
         {}},
        {"CastToStatusNode",
         "Cast To Status",
         150,
         75,
         {open("Object", "Object")},
         {open("Status", "CharacterStatusConnection")},
         {false}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.ClassName);
        // The registry hands out a bare node by its class name; title, size and ports are checked
        // after `Create` has run on it.
        auto node = NodeRegistry::Instance().Create(entry.ClassName);
        ASSERT_NE(node, nullptr);
        // X and Y differ so that swapping them would show up in the checks.
        node->Create({5, 7});
        EXPECT_EQ(node->Name(), entry.Title);
        EXPECT_FLOAT_EQ(node->Rect().X, 5);
        EXPECT_FLOAT_EQ(node->Rect().Y, 7);
        EXPECT_FLOAT_EQ(node->Rect().Width, entry.Width);
        EXPECT_FLOAT_EQ(node->Rect().Height, entry.Height);
        EXPECT_EQ(Shapes(node->Inputs()), entry.Inputs);
        EXPECT_EQ(Shapes(node->Outputs()), entry.Outputs);
        // The kind of each input is collected in port order and compared as a whole, so a missing
        // or extra input also fails here.
        std::vector<bool> multi;
        for (const auto* input : node->Inputs()) {
            multi.push_back(dynamic_cast<const NodeMultiInput*>(input) != nullptr);
            EXPECT_EQ(input->Side(), NodeSide::Left);
        }
        EXPECT_EQ(multi, entry.MultiInputs);
        for (const auto* output : node->Outputs()) {
            EXPECT_EQ(output->Side(), NodeSide::Right);
            // All outputs share the same side position, whatever their index. Kinds without
            // outputs, such as "GetVariableNode", skip this loop.
            EXPECT_FLOAT_EQ(output->SidePosition(), 20);
        }
    }
}

TEST_F(AuthoringTest, AKindWithoutALayoutCannotBeCreated) {
    // The node itself can be constructed; it is the `Create` call that throws, because this kind
    // gives no layout to build from.
    TestCountNode node;
    EXPECT_THROW(node.Create({0, 0}), platform::EngineException);
}

TEST_F(AuthoringTest, AnOldNodeIsRecreatedKeepingTheConnectionsOfTheOutputsItKeeps) {
    auto& canvas = Canvas("authoring-migration");
    auto& migrated = NodeAt<TestMigratedNode>(canvas, 0);
    auto& reader = NodeAt<TestPassNode>(canvas, 1);
    auto& second = NodeAt<TestPassNode>(canvas, 2);
    // Confirms that the fixture still holds the older version; otherwise the version 2 expected
    // after `Recreate` would prove nothing.
    ASSERT_EQ(migrated.NodeVersion(), 1);

    migrated.Recreate();

    // The log fixes the order of work: wanted outputs are claimed first, then whatever is left
    // over is removed. Removing first would cut the connections that are to be kept. "Old" is
    // logged with its connection because an input was still attached to it.
    EXPECT_THAT(migrated.RecreationLog(),
                ElementsAre("Recreation of node TEST_MigratedNode started",
                            "Recreating output Item in TEST_MigratedNode",
                            "Recreating output Was Item Found in TEST_MigratedNode", "Removing unused knobs",
                            "Removing knob with connection, Old in TEST_MigratedNode",
                            "Recreation of node TEST_MigratedNode finished"));
    EXPECT_THAT(Shapes(migrated.Outputs()),
                ElementsAre(PortShape{"Item", "Item", true}, PortShape{"Was Item Found", "Bool", true}));
    EXPECT_EQ(migrated.NodeVersion(), 2);
    // The kept outputs still feed their inputs, now under their new indices.
    EXPECT_EQ(reader.Input(2).Connection(), &migrated.Output(0));
    // The pointer check alone would pass with a stale index. "Item" sat at output 2 before, as the
    // test on removing connections uses it, and must now be reported as 0 from the input's side.
    EXPECT_EQ(QuelvarNode::GetConnectedoutput(reader.Input(2)), 0);
    EXPECT_EQ(reader.Input(1).Connection(), &migrated.Output(1));
    EXPECT_EQ(QuelvarNode::GetConnectedoutput(reader.Input(1)), 1);
    // Both readers of "Item" survive the move, in their former order.
    EXPECT_THAT(migrated.Output(0).Connections(), ElementsAre(reader.Inputs()[2], second.Inputs()[0]));
    // The removed output's input is free.
    EXPECT_EQ(reader.Input(0).Connection(), nullptr);
    EXPECT_FALSE(reader.Input(0).IsConnected());
}

TEST_F(AuthoringTest, RecreateOutputWithoutAMatchMakesANewUnconnectedOutput) {
    // Neither created nor loaded, so it has no outputs to match. Each wanted output is looked up,
    // reported as not found and made new, and the removal step is still logged although there is
    // nothing to remove.
    TestMigratedNode fresh;
    fresh.Recreate();

    EXPECT_THAT(fresh.RecreationLog(),
                ElementsAre("Recreation of node TEST_MigratedNode started",
                            "Recreating output Item in TEST_MigratedNode",
                            "Output Item in TEST_MigratedNode was not found, creating new output.",
                            "Recreating output Was Item Found in TEST_MigratedNode",
                            "Output Was Item Found in TEST_MigratedNode was not found, creating new output.",
                            "Removing unused knobs", "Recreation of node TEST_MigratedNode finished"));
    EXPECT_THAT(Shapes(fresh.Outputs()),
                ElementsAre(PortShape{"Item", "Item", false}, PortShape{"Was Item Found", "Bool", false}));
    // New outputs are numbered by the order in which they are recreated, so "Was Item Found" gets
    // index 1 after "Item" at 0.
    EXPECT_EQ(fresh.Output(1).PortIndex(), 1);
    EXPECT_EQ(fresh.Output(1).Side(), NodeSide::Right);
}

TEST_F(AuthoringTest, RemovingConnectionsFreesBothEnds) {
    auto& canvas = Canvas("authoring-migration");
    auto& source = NodeAt<TestMigratedNode>(canvas, 0);
    auto& reader = NodeAt<TestPassNode>(canvas, 1);
    auto& second = NodeAt<TestPassNode>(canvas, 2);

    // Output 2 starts with two connections, to `reader` input 2 and `second` input 0. Cutting the
    // first from the input side must also take it off the output's list, while the output still
    // counts as connected through the second.
    reader.Input(2).RemoveConnection();
    EXPECT_THAT(source.Output(2).Connections(), ElementsAre(second.Inputs()[0]));
    EXPECT_TRUE(source.Output(2).IsConnected());
    EXPECT_FALSE(reader.Input(2).IsConnected());

    second.Input(0).RemoveConnection();
    // The cast is unchecked and holds because this input is a multi input in the fixture's node
    // kind. It gives access to the input's own connection list, which must be emptied along with
    // the output's.
    auto& multi = static_cast<NodeMultiInput&>(second.Input(0));
    EXPECT_THAT(multi.Connections(), IsEmpty());
    EXPECT_FALSE(multi.IsConnected());
    EXPECT_THAT(source.Output(2).Connections(), IsEmpty());
    EXPECT_FALSE(source.Output(2).IsConnected());
    // Following an output that leads nowhere yields null instead of failing.
    EXPECT_EQ(source.Output(2).GetCustomNodeAcrossConnection<Node>(), nullptr);
}

// Records the addresses of what it is told about, without owning the nodes or inputs, so tests can
// check both who was announced and how often.
class Receiver : public NodeCallbackReceiver {
public:
    void OnAddNode(Node& node) override { Added.push_back(&node); }
    void OnRemoveConnection(NodeInput& input) override { Removed.push_back(&input); }
    std::vector<Node*> Added;
    std::vector<NodeInput*> Removed;
};

TEST_F(AuthoringTest, ASecondNodeOfASingularKindIsRefusedAndAddedNodesAreAnnounced) {
    auto& canvas = Canvas<TestEvent>("authoring-faults");
    std::vector<Node*> handled;
    // The handler and the receivers are separate channels, and both have to hear about an added
    // node. The lambda refers to a local, which is why the fixture's destructor has to clear it.
    NodeEditorCallbacks::SetAddNodeHandler([&handled](Node& node) { handled.push_back(&node); });
    Receiver receiver;
    NodeEditorCallbacks::AddReceiver(receiver);
    {
        // Registered and destroyed before anything is added. A destroyed receiver must have left
        // the list by itself, otherwise the announcement further down would call into a dead
        // object.
        Receiver gone;
        NodeEditorCallbacks::AddReceiver(gone);
    }

    // The canvas already holds a node of this singular kind, so `AddNode` returns null and logs a
    // warning.
    auto second = std::make_unique<OnActionNode>();
    second->Create({0, 0});
    EXPECT_EQ(canvas.AddNode(std::move(second)), nullptr);
    EXPECT_TRUE(_log.Contains(platform::LogLevel::Warning,
                              "There can be only one instance of EE_OnActionNode on this canvas."));

    auto prepare = std::make_unique<OnPrepareNode>();
    prepare->Create({0, 0});
    Node* added = canvas.AddNode(std::move(prepare));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(canvas.Nodes().back().get(), added);
    EXPECT_EQ(added->ParentCanvas(), &canvas);
    // Exactly one entry in each list also shows that the refused node was not announced to anyone.
    EXPECT_THAT(handled, ElementsAre(added));
    EXPECT_THAT(receiver.Added, ElementsAre(added));

    // Cutting a connection is announced with the input it was cut from, not with the output or the
    // node.
    auto& reader = NodeAt<IntToFloatNode>(canvas, 4);
    reader.Input(0).RemoveConnection();
    EXPECT_THAT(receiver.Removed, ElementsAre(reader.Inputs()[0]));
}

TEST_F(AuthoringTest, MessagesOutsideTheValidationPassAreFlaggedAndAnUnknownLevelIsRefused) {
    TestMessageNode node;
    // `LogMessage` is called directly instead of from inside `Validate`, which is reported in the
    // log but does not throw.
    node.LogMessage("stray", EMessageType::WARNING);
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Error, "This function needs to be invoked inside OnNodeValidate"));
    // The cast forces a value that matches no message level; it has to be refused with an
    // exception instead of being filed somewhere.
    EXPECT_THROW(node.LogMessage("odd", static_cast<EMessageType>(3)), std::out_of_range);
}

TEST_F(AuthoringTest, EachPassKeepsWhatItLogsAgainAndDropsWhatItNoLongerLogs) {
    auto& canvas = Canvas("authoring-migration");
    TestMessageNode node;
    using Map = NodeMessageLog::Messages;

    // Ids count across all levels in logging order, not per level. The warning gets 0, the error 1
    // and the info 2, although each is the sole message at its level.
    node.ToLog = {
        {EMessageType::WARNING, "first"}, {EMessageType::ERROR, "second"}, {EMessageType::INFO, "third"}};
    node.Validate(canvas);
    EXPECT_EQ(node.Messages().Of(EMessageType::WARNING), (Map{{0, "first"}}));
    EXPECT_EQ(node.Messages().Of(EMessageType::ERROR), (Map{{1, "second"}}));
    EXPECT_EQ(node.Messages().Of(EMessageType::INFO), (Map{{2, "third"}}));
    EXPECT_FALSE(_log.Contains(platform::LogLevel::Error, "OnNodeValidate"));

    // The same first message stays, a changed second replaces the old, the third is gone.
    node.ToLog = {{EMessageType::WARNING, "first"}, {EMessageType::WARNING, "second, changed"}};
    node.Validate(canvas);
    EXPECT_EQ(node.Messages().Of(EMessageType::WARNING), (Map{{0, "first"}, {1, "second, changed"}}));
    EXPECT_THAT(node.Messages().Of(EMessageType::ERROR), IsEmpty());
    EXPECT_THAT(node.Messages().Of(EMessageType::INFO), IsEmpty());
    // Validation numbered the node on the canvas it checked: it is not on it.
    EXPECT_EQ(node.Index(), Node::INDEX_UNDEFINED);
}

// A content check message without its file, which is checked separately by its ending so that the
// expected table does not depend on where the fixtures are stored.
struct Expected {
    std::string Canvas;
    int32_t NodeIndex;
    EMessageType Level;
    std::string Text;
    bool operator==(const Expected&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it when a match fails,
// printing for example "Faults #2" and then the level number and text instead of raw bytes.
void PrintTo(const Expected& message, std::ostream* out) {
    *out << message.Canvas << " #" << message.NodeIndex << " [" << static_cast<int>(message.Level) << "] "
         << message.Text;
}

TEST_F(AuthoringTest, TheContentCheckListsEveryNodesMessagesWithItsPlace) {
    std::vector<Expected> found;
    // No second fixture set is loaded here, since its canvases would add messages of their own and
    // come from another file.
    for (const auto& message : ContentCheck::CheckDatabase(_database)) {
        EXPECT_THAT(message.File, ::testing::EndsWith("authoring/canvases.json"));
        found.push_back({message.Canvas, message.NodeIndex, message.Level, message.Text});
    }
    const auto in = [](std::string_view id) {
        return fmt::format("IN flow input is not connected in node {0}. This node will never be invoked.",
                           id);
    };
    // The recreation messages for the Migration canvas appear without a call to `Recreate` in this
    // test, so checking a database also brings old nodes up to date and reports that as INFO. A
    // check therefore changes the nodes it visits.
    const std::vector<Expected> expected = {
        {"Migration", 0, EMessageType::INFO, "Recreation of node TEST_MigratedNode started"},
        {"Migration", 0, EMessageType::INFO, "Recreating output Item in TEST_MigratedNode"},
        {"Migration", 0, EMessageType::INFO, "Recreating output Was Item Found in TEST_MigratedNode"},
        {"Migration", 0, EMessageType::INFO, "Removing unused knobs"},
        {"Migration", 0, EMessageType::INFO, "Removing knob with connection, Old in TEST_MigratedNode"},
        {"Migration", 0, EMessageType::INFO, "Recreation of node TEST_MigratedNode finished"},
        {"Sum Function", 1, EMessageType::ERROR, "Function Sum has the input Count of type Int, not Float"},
        {"Faults", 1, EMessageType::ERROR, "Function Sum has no input Amount"},
        {"Faults", 1, EMessageType::ERROR, "Function Sum has no output Sum"},
        {"Faults", 1, EMessageType::WARNING, "Function Sum output Total has no port on this node"},
        {"Faults", 2, EMessageType::WARNING, in("EE_ExecuteFunctionNode")},
        {"Faults", 2, EMessageType::ERROR, "Node function is not set."},
        {"Faults", 3, EMessageType::WARNING, "Input not connected. Result will be null."},
        {"Faults", 5, EMessageType::WARNING, in("EE_AddEventTagNode")},
        {"Faults", 5, EMessageType::WARNING, "input 0 is named \"     In\", its class names it \"In\""},
        {"Faults", 6, EMessageType::ERROR, "EE_GetInputValueNode works only on a function canvas"},
    };
    // The order of messages is left open, but their number is not: one that is missing, extra or
    // reported twice fails the match.
    EXPECT_THAT(found, UnorderedElementsAreArray(expected));
}

TEST(ConnectionTypes, DeclarationsGiveTheIdentifiersTypesAndPictures) {
    // Builds the registry that the lookups read.
    ConnectionTypes::FetchTypes();
    struct Case {
        std::string_view Identifier;
        std::string_view Type;
        PortColor Color;
        std::string_view OutKnob;
    };
    // An identifier is the name used by ports and need not equal the type behind it: "Bool" stands
    // for "Boolean" and "Int" for "Int32". Colour channels are written as parts of 255, so 105
    // becomes about 0.41.
    const Case cases[] = {
        {"Flow", ConnectionTypes::NULL_TYPE, {1, 1, 1, 1}, "Textures/Knob_Flow.png"},
        {"Bool", "Boolean", {1, 105.0F / 255, 180.0F / 255, 1}, "Textures/Out_Knob.png"},
        {"Int", "Int32", {0, 150.0F / 255, 200.0F / 255, 1}, "Textures/In_Knob.png"},
        {"EventTagConection", "EventTag", {1, 105.0F / 255, 180.0F / 255, 1}, "Textures/Out_Knob.png"},
        {"VisualsData", "VisualsData", {45.0F / 255, 42.5F / 255, 120.0F / 255, 1}, "Textures/Out_Knob.png"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Identifier);
        const auto& data = ConnectionTypes::GetTypeData(entry.Identifier);
        EXPECT_EQ(data.Identifier, entry.Identifier);
        EXPECT_EQ(ConnectionTypes::GetType(entry.Identifier), entry.Type);
        EXPECT_FLOAT_EQ(data.Color.R, entry.Color.R);
        EXPECT_FLOAT_EQ(data.Color.G, entry.Color.G);
        EXPECT_FLOAT_EQ(data.Color.B, entry.Color.B);
        EXPECT_EQ(data.OutKnobTex, entry.OutKnob);
        // The entry must lead back to the declaration it was built from.
        EXPECT_NE(data.Declaration, nullptr);
    }
}

TEST(ConnectionTypes, UnknownIdentifiersFallBackToATypeOfThatNameOrToNone) {
    // There is no fixture to capture the log here, so the sink has to exist before the lookup that
    // is expected to log an error.
    platform::CapturingLogSink log;
    ConnectionTypes::FetchTypes();

    // This is no declared identifier but it is the name of a type, so the lookup yields an entry
    // that uses the name for both fields.
    const auto& byType = ConnectionTypes::GetTypeData("EventTagList");
    EXPECT_EQ(byType.Identifier, "EventTagList");
    EXPECT_EQ(byType.Type, "EventTagList");
    // Asking again returns the same object, so the fallback entry is stored and not built anew for
    // each lookup.
    EXPECT_EQ(&ConnectionTypes::GetTypeData("EventTagList"), &byType);
    // Looked up by type after the fallback entry exists: the declared identifier must still win
    // over the one made up from the type's name.
    EXPECT_EQ(ConnectionTypes::GetTypeDataOfType("EventTagList").Identifier, "EventTagListConnection");

    // Identifiers are case-sensitive. "flow" matches neither the declared "Flow" nor a type, so
    // the lookup returns the "None" entry and logs an error instead of throwing.
    const auto& none = ConnectionTypes::GetTypeData("flow");
    EXPECT_EQ(none.Identifier, "None");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "No TypeData defined for: flow and type could not be found either"));
}

TEST(ConnectionTypes, ATakenIdentifierStopsTheBuildAndKeepsTheRegistry) {
    ConnectionTypes::FetchTypes();
    // The same declaration twice gives the smallest build with a clash; its identifier is the
    // "Bool" named in the expected error.
    const ConnectionTypeDeclaration twice[] = {PortTypeDeclarations()[1], PortTypeDeclarations()[1]};
    // Written as try and catch because the message is examined too. Reaching `ADD_FAILURE` means
    // that no exception came.
    try {
        ConnectionTypes::FetchTypes(twice);
        ADD_FAILURE() << "the build went through";
    } catch (const platform::EngineException& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("Error with Type Declaration Bool"));
    }
    // "Flow" is not among the two declarations passed to the failed build, so finding it shows
    // that the earlier registry is still in place and was not cleared or half replaced.
    EXPECT_EQ(ConnectionTypes::GetTypeData("Flow").Identifier, "Flow");
}

} // namespace
} // namespace quelvar::testing

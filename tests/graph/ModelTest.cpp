/*
 * Reads one loaded canvas through the model classes and checks that it mirrors its file: order,
 * names, identifiers and flags stay as written, even where they disagree. Further tests follow
 * connections from port to node, look nodes up by identifier and by position, and number them.
 * Many expectations compare pointers, as ports and nodes must be the very objects the canvas holds
 * and not equal copies.
 */
#include "graph/events/EntryNodes.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

#include <gmock/gmock.h>

namespace quelvar::testing {
namespace {

using ::testing::ElementsAre;

class ModelTest : public GraphTest {
protected:
    ModelTest() { LoadFixtures("model"); }

    NodeCanvas& Layout() { return Canvas("graph-model-layout"); }
};

TEST_F(ModelTest, KeepsNodesAndPortsInFileOrderWithIdentifiersAsWritten) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    const auto& nodes = Layout().Nodes();
    std::vector<std::string> names;
    for (const auto& node : nodes) {
        names.push_back(node->Name());
    }
    EXPECT_THAT(names,
                ElementsAre("On Action", "Second On Action", "Gather", "Third Flow", "Twin", "Reader"));

    const Node& reader = *nodes[5];
    // The node stands at position 5 but carries the number 7, so a stored index must not be used
    // as a position in the list.
    EXPECT_EQ(reader.Index(), 7);
    ASSERT_EQ(reader.Inputs().size(), 3u);
    // Blanks and letter case are kept: "Flow " and "flow" below are both different from "Flow",
    // and trimming them on load would change which ports count as flow.
    EXPECT_EQ(reader.Inputs()[1]->Name(), "    In");
    EXPECT_EQ(reader.Inputs()[1]->TypeID(), "EventTagConection");
    EXPECT_EQ(reader.Inputs()[2]->TypeID(), "Flow ");
    EXPECT_EQ(reader.Outputs()[0]->TypeID(), "flow");

    const NodeRect& rect = nodes[0]->Rect();
    EXPECT_EQ(rect.X, 10);
    EXPECT_EQ(rect.Height, 30);
    EXPECT_EQ(nodes[0]->Outputs()[0]->Side(), NodeSide::Right);
    EXPECT_EQ(reader.Inputs()[0]->Side(), NodeSide::Left);
    EXPECT_EQ(reader.Inputs()[0]->SidePosition(), Node::DEFAULT_SIDE_POSITION);
}

TEST_F(ModelTest, StoredConnectedFlagIsKeptWhereItDisagreesWithTheConnections) {
    const Node& reader = *Layout().Nodes()[5];
    // The flag and the link are stored apart. Input 1 claims to be connected but has no source,
    // and input 2 has a source but claims none, so neither can stand in for the other.
    EXPECT_TRUE(reader.Inputs()[1]->IsConnected());
    EXPECT_EQ(reader.Inputs()[1]->Connection(), nullptr);
    EXPECT_FALSE(reader.Inputs()[2]->IsConnected());
    EXPECT_EQ(reader.Inputs()[2]->Connection(), Layout().Nodes()[3]->Outputs()[1]);
}

TEST_F(ModelTest, MultiInputListsItsSourcesInConnectionOrderAndNeverFillsTheSingleConnection) {
    const auto& nodes = Layout().Nodes();
    // Casting to a reference throws if the port is not a multi input, so the test stops here
    // rather than use a null.
    const auto& gather = dynamic_cast<const NodeMultiInput&>(*nodes[2]->Inputs()[0]);
    // The sources are nodes 3, 0 and 1 in that order, which neither sorting by position nor
    // reversing the list would give.
    EXPECT_THAT(gather.Connections(),
                ElementsAre(nodes[3]->Outputs()[0], nodes[0]->Outputs()[0], nodes[1]->Outputs()[0]));
    EXPECT_TRUE(gather.IsConnected());
    EXPECT_EQ(gather.Connection(), nullptr);

    // Only the first listed source is followed, here node 3.
    EXPECT_EQ(gather.GetCustomNodeAcrossConnection<Node>(), nodes[3].get());
    // The lookup is chosen by the reference's kind: as a plain input it finds nothing.
    const NodeInput& asInput = gather;
    EXPECT_EQ(asInput.GetCustomNodeAcrossConnection<Node>(), nullptr);
}

TEST_F(ModelTest, OutputWithSeveralInputsLeadsToTheInputConnectedFirst) {
    const auto& nodes = Layout().Nodes();
    const NodeOutput& out = *nodes[2]->Outputs()[0];
    // The input of node 5 was connected before that of node 4, so following the output leads to
    // node 5.
    EXPECT_THAT(out.Connections(), ElementsAre(nodes[5]->Inputs()[0], nodes[4]->Inputs()[0]));
    EXPECT_EQ(out.GetCustomNodeAcrossConnection<TestReadNode>(), nodes[5].get());
    // A first node of the wrong type is an error, whereas an output without any input, as below,
    // gives null.
    EXPECT_THROW(out.GetCustomNodeAcrossConnection<TestCountNode>(), InvalidCastException);
    EXPECT_EQ(nodes[5]->Outputs()[0]->GetCustomNodeAcrossConnection<Node>(), nullptr);
}

TEST_F(ModelTest, FindNodeOfIdStopsAtTheFirstNodeWithTheIdentifier) {
    NodeCanvas& layout = Layout();
    EXPECT_EQ(layout.FindNodeOfId<OnActionNode>("EE_OnActionNode"), layout.Nodes()[0].get());
    // The identifier picks the node and the type is checked afterwards. Asking for a type that the
    // first match does not have gives null; the search does not go on to a later node that would
    // fit.
    EXPECT_EQ(layout.FindNodeOfId<FlowNode>("TEST_CountNode"), layout.Nodes()[2].get());
    // "Twin" answers the same identifier, but the search never gets past "Gather".
    EXPECT_EQ(layout.FindNodeOfId<TestTwinNode>("TEST_CountNode"), nullptr);
    EXPECT_EQ(layout.FindNodeOfId<Node>("EE_OnActionNode "), nullptr);
    EXPECT_EQ(layout.FindNodeOfId<Node>(""), nullptr);
}

TEST_F(ModelTest, GetNodeOfIndexWarnsOutsideTheList) {
    EXPECT_EQ(Layout().GetNodeOfIndex(4), Layout().Nodes()[4].get());
    // Six nodes allow the positions 0 to 5. Outside them the caller gets null and one warning for
    // each call, not an exception.
    EXPECT_EQ(Layout().GetNodeOfIndex(6), nullptr);
    EXPECT_EQ(Layout().GetNodeOfIndex(-1), nullptr);
    EXPECT_THAT(_log.Texts(platform::LogLevel::Warning),
                ElementsAre("There is no node of id: 6 on canvas: Layout",
                            "There is no node of id: -1 on canvas: Layout"));
}

TEST_F(ModelTest, SetNodeNumberStoresThePositionOnlyForAnUndefinedIndex) {
    NodeCanvas& layout = Layout();
    Node& unnumbered = *layout.Nodes()[1];
    Node& misnumbered = *layout.Nodes()[5];
    ASSERT_EQ(unnumbered.Index(), Node::INDEX_UNDEFINED);

    // The undefined number becomes the list position, 1. The node at position 5 keeps its 7, since
    // a number that is already set is not corrected.
    unnumbered.SetNodeNumber(&layout);
    misnumbered.SetNodeNumber(&layout);
    EXPECT_EQ(unnumbered.Index(), 1);
    EXPECT_EQ(misnumbered.Index(), 7);
}

TEST_F(ModelTest, PortIndexOutsideTheNodeIsACheckedError) {
    const Node& reader = *Layout().Nodes()[5];
    EXPECT_EQ(&reader.Input(2), reader.Inputs()[2]);
    // Three inputs allow the indexes 0 to 2. Port access throws where GetNodeOfIndex would warn
    // and return null.
    EXPECT_THROW(reader.Input(3), platform::EngineException);
    EXPECT_THROW(reader.Output(-1), platform::EngineException);
}

} // namespace
} // namespace quelvar::testing

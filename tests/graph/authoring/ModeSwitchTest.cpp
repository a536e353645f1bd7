/*
 * Checks that switching a node to another value mode replaces its ports, cuts the old connections
 * at both ends and updates the stored port bookkeeping. One parameterised test body runs over a
 * table of cases. Each case carries callbacks that reach the concrete node class, so the body
 * itself deals in plain Node references. A separate test covers the opposite rule, that a node
 * whose mode has not changed keeps its connections. Both start from the same int-mode canvas,
 * loaded in the fixture constructor.
 */
#include "graph/nodes/ArithmeticNodes.h"
#include "graph/nodes/RandomValueNodes.h"
#include "graph/support/GraphTest.h"
#include "nodes/compare/EqualityNodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

using ::testing::ElementsAreArray;

// Source (0) feeds the first input of Add (1), Get Random Value (2) and Not Equal (3),
// whose outputs feed Sink (4). All three are authored in int mode with "Int" ports.
class ModeSwitchTest : public GraphTest {
protected:
    ModeSwitchTest() { LoadFixtures("mode_switch"); }

    NodeCanvas& Graph() { return Canvas("mode-switch"); }
};

// Joins name and type, as in "Value 1:Float", so that one ordered comparison catches a wrong
// count, order, name or type.
std::vector<std::string> PortNames(const GraphList<NodeInput*>& inputs) {
    std::vector<std::string> names;
    for (const auto* input : inputs)
        names.push_back(input->Name() + ":" + input->TypeID());
    return names;
}

struct SwitchCase {
    const char* Name;
    // Also fixes the sink input that the node feeds, which is this index minus one.
    size_t NodeIndex;
    // Switches the node to float mode and lets it rebuild its ports.
    std::function<void(Node&)> Switch;
    // Has to return a reference into the node: the test binds it before the switch and reads the
    // updated state through it afterwards. The lambdas spell out their return type because a
    // deduced one would return a copy.
    std::function<const PortBuilding&(Node&)> Ports;
    std::vector<std::string> Inputs;
    std::vector<std::string> Outputs;
};

class ModeSwitchTableTest : public ModeSwitchTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ModeSwitchTableTest, RebuildsThePortsAndLeavesNoConnectionOnEitherEnd) {
    const auto& param = GetParam();
    auto& graph = Graph();
    auto& node = *graph.Nodes().at(param.NodeIndex);
    auto& source = *graph.Nodes().at(0)->Outputs().at(0);
    auto& sink = *graph.Nodes().at(4);
    const auto& ports = param.Ports(node);
    // What the authoring tool stored is kept as it was.
    EXPECT_EQ(ports.LastType, EValueType::INT);
    EXPECT_TRUE(ports.Created);
    EXPECT_EQ(ports.TypeConnection, "Int");

    param.Switch(node);

    EXPECT_THAT(PortNames(node.Inputs()), ElementsAreArray(param.Inputs));
    std::vector<std::string> outputs;
    for (const auto* output : node.Outputs())
        outputs.push_back(output->Name() + ":" + output->TypeID());
    EXPECT_THAT(outputs, ElementsAreArray(param.Outputs));
    for (const auto* input : node.Inputs())
        EXPECT_FALSE(input->IsConnected()) << input->Name();
    // The other end of the cut. The source keeps its own list of the inputs it feeds, so a stale
    // entry could remain here even though the node's new inputs look unconnected.
    for (const auto* fed : source.Connections())
        EXPECT_NE(&fed->Body(), &node) << "the source still feeds the node";
    // The source fed three nodes, one input each. Losing one leaves two, which also shows that the
    // other nodes kept theirs.
    EXPECT_EQ(source.Connections().size(), 2u);
    EXPECT_EQ(ports.LastType, EValueType::FLOAT);
    EXPECT_TRUE(ports.Created);
    EXPECT_FALSE(ports.IsBeingDuplicated);
    // Outputs that were dropped no longer feed the sink; Not Equal keeps its output.
    const bool keepsOutput = param.NodeIndex == 3;
    // Node indices 1, 2 and 3 map to sink inputs 0, 1 and 2, so the Not Equal case looks at input
    // 2 and expects it connected.
    EXPECT_EQ(sink.Inputs().at(param.NodeIndex - 1)->IsConnected(), keepsOutput);

    // A copy takes the bookkeeping and is marked as being duplicated.
    const auto copy = node.Duplicate();
    // The callback casts without a check, so this relies on the copy being of the same class as
    // the node.
    const auto& copied = param.Ports(*copy);
    EXPECT_EQ(copied.LastType, EValueType::FLOAT);
    EXPECT_EQ(copied.TypeConnection, ports.TypeConnection);
    EXPECT_TRUE(copied.IsBeingDuplicated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModeSwitchTableTest,
    ::testing::Values(
        SwitchCase{"Add",
                   1,
                   [](Node& node) {
                       auto& add = static_cast<AddNode&>(node);
                       // The mode goes first so that UpdatePorts finds a change to act on; with
                       // the mode unchanged it leaves the connections alone.
                       add.SetMode(EValueType::FLOAT);
                       add.UpdatePorts();
                   },
                   [](Node& node) -> const PortBuilding& { return static_cast<AddNode&>(node).Ports(); },
                   {"Value 1:Float", "Value 2:Float", "Value 3:Float"},
                   {"Result:Float"}},
        SwitchCase{
            "GetRandomValue",
            2,
            [](Node& node) {
                auto& random = static_cast<GetRandomValueNode&>(node);
                random.SetProperties(EValueType::FLOAT, "Float");
                // A failed assertion returns from this lambda only. The test body carries on and
                // then reports the ports that were not rebuilt.
                ASSERT_TRUE(random.ShouldCreateInputs());
                random.CreateInputs();
            },
            [](Node& node) -> const PortBuilding& { return static_cast<GetRandomValueNode&>(node).Ports(); },
            {"Min:Float", "Max:Float"},
            {"Random:Float"}},
        SwitchCase{"NotEqual",
                   3,
                   [](Node& node) {
                       auto& notEqual = static_cast<NotEqualNode&>(node);
                       notEqual.SetProperties(EValueType::FLOAT, "Float");
                       notEqual.UpdatePorts();
                   },
                   [](Node& node) -> const PortBuilding& { return static_cast<NotEqualNode&>(node).Ports(); },
                   {"Value 1:Float", "Value 2:Float"},
                   {"Output:Bool"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ModeSwitchTest, AnUnchangedModeRebuildsNothing) {
    auto& add = NodeAt<AddNode>(Graph(), 1);
    EXPECT_FALSE(add.HasTypeChanged());
    add.UpdatePorts();
    // Rebuilt inputs come back unconnected, as the table test shows, so a connection that survives
    // means this port was not rebuilt.
    EXPECT_TRUE(add.Inputs().at(0)->IsConnected());
    auto& random = NodeAt<GetRandomValueNode>(Graph(), 2);
    EXPECT_FALSE(random.ShouldCreateInputs());
}

} // namespace
} // namespace quelvar::testing

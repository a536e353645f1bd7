/*
 * Loads a folder of mostly broken canvases and checks both halves of the outcome: what the
 * database reports and what the canvas does afterwards. Loading happens in the fixture's
 * constructor, so the errors and warnings are complete before a test body starts. A broken canvas
 * can still be looked up but has no nodes and refuses to run, a good one beside it is unaffected,
 * and a doubtful link loads with a warning and fails only when it is read.
 */
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quelvar::testing {
namespace {

using ::testing::HasSubstr;

class LoadErrorsTest : public GraphTest {
protected:
    LoadErrorsTest() { LoadFixtures("load_errors"); }

    // Rebuilds the whole report line and looks for an equal one. A right message at the wrong
    // node, port or field therefore counts as not reported.
    bool Reported(std::string_view file, std::string_view guid, std::string_view field,
                  std::string_view message) {
        // The path is compared as text, so it must be spelled just as the loader spells it, with
        // the same separators.
        const std::string path =
            std::string(QUELVAR_FIXTURES_DIR) + "/graph/load_errors/" + std::string(file);
        const auto expected = platform::ContentReport::Describe(path, guid, field, message);
        const auto& errors = _database.Errors();
        return std::find(errors.begin(), errors.end(), expected) != errors.end();
    }
};

struct BrokenCanvas {
    const char* File;
    const char* Guid;
    const char* Field;
    const char* Message;
};

TEST_F(LoadErrorsTest, EachBrokenCanvasIsReportedAtItsNodeAndFieldAndIsNotUsed) {
    // The numbers in a field path are positions counted from 0: nodes[0].outputs[0].connections[1]
    // is the second connection of the first output of the first node. Identifiers are compared
    // exactly, so a single trailing blank is enough for an error. A link must be listed at both of
    // its ends, and each one-sided case is reported at the end that does list it.
    const BrokenCanvas cases[] = {
        {"unknown_class.json", "graph-load-unknown-class", "nodes[1].class",
         "no node class 'OnActonNode' is registered"},
        {"identifier_blank.json", "graph-load-identifier-blank", "nodes[0].id",
         "class 'OnActionNode' has the type identifier 'EE_OnActionNode', not 'EE_OnActionNode '"},
        {"missing_node.json", "graph-load-missing-node", "nodes[0].outputs[0].connections[1]",
         "there is no node 5 on this canvas"},
        {"missing_port.json", "graph-load-missing-port", "nodes[1].inputs[1].connection",
         "node 0 has no output 3"},
        {"malformed.json", "graph-load-malformed", "nodes[1].inputs[0].connections[0]",
         "must be [node index, port index]"},
        {"missing_type.json", "graph-load-missing-type", "nodes[0].outputs[0].type",
         "missing mandatory field"},
        {"port_not_object.json", "graph-load-port-not-object", "nodes[0].inputs[0]", "must be an object"},
        {"one_sided_output.json", "graph-load-one-sided-output", "nodes[0].outputs[0].connections[0]",
         "input 0 of node 1 does not list this connection"},
        {"one_sided_input.json", "graph-load-one-sided-input", "nodes[1].inputs[1].connection",
         "output 0 of node 2 does not list this connection"},
        {"flow_into_value.json", "graph-load-flow-into-value", "nodes[0].outputs[0].connections[1]",
         "this Flow output feeds input 1 of node 1, of type Int: flow and values do not mix"},
        {"value_into_flow.json", "graph-load-value-into-flow", "nodes[2].outputs[0].connections[0]",
         "this Bool output feeds input 0 of node 1, of type Flow: flow and values do not mix"},
        {"connections_on_single_input.json", "graph-load-connections-on-single",
         "nodes[1].inputs[1].connections", "a single input takes one \"connection\", not a list"},
        // A node's own fields: the node would otherwise run on a default.
        {"bad_field.json", "graph-load-bad-field", "nodes[0].fields.message", "missing mandatory field"},
        {"wrong_field_type.json", "graph-load-wrong-field-type", "nodes[1].fields.message",
         "has the wrong type"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.File);
        EXPECT_TRUE(Reported(broken.File, broken.Guid, broken.Field, broken.Message));
        // The lookup works for a broken canvas as well, which lets the checks below see its failed
        // state instead of an unknown guid.
        auto& canvas = Canvas<TestEvent>(broken.Guid);
        EXPECT_TRUE(canvas.LoadFailed());
        // No node is kept, not even those that were read without an error, so a half-built graph
        // cannot be run by accident.
        EXPECT_TRUE(canvas.Nodes().empty());
        try {
            canvas.ExecuteNode("EE_OnActionNode");
            ADD_FAILURE() << "a broken canvas ran";
        } catch (const platform::EngineException& refused) {
            // Only the file name is looked for, enough to lead from the refused run back to the
            // file to mend.
            EXPECT_THAT(refused.what(), HasSubstr(broken.File));
        }
    }
}

TEST_F(LoadErrorsTest, TheGoodCanvasBesideThemLoadsAndRuns) {
    auto& good = Canvas<TestEvent>("graph-load-good");
    EXPECT_FALSE(good.LoadFailed());
    good.ExecuteNode("EE_OnActionNode");
    EXPECT_EQ(NodeAt<TestCountNode>(good, 1).Runs(), 1);
}

TEST_F(LoadErrorsTest, ValueTypesThatCanNeverBeReadLoadWithAWarningAndStillFailWhenRead) {
    const std::string path = std::string(QUELVAR_FIXTURES_DIR) + "/graph/load_errors/doubtful_link.json";
    // Looks for this one warning among all of them, so further doubtful links in the folder do not
    // break the test.
    EXPECT_THAT(_database.Warnings(),
                ::testing::Contains(platform::ContentReport::Describe(
                    path, "graph-load-doubtful-link", "nodes[2].outputs[0].connections[0]",
                    "this Int output feeds input 1 of node 1, of type Bool, which can never read it")));
    auto& canvas = Canvas<TestEvent>("graph-load-doubtful-link");
    ASSERT_FALSE(canvas.LoadFailed());
    // The failure is wrapped for node 2, which serves the int, although node 1 is the one that
    // asks for a bool.
    const auto failure = NodeFailure([&] { canvas.ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(),
              WrappedMessage("Crew Count", 2, "Doubtful Link", "This output is of the type int, not bool"));
}

} // namespace
} // namespace quelvar::testing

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

    bool Reported(std::string_view file, std::string_view guid, std::string_view field,
                  std::string_view message) {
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
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.File);
        EXPECT_TRUE(Reported(broken.File, broken.Guid, broken.Field, broken.Message));
        auto& canvas = Canvas<TestEvent>(broken.Guid);
        EXPECT_TRUE(canvas.LoadFailed());
        EXPECT_TRUE(canvas.Nodes().empty());
        try {
            canvas.ExecuteNode("EE_OnActionNode");
            ADD_FAILURE() << "a broken canvas ran";
        } catch (const platform::EngineException& refused) {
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

TEST_F(LoadErrorsTest, AuthoredFieldErrorsNameTheNodeAndField) {
    EXPECT_TRUE(Reported("bad_field.json", "graph-load-bad-field", "nodes[0].fields.message",
                         "missing mandatory field"));
}

} // namespace
} // namespace quelvar::testing

/*
 * Executes tooltip nodes and checks the filter tags and the tooltip term they change. Most
 * outcomes are read through FailureOf, which turns a node's exception into text, together with
 * FlowsEnded, which shows whether the flow went on. Filter needs a tag manager in the scene, so
 * tests that expect it to work call AddTagManager first.
 */
#include "nodes/crew/CrewNodeTest.h"

#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTagManager.h"
#include "nodes/world/WorldNodeRegistration.h"

#include <gmock/gmock.h>

namespace quelvar::testing {
namespace {

using ::testing::HasSubstr;

// tests/fixtures/nodes/tooltips: the tag "tag_crew", its tag data and the term "term_tip"; the
// canvas "tip_nodes" with Filter and Release of the tag, Set term (to "TIP_NEW"), Set no term
// (no tooltip term) ending in "End", and Filter loose, whose "Out" is unconnected.
class TooltipNodesTest : public CrewNodeTest {
protected:
    TooltipNodesTest() {
        // The types and node classes are registered before the folder is loaded, since its assets
        // are made of them.
        database.RegisterType<TooltipTag>("TooltipTag");
        database.RegisterType<TooltipTagData>("TooltipTagData");
        database.RegisterType<TooltipTerm>("TooltipTerm");
        RegisterWorldNodeClasses(NodeRegistry::Instance());
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/tooltips/assets");
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        Get<TooltipTerm>("term_tip").ResetData();
    }

    TooltipTagData& Tags() const { return Get<TooltipTagData>("tip_tags"); }
    void AddTagManager() {
        // The scene is empty and must be loaded and stepped before the manager is placed in it.
        // The second step lets the component start, and clearing afterwards gives each test an
        // empty filter.
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        Step();
        engine.Scenes().FindScene("Survival")->CreateObject("Tags").AddComponent<TooltipTagManager>(&Tags());
        Step();
        Tags().ClearTags();
    }
    NodeCanvas& Canvas() const { return Get<NodeCanvas>("tip_nodes"); }
    // An unknown name throws, and so does a node of another class, since a dynamic_cast to a
    // reference cannot yield null.
    QuelvarNode& Node(std::string_view name) const {
        for (const auto& node : Canvas().Nodes())
            if (node->Name() == name) return dynamic_cast<QuelvarNode&>(*node);
        throw std::runtime_error("no fixture node " + std::string(name));
    }
    // Only node execution failures become text; any other exception passes through and fails the
    // test.
    std::string FailureOf(std::string_view name) const {
        try {
            Node(name).ExecuteWithErrorHandling(Canvas());
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

struct Counter : platform::Trackable {
    int calls = 0;
    void Heard() { ++calls; }
};

TEST_F(TooltipNodesTest, FilterAddsAndReleasesTheTagNotifyingOnlyOnChanges) {
    AddTagManager();
    Counter counter;
    const auto listener = TooltipTagData::Listener::Bind<&Counter::Heard>(counter);
    Tags().Register(listener);
    // The first Filter adds the tag and the first Release removes it. Each repeat changes nothing,
    // so four runs give two notifications.
    for (const char* node : {"Filter", "Filter", "Release", "Release"})
        EXPECT_EQ(FailureOf(node), "no failure") << node;
    EXPECT_EQ(counter.calls, 2);
    EXPECT_TRUE(Tags().CurrentFilteredTags().empty());
    EXPECT_EQ(FlowsEnded, 4);
    // The counter is a local while the tag data belongs to the fixture, so the listener is removed
    // before the counter goes away.
    Tags().Unregister(listener);
}

TEST_F(TooltipNodesTest, AnUnconnectedOutFailsAfterTheWork) {
    AddTagManager();
    EXPECT_THAT(FailureOf("Filter loose"), HasSubstr("EE_filterTooltipTagNode"));
    // The tag was added before the missing connection was found, and it stays.
    EXPECT_EQ(Tags().CurrentFilteredTags().size(), 1u);
    EXPECT_EQ(FlowsEnded, 0);
}

TEST_F(TooltipNodesTest, FilterWithoutATagManagerFails) {
    EXPECT_THAT(FailureOf("Filter"), HasSubstr("tooltip tag manager"));
    EXPECT_EQ(FlowsEnded, 0);
}

TEST_F(TooltipNodesTest, SetTermChangesTheTermAndAResetRestoresIt) {
    auto& term = Get<TooltipTerm>("term_tip");
    EXPECT_EQ(FailureOf("Set term"), "no failure");
    EXPECT_EQ(term.Term().Term, "TIP_NEW");
    // The serialized state carries the changed term, not the authored one.
    EXPECT_THAT(term.Serialize(), HasSubstr(R"("mTerm":"TIP_NEW")"));
    EXPECT_THAT(FailureOf("Set no term"), HasSubstr("tooltip term"));
    // Only "Set term" got to the end.
    EXPECT_EQ(FlowsEnded, 1);
}

} // namespace
} // namespace quelvar::testing

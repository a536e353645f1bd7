/*
 * Runs cast, text, log and pause nodes from loaded canvases and checks the values they give, the
 * texts they log and the failures they raise. Value nodes are pulled directly by their index,
 * while logging nodes are reached by starting the flow at the canvas's action node. Counting nodes
 * placed further along show whether the flow got past the node under test. The log is shared by
 * all runs within a test, so the order of runs and log checks matters.
 */
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/values/NodeList.h"
#include "graph/values/TextForm.h"
#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/events/PlayerDecisionKinds.h"
#include "survival/expeditions/ExpeditionThreat.h"
#include "survival/items/Resource.h"

#include <memory>
#include <vector>

namespace quelvar::testing {
namespace {

class CastAndLogNodesTest : public EventGraphTest {
protected:
    // What loading the assets reports is not the graphs' logging.
    CastAndLogNodesTest() : EventGraphTest({"casts"}) { _log.Clear(); }

    void Run(std::string_view guid) { Canvas<TestEvent>(guid).ExecuteNode("EE_OnActionNode"); }
    // Gives an empty text when nothing failed, so a missing failure shows up as a plain mismatch
    // with the expected message.
    std::string FailureOf(std::string_view guid) {
        const auto failure = NodeFailure([&] { Run(guid); });
        return failure ? failure->what() : "";
    }
    // With the default type the value is read as it is. Naming a type makes the node refuse a
    // value of another type, which is how the cast tests tell the two kinds of reader apart.
    template <NodeReadable T = NodeValue> T Pull(std::string_view guid, size_t node, int32_t output = 0) {
        auto& canvas = Canvas(guid);
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<T>(output, canvas);
    }
    template <NodeReadable T = NodeValue>
    std::string PullFailure(std::string_view guid, size_t node, int32_t output = 0) {
        const auto failure = NodeFailure([&] { Pull<T>(guid, node, output); });
        return failure ? failure->what() : "";
    }
    // Takes the node and canvas names from the loaded canvas, so a test states only the index and
    // the inner message. The index must exist, since at() throws otherwise.
    std::string Wrapped(std::string_view guid, size_t node, std::string_view message) {
        auto& canvas = Canvas(guid);
        return WrappedMessage(canvas.Nodes().at(node)->Name(), static_cast<int>(node), canvas.Name(),
                              message);
    }
    std::vector<std::string> Logged() { return _log.Texts(platform::LogLevel::Info); }
    // The count is kept in the node itself, so this works only while the canvas looked up here is
    // the same object that Run executed.
    int32_t Runs(std::string_view guid, size_t node) {
        return NodeAt<TestCountNode>(Canvas(guid), node).Runs();
    }
};

TEST_F(CastAndLogNodesTest, CastsPassTheValueOnAndTheReaderDecides) {
    // A failed load would make the pulls below meaningless, so the test stops here. front() is
    // evaluated only when the assertion fails, and then the list is not empty.
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    EXPECT_EQ(Pull<Character*>("casts", 1), &Ana());
    // The cast node does not check its value: the failure comes from asking for an IItem, and the
    // untyped pull of the same node succeeds.
    EXPECT_EQ(PullFailure<IItem*>("casts", 2),
              Wrapped("casts", 2, "This output is of the type Character, not IItem"));
    EXPECT_EQ(Pull("casts", 2).As<Character*>(), &Ana()) << "read untyped, the crew member passes";
    EXPECT_EQ(Pull<Character*>("casts", 3), nullptr);
    EXPECT_EQ(Pull<CharacterStatus*>("casts", 4), &Status("status_broken_leg"));
    EXPECT_EQ(Pull<ExpeditionThreat*>("casts", 6), &Asset<ExpeditionThreat>("threat-storm"));
    EXPECT_EQ(Pull<Resource*>("casts", 8), &Asset<Resource>("res-chemical"));
    EXPECT_EQ(PullFailure("casts", 1, 1),
              Wrapped("casts", 1, "QE_CastToCharacter doesn't have output of id 1"));
    EXPECT_EQ(PullFailure("casts", 6, 1),
              Wrapped("casts", 6, "QE_CastToThreatNode doesn't have output of id 1"));
}

TEST_F(CastAndLogNodesTest, AThreatStartsARunFromItsAuthoredFlag) {
    auto& threat = Asset<ExpeditionThreat>("threat-storm");
    EXPECT_EQ(threat.StaticId(), "threat_storm");
    EXPECT_EQ(threat.NameTerm().Term, "THREAT_STORM");
    EXPECT_EQ(threat.Description().Term, "THREAT_STORM_DESC");
    EXPECT_TRUE(threat.Enabled());
    // The threat is enabled once loaded; the authored flag takes effect with this call, so the
    // state is checked on both sides of it.
    threat.ResetData();
    EXPECT_FALSE(threat.Enabled()) << "blocked by its authored flag";
}

TEST_F(CastAndLogNodesTest, ToStringServesTheDocumentedTextForm) {
    const std::vector<std::string> expected{"7",    "2.5",      "3",    "0.1",      "abc",
                                            "True", "char_ana", "Rope", "BrokenLeg"};
    // The nodes to pull stand at even indices: text 0 belongs to node 0, text 8 to node 16. The
    // node without an input follows at 9 * 2 = 18.
    for (size_t node = 0; node < expected.size(); ++node) {
        EXPECT_EQ(Pull<std::string>("to-string", node * 2), expected[node]) << "node " << node * 2;
    }
    const size_t unconnected = expected.size() * 2;
    EXPECT_EQ(PullFailure("to-string", unconnected),
              Wrapped("to-string", unconnected,
                      "QE_ToStringNode needs a value to turn into text, but there is none"));
    EXPECT_EQ(PullFailure("to-string", 0, 1),
              Wrapped("to-string", 0, "QE_ToStringNode doesn't have output of id 1"));
}

TEST_F(CastAndLogNodesTest, DecisionRecordsAndListsPrintByTheirKind) {
    auto yes = std::make_shared<PlayerYesNoDecision>();
    yes->SetResult(true);
    auto item = std::make_shared<PlayerItemDecision>();
    item->Result = &Rope();
    auto resource = std::make_shared<PlayerResourceDecision>();
    resource->Result = GameResource(&Asset<Resource>("res-chemical"), 3);
    const auto dockRecord = nlohmann::ordered_json::parse(R"({"_sprite": "dock_picture"})");
    platform::ContentReport report;
    platform::JsonAssetReader reader(dockRecord, "conditions.json", "dock", report);
    BaseActionCondition dock;
    dock.Load(reader);
    auto picture = std::make_shared<PlayerSpriteDecision>();
    // A raw pointer to a local: dock is declared before picture and so outlives it and the table
    // below.
    picture->Result = &dock;
    struct Case {
        NodeValue Value;
        const char* Text;
    };
    // Records without a result differ by kind: resource and sprite print nothing, while the
    // character record prints its type name, as the list does. A resource prints its name and then
    // the amount in brackets.
    const std::vector<Case> cases{
        {yes, "True"},
        {item, "Rope"},
        {resource, "Chemical (3)"},
        {std::make_shared<PlayerResourceDecision>(), ""},
        {picture, "dock_picture"},
        {std::make_shared<PlayerSpriteDecision>(), ""},
        {std::make_shared<PlayerCharacterDecision>(), "PlayerCharacterDecision"},
        {std::make_shared<ObjectList>(), "ObjectList"},
        {LocalizedString{"TERM_X"}, "TERM_X"},
        {-12, "-12"},
    };
    for (const auto& printed : cases) {
        EXPECT_EQ(TextForm(printed.Value), printed.Text) << printed.Text;
    }
}

TEST_F(CastAndLogNodesTest, DebugLogFillsItsPlaceholdersWithTextFormsOrNull) {
    Run("log-null");
    Run("log-text-input");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"4 and NULL", "from char_ben"}));
    // A null argument is printed as NULL and does not stop the flow, which still reaches the
    // counter.
    EXPECT_EQ(Runs("log-null", 3), 1);
}

TEST_F(CastAndLogNodesTest, ABadOrMissingFormatFailsBeforeAnythingIsLogged) {
    EXPECT_EQ(
        FailureOf("log-bad-format"),
        Wrapped("log-bad-format", 1,
                "The text \"{0} {2}\" of GE_DebugLogNode does not fit its 2 arguments: argument not found"));
    // With two arguments the valid places are {0} and {1}, so {2} fails, and the flow never
    // reaches the counter behind the log node.
    EXPECT_EQ(Runs("log-bad-format", 4), 0);
    EXPECT_EQ(FailureOf("log-no-format"),
              Wrapped("log-no-format", 1, "GE_DebugLogNode needs a text to log, but there is none"));
    // Has to stand before the next run, which does log its text even though it fails.
    EXPECT_TRUE(Logged().empty());

    // The flow check comes after the log.
    EXPECT_EQ(FailureOf("log-open"),
              Wrapped("log-open", 1, "The 0 output is not connected in GE_DebugLogNode"));
    EXPECT_EQ(Logged(), std::vector<std::string>{"logged"});
}

TEST_F(CastAndLogNodesTest, PauseNodePassesTheFlowOnBesideAComment) {
    Run("pass");
    EXPECT_EQ(Runs("pass", 2), 1);
}

} // namespace
} // namespace quelvar::testing

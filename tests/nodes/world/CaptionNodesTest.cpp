/*
 * Runs the nodes that set the day title, the custom day number and the planet landing flag inside
 * a started campaign, and checks the variables they write and, for the first two, the caption
 * shown after the night. The fixture builds its canvas in code, writes it as JSON to a temporary
 * folder and loads that into the running campaign's database. A test then executes single nodes by
 * their index on the canvas and turns a node failure into text it can compare.
 */
#include "support/CampaignRun.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/runtime/QuelvarNode.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/ui/Label.h"
#include "support/TempFolder.h"
#include "support/TestGraph.h"
#include "survival/daycycle/SurvivalData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quelvar::testing {

namespace {

using ::testing::HasSubstr;
using Json = TestGraph::Json;

// A started campaign day with one canvas: each node alone before the end, and two whose "Out"
// leads nowhere.
class CaptionNodesTest : public ::testing::Test {
protected:
    // The values are the order of the Add calls in the constructor. Index 0 is the end node, so
    // the nodes under test start at 1, and an Add placed between them shifts the rest.
    enum Node : size_t { TITLE = 1, CUSTOM_DAY = 2, NO_LANDING = 3, LOOSE_LANDING = 4, LOOSE_TITLE = 5 };

    CaptionNodesTest() : run(folder.Path()) {
        run.StartNewGame();
        TestGraph graph;
        const TestGraph::Port in{"In", "Flow", true};
        const TestGraph::Port out{"Out", "Flow"};
        const TestGraph::Port title{"Title", "LocalizedString"};
        const TestGraph::Port replace{"Replace day title", "Bool"};
        const TestGraph::Port show{"Show Animation", "Bool"};
        const auto term = [](const char* key) { return Json{{"mTerm", key}}; };
        const int end = graph.Add("EndFlowNode", "EE_EndFlowNode", {in});
        const int titled = graph.Add(
            "SetDayTitleNode", "EE_setDayTitleNode", {in, title, replace}, {out},
            {{"_valueToSet", term("DAY_TITLE_CALM")}, {"_dayTitleReplacesDayNumber", false}}, "Title");
        const int custom = graph.Add("SetCustomDayNumberStringNode", "EE_setCustomDayNumberStringNode",
                                     {in, {"Custom string", "LocalizedString"}}, {out},
                                     {{"_valueToSet", term("CUSTOM_DAY")}}, "Custom day");
        const int landing =
            graph.Add("SetPlanetLandingAnimationNode", "QE_SetPlanetLandingAnimationNode",
                      {{"In", "Flow"}, show}, {out}, {{"_showAnimation", false}}, "No landing");
        graph.Add("SetPlanetLandingAnimationNode", "QE_SetPlanetLandingAnimationNode", {{"In", "Flow"}, show},
                  {out}, {{"_showAnimation", true}}, "Loose landing");
        graph.Add("SetDayTitleNode", "EE_setDayTitleNode", {in, title, replace}, {out},
                  {{"_valueToSet", term("DAY_TITLE_STORM")}, {"_dayTitleReplacesDayNumber", true}},
                  "Loose title");
        // Just these three get a successor; the two loose nodes stay unlinked, which is what makes
        // them fail.
        for (const int node : {titled, custom, landing})
            graph.Link(node, 0, end, 0);
        TestGraph::Write(assets.Path() / "caption_nodes.json",
                         Json::array({graph.Canvas("ReportEvent", "caption_nodes")}));
        run.database.LoadFolder(assets.Path());
        // The streamed front() is reached only when the check fails, so it is not called on an
        // empty error list.
        EXPECT_TRUE(run.database.Errors().empty()) << run.database.Errors().front();
    }

    NodeCanvas& Graph() const { return run.Get<ReportEvent>("caption_nodes"); }
    // Returns the message of a node failure and lets other exceptions through, so a wrong index or
    // a node of another class ends the test instead of passing for a node failure.
    std::string FailureOf(Node node) const {
        try {
            dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node)).ExecuteWithErrorHandling(Graph());
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    std::string Caption() const { return run.DayCycle().Settings().ObscurerText.Get()->Text; }
    int Day() const { return run.Get<SurvivalData>("survival_data").CurrentDay; }

    // run is built from folder's path, so folder has to be declared before it. Members are
    // destroyed in reverse, which keeps both folders until the campaign is gone.
    TempFolder folder;
    TempFolder assets;
    CampaignRun run;
};

TEST_F(CaptionNodesTest, ACustomDayNumberStoresTheTermsKeyAndFormatsTheNextCaption) {
    EXPECT_EQ(FailureOf(CUSTOM_DAY), "no failure");
    EXPECT_EQ(run.Get<GlobalStringVariable>("custom_day_number").Value, "CUSTOM_DAY")
        << "the key, not its text";
    EXPECT_TRUE(run.Get<GlobalBoolVariable>("custom_day_number_set").Value);
    run.EndDay();
    // Day() is read after EndDay, so the expected number is the one the campaign holds after the
    // night.
    EXPECT_EQ(Caption(), "Sol " + std::to_string(Day()));
}

// The second title and flag win; the loose one fails only after writing them.
TEST_F(CaptionNodesTest, TheLastTitleSetBeforeTheNightIsShownAndAnUnconnectedOutFailsAfterTheWork) {
    auto& title = run.Get<GlobalLocalizedStringVariable>("day_title");
    auto& replaces = run.Get<GlobalBoolVariable>("day_title_replaces_number");
    EXPECT_EQ(FailureOf(TITLE), "no failure");
    EXPECT_EQ(title.Value.Term, "DAY_TITLE_CALM");
    EXPECT_FALSE(replaces.Value);
    EXPECT_THAT(FailureOf(LOOSE_TITLE), HasSubstr("EE_setDayTitleNode"));
    EXPECT_EQ(title.Value.Term, "DAY_TITLE_STORM");
    EXPECT_TRUE(replaces.Value);
    run.EndDay();
    // The whole caption is the title: with the flag true no day number is left in it.
    EXPECT_EQ(Caption(), "The storm");
}

TEST_F(CaptionNodesTest, TheLandingFlagIsTheOppositeOfShowingAndALooseOutFailsAsANode) {
    auto& data = run.Get<SurvivalData>("survival_data");
    // Starts from false, so the true expected next has to come from the node.
    data.LandedOnPlanet = false;
    EXPECT_EQ(FailureOf(NO_LANDING), "no failure");
    EXPECT_TRUE(data.LandedOnPlanet);
    EXPECT_THAT(FailureOf(LOOSE_LANDING), HasSubstr("QE_SetPlanetLandingAnimationNode"));
    EXPECT_FALSE(data.LandedOnPlanet) << "set before the missing successor fails";
}

} // namespace
} // namespace quelvar::testing

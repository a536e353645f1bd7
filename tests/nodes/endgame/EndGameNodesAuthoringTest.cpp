/*
 * Pins what the end game nodes show in the editor: a class is created by name through the shared
 * registry, gets its ports from Create, and is compared with a table of titles and ports. The
 * second test validates two setters with nothing connected and reads the messages left on the
 * nodes. Both tests register the classes on the same registry instance, so registration has to
 * bear being repeated within one process.
 */
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeKnob.h"
#include "graph/model/NodeRegistry.h"
#include "nodes/endgame/EndGameNodeRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;

namespace {

struct LayoutCase {
    const char* ClassName;
    const char* Title;
    std::vector<std::string> Inputs;
    std::vector<std::string> Outputs;
};

// Joins name and type into one string, such as "In:Flow", so that a single vector comparison
// checks the number, order, names and types of the ports at once.
std::vector<std::string> Names(const auto& ports) {
    std::vector<std::string> names;
    for (const auto* port : ports)
        names.push_back(port->Name() + ":" + port->TypeID());
    return names;
}

TEST(EndGameNodesAuthoring, CreateGivesEachKindItsTitleAndPortsInIndexOrder) {
    RegisterEndGameNodeClasses(NodeRegistry::Instance());
    const std::vector<LayoutCase> cases{
        {"FinishGoalNode", "Finish Goal", {"In:Flow", "Goal:CNE_Goal", "Achieved:Bool"}, {"Out:Flow"}},
        {"UnlockMedalNode", "Unlock medal", {"In:Flow", "Goal:CNE_Goal"}, {"Out:Flow"}},
        {"IsMissionOngoingNode", "Is Mission Ongoing", {}, {"Is Ongoing:Bool"}},
        {"AddStatsNode", "Add stat (List)", {"In:Flow", "Value:String"}, {"Out:Flow"}},
        {"EndGameNode", "End Game", {"In:Flow", "Is success:Bool"}, {"Out:Flow"}},
        {"SetCaptainsFateNode", "Set captains fate", {"In:Flow"}, {"Out:Flow"}},
        {"SetDisplaysSlideInEndingNode",
         "Set Displays Slide",
         {"In:Flow", "Character:Character", "Value to set:Bool", "Set for all characters:Bool"},
         {"Out:Flow"}},
        {"DisplayEndGameTextNode",
         "Display end game text",
         {"In:Flow", "Term:LocalizedString", "Character:Character", "Item:Item"},
         {"Out:Flow"}},
    };
    for (const auto& c : cases) {
        auto node = NodeRegistry::Instance().Create(c.ClassName);
        // Ends the test at a class name the registry can't create, because the node is
        // dereferenced right below.
        ASSERT_NE(node, nullptr) << c.ClassName;
        node->Create({0, 0});
        EXPECT_EQ(node->Name(), c.Title);
        EXPECT_EQ(Names(node->Inputs()), c.Inputs) << c.ClassName;
        EXPECT_EQ(Names(node->Outputs()), c.Outputs) << c.ClassName;
    }
    auto stats = NodeRegistry::Instance().Create("AddStatsNode");
    stats->Create({0, 0});
    EXPECT_EQ(dynamic_cast<const NodeMultiInput*>(&stats->Input(0)), nullptr)
        << "its flow input takes one connection";
}

TEST(EndGameNodesAuthoring, AnUnconnectedSetterWarnsOfItsInputAndFlagsItsOutput) {
    RegisterEndGameNodeClasses(NodeRegistry::Instance());
    NodeCanvas canvas;
    using Map = NodeMessageLog::Messages;
    for (const auto& [className, title] :
         std::vector<std::pair<std::string, std::string>>{{"SetQuestSummaryNode", "Set quest summary"},
                                                          {"SetSessionSummaryNode", "Set session summary"}}) {
        auto node = NodeRegistry::Instance().Create(className);
        node->Create({0, 0});
        node->Validate(canvas);
        // Whole maps are compared, so one more warning or error on the node would fail the test
        // too: exactly one warning, under key 0, and one error, under key 1.
        EXPECT_EQ(node->Messages().Of(EMessageType::WARNING),
                  (Map{{0, "No flow input connected to " + title}}));
        EXPECT_EQ(node->Messages().Of(EMessageType::ERROR),
                  (Map{{1, "Flow output not connected in " + title}}));
    }
}

} // namespace

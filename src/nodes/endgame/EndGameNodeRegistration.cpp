/*
 * Ties each end-game node class to a name in the registry, and here that name equals the class
 * name.
 */
#include "nodes/endgame/EndGameNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/endgame/EndGameNodes.h"
#include "nodes/endgame/OutcomeNodes.h"

namespace quelvar {

void RegisterEndGameNodeClasses(NodeRegistry& nodes) {
    // The names are plain strings that the compiler does not compare with the classes, so renaming
    // a class leaves its registered name unchanged. EndingGraphSetterNode, the base the setters
    // share, has no entry.
    nodes.Register<AddGoalNode>("AddGoalNode");
    nodes.Register<FinishGoalNode>("FinishGoalNode");
    nodes.Register<RemoveActiveGoalNode>("RemoveActiveGoalNode");
    nodes.Register<UnlockMedalNode>("UnlockMedalNode");
    nodes.Register<IsMissionOngoingNode>("IsMissionOngoingNode");
    nodes.Register<AddStatsNode>("AddStatsNode");
    nodes.Register<EndGameNode>("EndGameNode");
    nodes.Register<SetQuestSummaryNode>("SetQuestSummaryNode");
    nodes.Register<SetSessionSummaryNode>("SetSessionSummaryNode");
    nodes.Register<SetCaptainsFateNode>("SetCaptainsFateNode");
    nodes.Register<SetAdditionalSummaryNode>("SetAdditionalSummaryNode");
    nodes.Register<SetDisplaysSlideInEndingNode>("SetDisplaysSlideInEndingNode");
    nodes.Register<SetEndGameTextNode>("SetEndGameTextNode");
    nodes.Register<DisplayEndGameTextNode>("DisplayEndGameTextNode");
}

} // namespace quelvar

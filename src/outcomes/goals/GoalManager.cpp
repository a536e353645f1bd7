#include "outcomes/goals/GoalManager.h"

#include "graph/events/EntryNodes.h"
#include "graph/model/NodeCanvas.h"

namespace quelvar {

void GoalManager::CheckPersonalGoal() {
    if (_personalGoal) _personalGoal->ExecuteNode(StartNode::ID);
}

} // namespace quelvar

#pragma once

#include "core/base/TZBehaviourSingleton.h"

namespace quelvar {

class NodeCanvas;

// The run's goals. So far only the captain's personal goal, whose graph
// starts once when a new game starts.
class GoalManager : public TZBehaviourSingleton<GoalManager> {
public:
    explicit GoalManager(NodeCanvas* personalGoal = nullptr) : _personalGoal(personalGoal) {}

    void CheckPersonalGoal();

private:
    NodeCanvas* _personalGoal;
};

} // namespace quelvar

#pragma once

#include "graph/runtime/QuelvarNode.h"

namespace quelvar {

// Base of the nodes of goal graphs and of the nodes that work on goals.
class GoalNode : public QuelvarNode {};

} // namespace quelvar

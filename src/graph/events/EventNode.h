#pragma once

#include "graph/runtime/QuelvarNode.h"

namespace quelvar {

class QuelvarEvent;

// Base of the nodes of event graphs and their sub-graphs.
class EventNode : public QuelvarNode {
public:
    // The event this node works for, seen through any chain of sub-graph
    // calls; none without a canvas. A canvas that is neither an event nor a
    // sub-graph (a goal or ending graph) is an invalid cast.
    QuelvarEvent* ParentEvent() const;

protected:
    // Warns of an "In" flow input that nothing connects: the node would never run.
    void OnNodeValidate() override;
};

} // namespace quelvar

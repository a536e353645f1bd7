#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quelvar {

class Node;
class NodeCanvas;
class QuelvarNode;

// What a flow step or a pull reads of one port, copied from its knob.
struct RunLink {
    // The runtime node across; none sends the run through the knob, which
    // knows the failure to report.
    QuelvarNode* Across = nullptr;
    // For an input: the index of the source's output.
    int32_t Port = 0;
    // The knob's stored connected flag.
    bool Connected = false;
};

// The ports of a canvas's nodes in node order, each node's inputs then its
// outputs, in one block: a run walks it instead of each node's knobs, which
// lie in blocks of their own. Every edit of ports or links makes every table
// out of date; a node whose table is out of date runs through its knobs and
// has its canvas build the table again.
class RunTable {
public:
    // Bumped by every edit of a node's ports or links.
    static void NoteLinksChanged() { ++_revision; }
    static uint64_t Revision() { return _revision; }

    // Copies the links of the canvas's nodes and points each node at its own.
    void Build(const std::vector<std::unique_ptr<Node>>& nodes, NodeCanvas& owner);

private:
    static inline uint64_t _revision = 1;
    std::vector<RunLink> _links;
};

} // namespace quelvar

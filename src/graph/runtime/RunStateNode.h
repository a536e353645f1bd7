#pragma once

#include <vector>

namespace quelvar {

// A node that keeps something of one run between its calls (a held random
// pick). Node assets live for the whole process, so a new game or a loaded
// save drops that state, where the graph variables are rebuilt too; within a
// run the node keeps it. Main thread only.
class RunStateNode {
public:
    RunStateNode(const RunStateNode&) = delete;
    RunStateNode& operator=(const RunStateNode&) = delete;

    // Drops the run state of every node that exists.
    static void ResetAll();

protected:
    RunStateNode();
    ~RunStateNode();

    virtual void ResetRunState() = 0;

private:
    static std::vector<RunStateNode*>& Living();
};

} // namespace quelvar

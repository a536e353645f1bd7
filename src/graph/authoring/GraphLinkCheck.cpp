/*
 * Finds links that cannot work at run time by examining the canvas as a graph. CheckCanvas first
 * compares the port types of each link, then runs two independent cycle searches, one along flow
 * outputs and one backwards along value inputs. Both append to the same result list, and the
 * canvas itself is not changed.
 */
#include "graph/authoring/GraphLinkCheck.h"

#include "graph/model/Node.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/PortTypes.h"

#include <fmt/format.h>

#include <map>

namespace quelvar {

namespace {

ContentMessage ErrorOf(const NodeCanvas& canvas, const Node& node, std::string text) {
    return {EMessageType::ERROR, canvas.SourceFile(),       canvas.Name(),
            node.Index(),        std::string(node.GetID()), std::move(text)};
}

// Gives both kinds of input one shape: a multi-input yields all its connections, a single input
// yields one or none. The multi-input test comes first because it is also a NodeInput. An unlinked
// input gives an empty list, so callers need no null check.
std::vector<const NodeOutput*> Sources(const NodeInput& input) {
    if (const auto* multi = dynamic_cast<const NodeMultiInput*>(&input)) {
        return {multi->Connections().begin(), multi->Connections().end()};
    }
    if (input.Connection()) return {input.Connection()};
    return {};
}

// The nodes one step on: where the node's flow goes, or what it pulls its values from.
std::vector<const Node*> NextNodes(const Node& node, bool flow) {
    std::vector<const Node*> next;
    if (flow) {
        for (const auto* output : node.Outputs()) {
            if (!IsFlowPortType(output->TypeID())) continue;
            for (const auto* input : output->Connections()) {
                next.push_back(&input->Body());
            }
        }
    } else {
        for (const auto* input : node.Inputs()) {
            if (IsFlowPortType(input->TypeID())) continue;
            for (const auto* output : Sources(*input)) {
                next.push_back(&output->Body());
            }
        }
    }
    return next;
}

// Depth-first search for a path back to a node; reports each cycle once, at the node
// where the search first closes it.
class CycleSearch {
public:
    CycleSearch(const NodeCanvas& canvas, bool flow, std::vector<ContentMessage>& found)
        : _canvas(canvas), _flow(flow), _found(found) {}

    void Run() {
        for (const auto& node : _canvas.Nodes()) {
            // A node seen for the first time gets State::New, because map indexing
            // value-initializes the entry and New is the enum's zero value. Starting from each new
            // node also covers parts of the graph that are not linked to each other.
            if (_state[node.get()] == State::New) Visit(*node);
        }
    }

private:
    enum class State { New, OnPath, Done };

    // An explicit stack: a long chain must not overflow ours.
    void Visit(const Node& start) {
        struct Frame {
            const Node* Current;
            std::vector<const Node*> Next;
            size_t NextIndex = 0;
        };
        // Each frame keeps its successors and the position reached among them, so the search
        // resumes there once a deeper node is finished. For flow 1 to 2 to 3 to 1, the path grows
        // to 1, 2, 3; the next step meets node 1 still OnPath and reports it, naming node 3 as the
        // source.
        std::vector<Frame> path;
        const auto enter = [&](const Node& node) {
            _state[&node] = State::OnPath;
            path.push_back({&node, NextNodes(node, _flow)});
        };
        enter(start);
        while (!path.empty()) {
            // This reference is valid only until enter pushes a frame, which may reallocate the
            // vector. Nothing may use top after that call.
            auto& top = path.back();
            if (top.NextIndex == top.Next.size()) {
                // Done means that everything reachable from the node has been explored. Meeting it
                // again, as when two branches rejoin, is therefore no cycle and is ignored.
                _state[top.Current] = State::Done;
                path.pop_back();
                continue;
            }
            const Node& next = *top.Next[top.NextIndex++];
            const auto state = _state[&next];
            if (state == State::OnPath) {
                Report(*top.Current, next);
            } else if (state == State::New) {
                enter(next);
            }
        }
    }

    void Report(const Node& from, const Node& back) {
        _found.push_back(ErrorOf(
            _canvas, back,
            _flow ? fmt::format("its flow comes back to it (from node {0}): loop with a loop node instead",
                                from.Index())
                  : fmt::format("its value is pulled from itself (through node {0})", from.Index())));
    }

    const NodeCanvas& _canvas;
    bool _flow;
    std::vector<ContentMessage>& _found;
    std::map<const Node*, State> _state;
};

} // namespace

std::vector<ContentMessage> GraphLinkCheck::CheckCanvas(const NodeCanvas& canvas) {
    std::vector<ContentMessage> found;
    for (const auto& node : canvas.Nodes()) {
        for (size_t i = 0; i < node->Inputs().size(); ++i) {
            const auto& input = *node->Inputs()[i];
            for (const auto* output : Sources(input)) {
                // Only pairs that can never be read are reported; a type difference that
                // CanEverBeRead accepts passes.
                if (CanEverBeRead(output->TypeID(), input.TypeID())) continue;
                found.push_back(ErrorOf(
                    canvas, *node,
                    fmt::format("input {0} \"{1}\" ({2}) is linked to output {3} \"{4}\" ({5}) of node {6}, "
                                "whose values it can never read",
                                i, input.Name(), input.TypeID(), output->PortIndex(), output->Name(),
                                output->TypeID(), output->Body().Index())));
            }
        }
    }
    // Each direction needs its own search and fresh states: a node finished for flow may still lie
    // on a value cycle.
    CycleSearch(canvas, true, found).Run();
    CycleSearch(canvas, false, found).Run();
    return found;
}

} // namespace quelvar

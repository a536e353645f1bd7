#pragma once

#include "graph/errors/GraphExceptions.h"
#include "graph/model/Node.h"
#include "graph/values/NodeValue.h"

#include <cstdint>
#include <exception>
#include <string_view>

namespace quelvar {

// Base of every game node: a flow step (Execute) and value outputs (GetValue),
// always entered through their error-handling wrappers. A failure is wrapped
// once, into a QuelvarNodeExecutionException naming the innermost running
// node, its number on the canvas and the canvas; outer nodes pass it on.
// Values are pulled on demand and never cached.
class QuelvarNode : public Node {
public:
    // Flow and pulls nest one call chain; a graph that loops into itself fails
    // at this depth with the ordinary node error instead of exhausting the
    // stack. Twice the longest chain we author; in a Debug build under
    // AddressSanitizer a level costs up to about 2 KB, so the deepest graph
    // stays well inside an 8 MB main-thread stack.
    static constexpr int32_t MAX_NESTING_DEPTH = 2000;

    static constexpr std::string_view NODE_ALREADY_ON_CANVAS_WARNING_MESSAGE =
        "There can be only one instance of {0} on this canvas.";

    QuelvarNode* RuntimeNode() final { return this; }

    // At most one node of this kind may stand on a canvas (an authoring rule).
    virtual bool IsSingularNode() const { return false; }
    // Refuses, with a warning, a second node of a singular kind.
    bool InitBase(NodeCanvas& canvas) override;

    // The flow step of this node; the base has none.
    virtual void Execute(NodeCanvas& canvas);
    // The value of one output, checked against the requested type by the
    // reader's pull; the base has none.
    virtual NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas);

    void ExecuteWithErrorHandling(NodeCanvas& canvas);

    // Inline, so that a pull nests one call per node: a chain of pulls then
    // returns through a single return address, which the processor predicts
    // however deep the chain. A value of the wrong type is this node's
    // failure, wrapped like any other.
    template <NodeReadable T>
    [[gnu::always_inline]] T GetValueWithErrorHandling(int32_t outputIndex, NodeCanvas& canvas) {
        SetParentCanvas(canvas);
        try {
            NestingGuard guard;
            return CastValue<T>(GetValue(outputIndex, canvas));
        } catch (const QuelvarNodeExecutionException&) {
            throw;
        } catch (...) {
            ThrowWrapped(std::current_exception());
        }
    }

    // Default read: an unconnected input gives T's default.
    template <NodeReadable T>
    [[gnu::always_inline]] T GetInputValue(const NodeInput& input, NodeCanvas& canvas) {
        const RunLink* link = RunInput(input);
        if (!InputConnected(link, input)) return T{};
        return ReadSource<T>(link, input, canvas);
    }
    // Fallback read: an unconnected input gives the current value.
    template <NodeReadable T>
    [[gnu::always_inline]] T GetInputValue(const NodeInput& input, const T& current, NodeCanvas& canvas) {
        const RunLink* link = RunInput(input);
        if (!InputConnected(link, input)) return current;
        return ReadSource<T>(link, input, canvas);
    }
    // Field read: a connected input overwrites the field, an unconnected one leaves it.
    template <NodeReadable T>
    [[gnu::always_inline]] void GetInputValue(const NodeInput& input, T& field, NodeCanvas& canvas) {
        const RunLink* link = RunInput(input);
        if (!InputConnected(link, input)) return;
        field = ReadSource<T>(link, input, canvas);
    }

    // Position of the input's connection among its node's outputs; an input
    // without a connection throws.
    static int32_t GetConnectedoutput(const NodeInput& input);

    // NodeOutputNotFoundException for the first flow output not flagged connected.
    void CheckAreAllFlowOutputsConnected() const;

protected:
    template <NodeReadable T> static T CastValue(const NodeValue& value) { return value.As<T>(); }

    // Runs the node across output k, the step every flow node ends with.
    void ContinueFlow(int32_t outputIndex, NodeCanvas& canvas) {
        if (const RunLink* link = RunOutput(outputIndex); link && link->Across) {
            link->Across->ExecuteWithErrorHandling(canvas);
            return;
        }
        ContinueFlowThroughKnob(outputIndex, canvas);
    }

private:
    struct Source {
        QuelvarNode& SourceNode;
        int32_t OutputIndex;
    };
    // The input's connected flag, from the run table when the input has a link there.
    static bool InputConnected(const RunLink* link, const NodeInput& input) {
        return link ? link->Connected : input.IsConnected();
    }
    // Pulls the source of a connected input across the run table's link.
    // Inline all the way into the reading node, so that a chain of pulls
    // nests one call per node.
    template <NodeReadable T>
    [[gnu::always_inline]] static T ReadSource(const RunLink* link, const NodeInput& input,
                                               NodeCanvas& canvas) {
        if (link && link->Across)
            return link->Across->template GetValueWithErrorHandling<T>(link->Port, canvas);
        return ReadSourceThroughKnob<T>(input, canvas);
    }
    // The same through the knob: for a node whose run table is out of date,
    // and the one that reports a missing or foreign source.
    template <NodeReadable T>
    [[gnu::noinline]] static T ReadSourceThroughKnob(const NodeInput& input, NodeCanvas& canvas) {
        auto [source, outputIndex] = SourceOf(input);
        return source.template GetValueWithErrorHandling<T>(outputIndex, canvas);
    }
    // Read through the input's single connection; a connected multi-input
    // has none. Inline, as are the guard and the ports: every pull passes here.
    static Source SourceOf(const NodeInput& input) {
        auto* source = input.GetCustomNodeAcrossConnection<QuelvarNode>();
        if (!source) ThrowMissingSource(input);
        return {*source, input.Connection()->PortIndex()};
    }
    [[noreturn]] static void ThrowMissingSource(const NodeInput& input);
    // The flow step for a node whose run table is out of date, and the one
    // that reports a missing or foreign node across.
    void ContinueFlowThroughKnob(int32_t outputIndex, NodeCanvas& canvas);
    [[noreturn]] void ThrowOutputNotFound(int32_t outputIndex) const;

    // Counts the nesting of wrapped calls; refuses to go past the limit.
    class NestingGuard {
    public:
        NestingGuard() {
            if (_nestingDepth >= MAX_NESTING_DEPTH) ThrowTooDeep();
            ++_nestingDepth;
        }
        ~NestingGuard() { --_nestingDepth; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        [[noreturn]] static void ThrowTooDeep();
    };
    static inline thread_local int32_t _nestingDepth = 0;

    [[noreturn]] void ThrowWrapped(std::exception_ptr error) const;
};

} // namespace quelvar

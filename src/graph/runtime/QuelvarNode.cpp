/*
 * Runs a node's flow step and turns what it throws into one node error. ExecuteWithErrorHandling
 * records the canvas, takes a nesting level and calls Execute, which may enter the next node
 * through the same wrapper before it returns. The helpers serve the inline reads and flow steps of
 * the header when these cannot use the run table or have to fail.
 */
#include "graph/runtime/QuelvarNode.h"

#include "graph/model/NodeCanvas.h"
#include "graph/model/PortTypes.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

platform::EngineException MissingSource(const NodeInput& input) {
    // Builds the exception without throwing it, so that both callers report a missing source in
    // the same words.
    return platform::EngineException(
        fmt::format("Input \"{0}\" of node {1} has no single connection to read from", input.Name(),
                    input.Body().GetID()));
}

} // namespace

void QuelvarNode::NestingGuard::ThrowTooDeep() {
    throw platform::EngineException(
        fmt::format("Graph calls nest deeper than {0} nodes: the run is stopped there", MAX_NESTING_DEPTH));
}

bool QuelvarNode::InitBase(NodeCanvas& canvas) {
    if (IsSingularNode() && canvas.FindNodeOfId<Node>(GetID())) {
        platform::Log::Warning(NODE_ALREADY_ON_CANVAS_WARNING_MESSAGE, GetID());
        // A refused node returns before Node::InitBase, so the base initialization does not run
        // for it.
        return false;
    }
    return Node::InitBase(canvas);
}

void QuelvarNode::Execute(NodeCanvas&) {
    throw FunctionNotImplementedException("Execute", GetID());
}

NodeValue QuelvarNode::GetValue(int32_t, NodeCanvas&) {
    throw FunctionNotImplementedException("GetValue<T>", GetID());
}

// A plain function: a flow step ends in a tail call to the next node's, so a
// flow chain nests one call per node.
void QuelvarNode::ExecuteWithErrorHandling(NodeCanvas& canvas) {
    // This must come before Execute, because ThrowWrapped takes the canvas for its message from
    // ParentCanvas.
    SetParentCanvas(canvas);
    try {
        // Standing inside the try, the guard has its own failure wrapped as well. At depth 2000
        // its constructor throws before counting, and since its destructor then does not run, the
        // count stays balanced.
        NestingGuard guard;
        Execute(canvas);
    } catch (const QuelvarNodeExecutionException&) {
        throw;
    } catch (...) {
        ThrowWrapped(std::current_exception());
    }
}

int32_t QuelvarNode::GetConnectedoutput(const NodeInput& input) {
    const NodeOutput* connection = input.Connection();
    if (!connection) throw MissingSource(input);
    return connection->PortIndex();
}

void QuelvarNode::ThrowMissingSource(const NodeInput& input) {
    throw MissingSource(input);
}

void QuelvarNode::CheckAreAllFlowOutputsConnected() const {
    const auto& outputs = Outputs();
    for (size_t i = 0; i < outputs.size(); ++i) {
        // Unconnected value outputs are passed over, but the index reported counts them too.
        if (!outputs[i]->IsConnected() && IsFlowPortType(outputs[i]->TypeID())) {
            throw NodeOutputNotFoundException(static_cast<int32_t>(i), GetID());
        }
    }
}

void QuelvarNode::ContinueFlowThroughKnob(int32_t outputIndex, NodeCanvas& canvas) {
    auto* next = Output(outputIndex).GetCustomNodeAcrossConnection<QuelvarNode>();
    if (!next) ThrowOutputNotFound(outputIndex);
    next->ExecuteWithErrorHandling(canvas);
}

void QuelvarNode::ThrowOutputNotFound(int32_t outputIndex) const {
    throw NodeOutputNotFoundException(outputIndex, GetID());
}

void QuelvarNode::ThrowWrapped(std::exception_ptr error) const {
    std::string stackTrace;
    try {
        // The rethrow serves only to find the type: an EngineException supplies its stack trace,
        // while others leave the text empty. The empty catch keeps them from escaping before they
        // are wrapped.
        std::rethrow_exception(error);
    } catch (const platform::EngineException& engineError) {
        stackTrace = engineError.StackTraceText();
    } catch (...) {
    }
    const NodeCanvas* canvas = ParentCanvas();
    throw QuelvarNodeExecutionException(
        fmt::format(
            "Node \"{0}\", of index \"{1}\", from event \"{2}\", has thrown an exception: \"{3}\".\nStack "
            "Trace:\n{4}\n\n",
            Name(), GetNodeNumber(true, canvas), canvas ? canvas->Name() : "", platform::MessageOf(error),
            stackTrace),
        error);
}

} // namespace quelvar

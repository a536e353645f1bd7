#pragma once

#include "graph/functions/NodeFunctionConnectionDefinition.h"
#include "graph/model/NodeCanvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

enum class EConnectionDefinitionMatchState { MATCHING, DIFFERENT_TYPE, NOT_FOUND };

// A canvas that graphs call like a procedure: named, typed arguments and
// results, entered at its start node. Arguments, results and the calling
// canvas belong to the function, not to a call, so it is not re-entrant: a
// nested call of the same function overwrites them and leaves no calling
// canvas for the rest of the outer call.
class NodeFunction : public NodeCanvas {
public:
    const std::string& FunctionName() const { return _functionName; }
    const std::vector<NodeFunctionConnectionDefinition>& Inputs() const { return _inputs; }
    const std::vector<NodeFunctionConnectionDefinition>& Outputs() const { return _outputs; }

    // Runs the function from its start node on behalf of the invoking canvas
    // (none for callers outside a graph).
    virtual void Execute(NodeCanvas* invokingCanvas);

    // Sets every argument of that name; an unknown name is ignored.
    void SetInputValue(std::string_view name, const NodeValue& value);
    // The first argument of that name; an unknown name throws EngineException.
    const NodeValue& GetInputValue(std::string_view name) const;
    void SetOutputValue(std::string_view name, const NodeValue& value);
    const NodeValue& GetOutputValue(std::string_view name) const;
    const NodeFunctionConnectionDefinition* GetInputConnectionDefinition(std::string_view name) const;
    const NodeFunctionConnectionDefinition* GetOutputConnectionDefinition(std::string_view name) const;

    // Authoring: how a calling node's definition matches the function's own of
    // that name; the function's type identifier goes to functionTypeId (empty
    // when there is none).
    EConnectionDefinitionMatchState
    CheckIsInputDefinitionMatched(const NodeFunctionConnectionDefinition& definition,
                                  std::string& functionTypeId) const;
    EConnectionDefinitionMatchState
    CheckIsOutputDefinitionMatched(const NodeFunctionConnectionDefinition& definition,
                                   std::string& functionTypeId) const;

    // The canvas at the root of the current chain of calls, as T: the first
    // caller up the chain that is not a function, or the event manager's
    // running event when the chain has no caller or comes back to a function
    // it has already passed. None when that canvas is not a T.
    template <typename T> T* GetOriginalCanvasAs() const { return dynamic_cast<T*>(OriginalCanvas()); }

    void Load(platform::AssetReader& reader) override;

private:
    NodeCanvas* OriginalCanvas() const;

    std::string _functionName;
    NodeCanvas* _invokingCanvas = nullptr;
    std::vector<NodeFunctionConnectionDefinition> _inputs;
    std::vector<NodeFunctionConnectionDefinition> _outputs;
};

} // namespace quelvar

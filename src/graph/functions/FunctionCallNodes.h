#pragma once

#include "graph/events/EventNode.h"

#include <map>
#include <string>
#include <string_view>

namespace quelvar {

class NodeFunction;

// Calls its function: inputs 1 and on pass the arguments of their names,
// outputs 1 and on hand out the results of the latest call, then the flow
// continues on output 0.
class ExecuteFunctionNode : public EventNode {
public:
    static constexpr std::string_view ID = "EE_ExecuteFunctionNode";
    static constexpr const char* NODE_FUNCTION_NOT_SET_MESSAGE = "Node function is not set.";

    std::string_view GetID() const override { return ID; }
    NodeFunction* Function() const { return _nodeFunction; }

    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // Each argument and result port must match the function's definition of its name.
    void OnNodeValidate() override;
    void CopyAuthoredFields(const Node& from) override;
    const NodeLayout* Layout() const override;

private:
    NodeFunction* _nodeFunction = nullptr;
    std::map<std::string, NodeValue, std::less<>> _outputValues;
};

// Runs the function read from input 1 (the authored one while it is
// unconnected), with no arguments or results.
class ExecuteFunctionOnlyNode : public EventNode {
public:
    static constexpr std::string_view ID = "EE_ExecuteFunctionOnlyNode";

    std::string_view GetID() const override { return ID; }
    NodeFunction* Function() const { return _nodeFunction; }

    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;
    const NodeLayout* Layout() const override;

private:
    NodeFunction* _nodeFunction = nullptr;
};

} // namespace quelvar

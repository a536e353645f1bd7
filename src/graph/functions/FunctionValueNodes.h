#pragma once

#include "graph/events/EventNode.h"
#include "graph/functions/NodeFunctionConnectionDefinition.h"

#include <string_view>

namespace quelvar {

// Hands out, on any output, the argument of its definition's name of the
// function it runs in.
class GetInputValueNode : public EventNode {
public:
    static constexpr std::string_view ID = "EE_GetInputValueNode";

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The definition must be one of its function's inputs, of the port's type.
    void OnNodeValidate() override;
    void CopyAuthoredFields(const Node& from) override;
    const NodeLayout* Layout() const override;

private:
    NodeFunctionConnectionDefinition _inputDefinition;
};

// Stores input 1 as the result of its definition's name of the function it
// runs in, then continues on output 0.
class SetOutputValueNode : public EventNode {
public:
    static constexpr std::string_view ID = "EE_SetOutputValueNode";

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The definition must be one of its function's outputs, of the port's type.
    void OnNodeValidate() override;
    void CopyAuthoredFields(const Node& from) override;
    const NodeLayout* Layout() const override;

private:
    NodeFunctionConnectionDefinition _outputDefinition;
};

} // namespace quelvar

/*
 * Serves fixed values to other nodes. The ConstantNode template does the work: it stores the
 * value, loads it and returns it from GetValue without using the canvas. Each concrete node adds
 * only its value type, starting value, ID and layout. GetValue and LoadFields are final, so a
 * subclass cannot change how its value is served or loaded.
 */
#pragma once

#include "graph/authoring/NodeLayout.h"
#include "graph/events/EventNodeKinds.h"
#include "platform/assets/AssetReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quelvar {

// Hands out its authored "_value" on output 0, as exactly its own type.
template <NodeReadable T> class ConstantNode : public CalculationNode {
public:
    static constexpr int32_t VALUE_OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas&) final {
        if (outputIndex != VALUE_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
        return _value;
    }
    // The current value is passed as the fallback, so on a new BoolNode an absent "_value" leaves
    // true in place.
    void LoadFields(platform::AssetReader& reader) final { _value = reader.Optional<T>("_value", _value); }

protected:
    explicit ConstantNode(T initial) : _value(std::move(initial)) {}
    // A copy starts with the construction value, not the copied node's.
    void CopyAuthoredFields(const Node&) final {}

private:
    T _value;
};

class BoolNode final : public ConstantNode<bool> {
public:
    static constexpr std::string_view ID = "EE_boolNode";

    // Inside this class the bare name ConstantNode means the base ConstantNode<bool>, so no type
    // argument is needed. It is the one constant here that does not start at zero or empty.
    BoolNode() : ConstantNode(true) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override {
        static const NodeLayout layout{"Bool Node", 180, 100, {ports::Out("Value", "Bool")}};
        return &layout;
    }
};

class IntNode final : public ConstantNode<int32_t> {
public:
    static constexpr std::string_view ID = "EE_intNode";

    IntNode() : ConstantNode(0) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override {
        // The port type has to agree with the template argument, as GetValue returns exactly an
        // int32_t.
        static const NodeLayout layout{"Int Node", 180, 100, {ports::Out("Value", "Int")}};
        return &layout;
    }
};

class FloatNode final : public ConstantNode<float> {
public:
    static constexpr std::string_view ID = "EE_floatNode";

    FloatNode() : ConstantNode(0.0f) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override {
        static const NodeLayout layout{"Float Node", 180, 100, {ports::Out("Value", "Float")}};
        return &layout;
    }
};

class StringNode final : public ConstantNode<std::string> {
public:
    static constexpr std::string_view ID = "EE_StringNode";

    StringNode() : ConstantNode(std::string()) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override {
        static const NodeLayout layout{"String Node", 180, 100, {ports::Out("Value", "String")}};
        return &layout;
    }
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

// Output 0 "Result" of a bool list: reads inputs 0..n-2 in order, input i
// falling back on _values[i] while unconnected, and stops at the first that
// equals the deciding value. The last input is the open slot in which the
// authoring tool offers the next operand, so it is never read.
class BoolListNode : public ConditionNode {
public:
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    explicit BoolListNode(bool decidingValue) : _decidingValue(decidingValue) {}

private:
    bool Calculate(NodeCanvas& canvas);

    bool _decidingValue;
    std::vector<bool> _values{false, false};
};

// True unless an operand is false.
class AndNode final : public BoolListNode {
public:
    static constexpr std::string_view ID = "QE_AndNode";
    const NodeLayout* Layout() const override;

    AndNode() : BoolListNode(false) {}
    std::string_view GetID() const override { return ID; }
};

// True as soon as an operand is true.
class OrNode final : public BoolListNode {
public:
    static constexpr std::string_view ID = "QE_OrNode";
    const NodeLayout* Layout() const override;

    OrNode() : BoolListNode(true) {}
    std::string_view GetID() const override { return ID; }
};

// Output 0 serves the opposite of input 0, which is read into _value (the
// authored value while it is unconnected).
class NegateNode final : public ConditionNode {
public:
    static constexpr std::string_view ID = "QE_NegateNode";
    const NodeLayout* Layout() const override;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override {
        _value = static_cast<const NegateNode&>(from)._value;
    }

private:
    bool _value = false;
};

// Output 0 serves whether input 0 holds no value; an unconnected input holds none.
class IsNullNode final : public ConditionNode {
public:
    static constexpr std::string_view ID = "QE_IsNullNode";
    const NodeLayout* Layout() const override;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

} // namespace quelvar

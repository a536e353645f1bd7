#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/nodes/NumericMode.h"
#include "graph/values/EValueType.h"

#include <compare>
#include <cstdint>
#include <string_view>

namespace quelvar {

// Output 0 "Result" compares input "A" with input "B", both read in the
// node's mode into the mode's fields (the authored values while unconnected).
// Only INT and FLOAT compare; any other mode serves false without reading.
class ComparisonNode : public ConditionNode {
public:
    static constexpr int32_t FIRST_INPUT_INDEX = 0;
    static constexpr int32_t SECOND_INPUT_INDEX = 1;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // Whether an order of A against B holds; an unordered pair (a
    // not-a-number operand) holds for none of the comparisons.
    using Holds = bool (*)(std::partial_ordering order);

    explicit ComparisonNode(Holds holds) : _holds(holds) {}

private:
    bool Calculate(NodeCanvas& canvas);

    Holds _holds;
    EValueType _type = EValueType::INT;
    PortBuilding _ports;
    int32_t _firstValueInt = 0;
    int32_t _secondValueInt = 0;
    float _firstValueFloat = 0;
    float _secondValueFloat = 0;
};

class GreaterNode final : public ComparisonNode {
public:
    static constexpr std::string_view ID = "QE_GreaterNode";
    const NodeLayout* Layout() const override;

    GreaterNode() : ComparisonNode([](std::partial_ordering order) { return order > 0; }) {}
    std::string_view GetID() const override { return ID; }
};

class GreaterOrEqualNode final : public ComparisonNode {
public:
    static constexpr std::string_view ID = "QE_GreaterOrEqualNode";
    const NodeLayout* Layout() const override;

    GreaterOrEqualNode() : ComparisonNode([](std::partial_ordering order) { return order >= 0; }) {}
    std::string_view GetID() const override { return ID; }
};

class SmallerNode final : public ComparisonNode {
public:
    static constexpr std::string_view ID = "QE_SmallerNode";
    const NodeLayout* Layout() const override;

    SmallerNode() : ComparisonNode([](std::partial_ordering order) { return order < 0; }) {}
    std::string_view GetID() const override { return ID; }
};

class SmallerOrEqualNode final : public ComparisonNode {
public:
    static constexpr std::string_view ID = "QE_SmallerOrEqualNode";
    const NodeLayout* Layout() const override;

    SmallerOrEqualNode() : ComparisonNode([](std::partial_ordering order) { return order <= 0; }) {}
    std::string_view GetID() const override { return ID; }
};

} // namespace quelvar

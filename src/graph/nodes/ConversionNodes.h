#pragma once

#include "graph/authoring/NodeLayout.h"
#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Output 0 is input 0, read with the default read as From, converted.
template <NodeReadable From> class ConversionNode : public CalculationNode {
public:
    static constexpr int32_t VALUE_INPUT_INDEX = 0;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final {
        if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
        return Convert(GetInputValue<From>(Input(VALUE_INPUT_INDEX), canvas));
    }

protected:
    virtual NodeValue Convert(From value) const = 0;

    void OnNodeValidate() override {
        if (!Input(VALUE_INPUT_INDEX).IsConnected()) {
            LogMessage("Input not connected. Result will be null.", EMessageType::WARNING);
        }
    }
};

// Rounds to the nearest int, halves to even; a float the int range cannot
// hold, or not-a-number, fails with an overflow error.
class FloatToIntNode final : public ConversionNode<float> {
public:
    static constexpr std::string_view ID = "EE_FloatToIntNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override {
        static const NodeLayout layout{
            "Float To Int", 150, 60, {ports::In("Value", "Float"), ports::Out("Result", "Int")}};
        return &layout;
    }

protected:
    NodeValue Convert(float value) const override;
};

// The nearest float, halves to even: exact up to 2^24 in magnitude.
class IntToFloatNode final : public ConversionNode<int32_t> {
public:
    static constexpr std::string_view ID = "GE_IntToFloatNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override {
        static const NodeLayout layout{
            "Int To Float", 150, 60, {ports::In("Value", "Int"), ports::Out("Result", "Float")}};
        return &layout;
    }

protected:
    NodeValue Convert(int32_t value) const override;
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/nodes/NumericMode.h"
#include "graph/values/EValueType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// Computes with ints or floats by its authored mode, always in 32-bit float
// arithmetic, and hands the result out on output 0: an int in int mode, a
// float in float mode. Every pull reads every input again.
class ArithmeticNode : public CalculationNode {
public:
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) override;

    // Authoring: a new mode, and the editor's pass that rebuilds the ports once it changed.
    void SetMode(EValueType mode) { _type = mode; }
    bool HasTypeChanged() { return _ports.HasTypeChanged(_type); }
    void UpdatePorts();
    const PortBuilding& Ports() const { return _ports; }

protected:
    // Fails for a mode other than int or float before reading any input.
    virtual float Calculate(NodeCanvas& canvas) = 0;
    // Int mode truncates toward zero, saturating at the int limits.
    virtual NodeValue HandOut(float result) const;

    EValueType Mode() const { return _type; }
    [[noreturn]] void ThrowUnsupportedMode() const;

    // Duplicate: the copy takes the mode and the authored operands, then gets
    // one input per operand of that mode and the result, typed by the mode.
    void CopyAuthoredFields(const Node& from) final;
    virtual void CopyOperands(const ArithmeticNode& from) = 0;
    virtual std::vector<std::string> OperandInputNames() const = 0;
    virtual std::string_view ResultPortType() const;

private:
    // One input per operand of the mode and the result, typed by the mode.
    void BuildPorts();

    EValueType _type = EValueType::INT;
    PortBuilding _ports;
};

// Works over inputs "Value 1".."Value n", one per entry of the mode's authored
// list (the value of an unconnected input). The last input is the spare one
// the author leaves free for the next operand.
class ArithmeticListNode : public ArithmeticNode {
public:
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The value of each input in index order, as floats.
    std::vector<float> ReadOperands(NodeCanvas& canvas);
    void CopyOperands(const ArithmeticNode& from) override;
    // "Value 1" to "Value n", one per entry of the current mode's list.
    std::vector<std::string> OperandInputNames() const override;

private:
    template <typename T> std::vector<float> ReadOperands(const std::vector<T>& authored, NodeCanvas& canvas);

    std::vector<int32_t> _intValues{0, 0};
    std::vector<float> _floatValues{0, 0};
};

// The sum of the inputs.
class AddNode final : public ArithmeticListNode {
public:
    static constexpr std::string_view ID = "GE_AddNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    float Calculate(NodeCanvas& canvas) override;
};

// Input 0 minus each later input.
class SubtractNode final : public ArithmeticListNode {
public:
    static constexpr std::string_view ID = "GE_SubtractNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    float Calculate(NodeCanvas& canvas) override;
};

// The product of the inputs; a zero on the spare input counts as 1. In int
// mode the product rounds to the nearest int and fails beyond the int range.
class MultiplyNode final : public ArithmeticListNode {
public:
    static constexpr std::string_view ID = "GE_MultiplyNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    float Calculate(NodeCanvas& canvas) override;
    NodeValue HandOut(float result) const override;
};

// Input 0 divided by each later input, a float in both modes; a zero on the
// spare input is skipped, one on any other input divides by zero.
class DivideNode final : public ArithmeticListNode {
public:
    static constexpr std::string_view ID = "GE_DivideNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    float Calculate(NodeCanvas& canvas) override;
    NodeValue HandOut(float result) const override { return result; }
    std::string_view ResultPortType() const override { return "Float"; }
};

// Input 0 with its sign changed; in int mode the negation wraps, so the
// lowest int stays itself.
class ChangeSignNode final : public ArithmeticNode {
public:
    static constexpr std::string_view ID = "GE_ChangeSignNode";
    static constexpr int32_t VALUE_INPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    float Calculate(NodeCanvas& canvas) override;
    void CopyOperands(const ArithmeticNode& from) override;
    std::vector<std::string> OperandInputNames() const override { return {"Value "}; }

private:
    int32_t _intValue = 0;
    float _floatValue = 0;
};

} // namespace quelvar

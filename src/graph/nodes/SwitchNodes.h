#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/values/EValueType.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Variable;

// Continues on the output of the first case equal to the value on input 1
// (the authored value of the node's mode while the input is unconnected), or
// on "Default", the output before the last. The last output serves the value
// the switch compares. A mode the kind has no value for fails every run and
// every pull.
class SwitchNodeBase : public FlowNode {
public:
    static constexpr int32_t VALUE_INPUT_INDEX = 1;

    void Execute(NodeCanvas& canvas) final;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // Reads input 1 into the mode's field and hands that value out.
    virtual NodeValue ReadSwitchValue(NodeCanvas& canvas) = 0;
    // The first case equal to the value; none when no case is.
    virtual std::optional<size_t> FindCase(const NodeValue& value) const = 0;

    // The argument-out-of-range failure of a mode without a value.
    [[noreturn]] void ThrowUnsupportedMode() const;
    template <typename T> static std::optional<size_t> IndexOf(const std::vector<T>& cases, const T& value) {
        const auto found = std::find(cases.begin(), cases.end(), value);
        if (found == cases.end()) return std::nullopt;
        return static_cast<size_t>(found - cases.begin());
    }

    EValueType _type = EValueType::INT;
    int32_t _inputIntValue = 0;
};

// Int and text switch.
class SwitchNodeLegacy : public SwitchNodeBase {
public:
    static constexpr std::string_view ID = "QE_SwitchNodeLegacy";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    NodeValue ReadSwitchValue(NodeCanvas& canvas) override;
    std::optional<size_t> FindCase(const NodeValue& value) const override;
    // Points the author to the current switch.
    void OnNodeValidate() override;

    std::vector<int32_t> _intValues{0};
    std::vector<std::string> _stringValues{"Empty"};
    std::string _inputStringValue;
};

// Int switch whose cases are the current values of int variables.
class SwitchVarNode final : public SwitchNodeBase {
public:
    static constexpr std::string_view ID = "QE_SwitchVarNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    NodeValue ReadSwitchValue(NodeCanvas& canvas) override;
    std::optional<size_t> FindCase(const NodeValue& value) const override;

private:
    std::vector<Variable*> _values{nullptr};
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/values/EValueType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class CharacterStatus;
class IItem;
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

// Int, text, crew member, item and status switch; the assets compare by identity.
class SwitchNode final : public SwitchNodeLegacy {
public:
    static constexpr std::string_view ID = "QE_SwitchNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    NodeValue ReadSwitchValue(NodeCanvas& canvas) override;
    std::optional<size_t> FindCase(const NodeValue& value) const override;
    // The current switch is not deprecated.
    void OnNodeValidate() override { SwitchNodeBase::OnNodeValidate(); }

private:
    std::vector<Character*> _characterValues;
    std::vector<IItem*> _itemValues;
    std::vector<CharacterStatus*> _statusValues;
    Character* _inputCharacterValue = nullptr;
    IItem* _inputItemValue = nullptr;
    CharacterStatus* _inputStatusValue = nullptr;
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

#pragma once

#include "graph/events/EventNodeKinds.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

class Character;
class CharacterAttribute;
class CharacterNeed;
class CharacterStatus;
class RuntimeCharacterData;

// Base of the flow nodes that change one crew member: input 1 is the member,
// output 0 "Out" the only way on.
class CharacterChangeNode : public CharacterNode {
public:
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t CHARACTER_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The member read from input 1 or stored; fails the node when there is none.
    Character& RequireCharacter() const;
    // Most kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}
    // For the kinds that keep the event-node check.
    void ValidateFlowInput() { EventNode::OnNodeValidate(); }

    Character* _character = nullptr;
};

// Gives the member a status not held yet; once an expedition event has found
// that its member returns, a status that would keep anyone away is left out.
class AddStatusNode final : public CharacterChangeNode {
public:
    static constexpr std::string_view ID = "addStatusNode";
    static constexpr int32_t STATUS_INPUT_INDEX = 2;
    static constexpr int32_t RUN_INPUT_INDEX = 3;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override { ValidateFlowInput(); }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    // Authored with the node; the enter event runs at the end of the day either way.
    bool _runOnStatusEnterEvent = false;
    CharacterStatus* _status = nullptr;
};

class RemoveStatusNode final : public CharacterChangeNode {
public:
    static constexpr std::string_view ID = "EE_removeStatusNode";
    static constexpr int32_t STATUS_INPUT_INDEX = 2;
    static constexpr int32_t RUN_INPUT_INDEX = 3;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    bool _runOnStatusExitEvent = false;
    CharacterStatus* _status = nullptr;
};

// A need or attribute of the member, picked on the node, changed by the
// amount on input 2. The flow check comes before or after the change, as
// each kind has it.
template <typename Property> class CharacterValueNode : public CharacterChangeNode {
public:
    static constexpr int32_t AMOUNT_INPUT_INDEX = 2;

    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    enum class FlowCheck { BEFORE_CHANGE, AFTER_CHANGE };

    CharacterValueNode(FlowCheck flowCheck, const char* propertyField, const char* amountField)
        : _flowCheck(flowCheck), _propertyField(propertyField), _amountField(amountField) {}

    virtual void Apply(RuntimeCharacterData& member, const std::string& propertyId, float amount) = 0;
    // Whether the node changes anything on the canvas running it.
    virtual bool ChangesOn(const NodeCanvas&) const { return true; }
    const Property* StoredProperty() const { return _property; }

private:
    FlowCheck _flowCheck;
    const char* _propertyField;
    const char* _amountField;
    Property* _property = nullptr;
    float _amount = 0;
};

class ModifyNeedNode final : public CharacterValueNode<CharacterNeed> {
public:
    static constexpr std::string_view ID = "EE_modifyNeedNode";
    ModifyNeedNode() : CharacterValueNode(FlowCheck::AFTER_CHANGE, "_need", "_changeAmount") {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    // Warns of an open "In", and is in error without a member or a need to change.
    void OnNodeValidate() override;

private:
    void Apply(RuntimeCharacterData& member, const std::string& needId, float amount) override;
    bool ChangesOn(const NodeCanvas& canvas) const override;
};

class SetNeedNode final : public CharacterValueNode<CharacterNeed> {
public:
    static constexpr std::string_view ID = "EE_setNeedNode";
    SetNeedNode() : CharacterValueNode(FlowCheck::AFTER_CHANGE, "_need", "_valueToSet") {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    void Apply(RuntimeCharacterData& member, const std::string& needId, float value) override;
};

class ModifyAttributeNode final : public CharacterValueNode<CharacterAttribute> {
public:
    static constexpr std::string_view Id = "modifyAttributeNode";
    ModifyAttributeNode() : CharacterValueNode(FlowCheck::BEFORE_CHANGE, "_attribute", "_changeAmount") {}
    std::string_view GetID() const override { return Id; }
    const NodeLayout* Layout() const override;

private:
    void Apply(RuntimeCharacterData& member, const std::string& attributeId, float amount) override;
};

class SetAttributeNode final : public CharacterValueNode<CharacterAttribute> {
public:
    static constexpr std::string_view ID = "setAttributeNode";
    SetAttributeNode() : CharacterValueNode(FlowCheck::AFTER_CHANGE, "_attribute", "_valueToSet") {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    void Apply(RuntimeCharacterData& member, const std::string& attributeId, float value) override;
};

// Adds the member to a crew of fewer than MAX_CREW_SIZE (the dead counted),
// unless it is in the crew already; without a member nothing changes.
class AddCrewMemberNode final : public CharacterChangeNode {
public:
    static constexpr std::string_view Id = "EE_AddCrewMemberNode";
    static constexpr int32_t MAX_CREW_SIZE = 4;

    std::string_view GetID() const override { return Id; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

// Appends the text to the member's history; without a member nothing changes.
class AddCharacterHistoryTextNode final : public CharacterChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddCharacterHistoryText";
    static constexpr int32_t INPUT_TEXT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override { ValidateFlowInput(); }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    platform::LocalizedString _text;
};

} // namespace quelvar

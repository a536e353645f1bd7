#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/nodes/NumericMode.h"
#include "graph/values/EValueType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

class Character;
class CharacterStatus;
class IItem;

// Output 0 "Output" compares "Value 1" with "Value 2" in the node's kind:
// both are read, in that order and fully, into the kind's pair of fields
// (the authored values while unconnected), with nothing converted. Ints and
// bools by value; floats as numbers (0 equals -0) or both not-a-number;
// texts ordinally, where an absent second text is unequal and an absent
// first one fails; crew members by ID, items by their static ItemId and
// statuses by Id, where a missing one fails once both are read.
class EqualityNode : public ConditionNode {
public:
    static constexpr int32_t INPUT_FIRST_INDEX = 0;
    static constexpr int32_t INPUT_SECOND_INDEX = 1;
    static constexpr int32_t OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) final;

    // Authoring: the kind to compare and the port type the tool gives its two inputs.
    void SetProperties(EValueType kind, std::string typeConnection);
    const PortBuilding& Ports() const { return _ports; }

protected:
    // Not Equal answers the opposite of Equal for every kind it reads.
    explicit EqualityNode(bool negate) : _negate(negate) {}
    EValueType Kind() const { return _type; }
    PortBuilding& PortsToBuild() { return _ports; }
    // The copy takes the kind and every value; its ports stay those of Create.
    void CopyAuthoredFields(const Node& from) final;

private:
    // None for a kind the node does not compare, which it answers false.
    std::optional<bool> Equal(NodeCanvas& canvas);
    template <typename T> void ReadPair(T& first, T& second, NodeCanvas& canvas);
    // The crew member, item or status a comparison needs.
    template <typename T> const T& Require(const T* value) const;

    bool _negate;
    EValueType _type = EValueType::INT;
    PortBuilding _ports;
    bool _boolValue1 = false;
    bool _boolValue2 = false;
    int32_t _intValue1 = 0;
    int32_t _intValue2 = 0;
    std::optional<std::string> _stringValue1;
    std::optional<std::string> _stringValue2;
    float _floatValue1 = 0;
    float _floatValue2 = 0;
    CharacterStatus* _statusValue1 = nullptr;
    CharacterStatus* _statusValue2 = nullptr;
    Character* _characterValue1 = nullptr;
    Character* _characterValue2 = nullptr;
    IItem* _itemValue1 = nullptr;
    IItem* _itemValue2 = nullptr;
};

class EqualNode final : public EqualityNode {
public:
    static constexpr std::string_view ID = "QE_EqualNode";

    EqualNode() : EqualityNode(false) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Equal's rule negated, also for crew members, items and statuses.
class NotEqualNode final : public EqualityNode {
public:
    static constexpr std::string_view ID = "QE_NotEqualNode";

    NotEqualNode() : EqualityNode(true) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

    // Authoring: once the kind changed, the two inputs are built again.
    bool HasTypeChanged() { return PortsToBuild().HasTypeChanged(Kind()); }
    // Hides and disconnects the inputs and drops them; "Output" stays.
    void RemoveConnections() override { RemoveInputs(); }
    void UpdatePorts();
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Character;
class CharacterAttribute;
class CharacterNeed;
class CharacterStatus;

// Output 0: the character authored on the node; none authored fails.
class GetCharacterNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "getCharacterNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // The authored character's guid; empty without one.
    std::string ToString() const override;

private:
    Character* _character = nullptr;
};

// Output 0: the status authored on the node; none authored fails.
class GetCharacterStatusNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "EE_GetCharacterStatusNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // The authored status's name; empty without one.
    std::string ToString() const override;

private:
    CharacterStatus* _status = nullptr;
};

// A fact about the character of input 0 (read into the authored _character
// at every pull). None of them looks at life; a missing character fails.
class CharacterFactNode : public CharacterNode {
public:
    static constexpr int32_t CHARACTER_INPUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;

protected:
    const Character& ReadCharacter(NodeCanvas& canvas);

    Character* _character = nullptr;
};

// Output 0 "Is Female": the authored sex of the character.
class GetCharacterSexNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "EE_getCharacterSexNode";
    static constexpr int32_t OUTPUT_GET_CHARACTER_SEX_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Attribute": the character's current value (a float) of the authored attribute.
class GetAttributeValueNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "getAttributeValueNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    CharacterAttribute* _attribute = nullptr;
};

// Output 0 "Value": the character's current value (a float) of the authored
// need; a character without it (a captain may not have some) fails.
class GetNeedValueNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "getNeedValueNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    CharacterNeed* _need = nullptr;
};

// Output 0 "Statuses": a new untyped list of the statuses the character
// lost since the last status check when "Gained" is off and "Lost" on, else
// of those it gained.
class GetCharacterStatusChangesNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "QE_getCharacterStatusChangesNode";
    static constexpr int32_t GAINED_INPUT_INDEX = 1;
    static constexpr int32_t LOST_INPUT_INDEX = 2;
    static constexpr int32_t STATUSES_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    bool _gained = true;
    bool _lost = false;
};

} // namespace quelvar

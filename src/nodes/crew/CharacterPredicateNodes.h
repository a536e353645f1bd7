#pragma once

#include "nodes/crew/CharacterQueryNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class IItem;

// Output 0 "Has Status": whether the character of input 0 holds a status
// with the Id of the status of input 1, which is read first.
class HasStatusNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "HasStatusNode";
    static constexpr int32_t STATUS_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    CharacterStatus* _status = nullptr;
};

// Output 0 "Is Alive": no current status of the character is a dead one.
class IsAliveNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "EE_isAliveNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Is In Game": whether the crew in play holds this very character,
// dead or alive; false without a character.
class IsInGameNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "isInGameNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Will Be Alive": false for a dead character without asking
// anything else; otherwise whether the coming night's health change, with
// the rations planned for it, leaves the character alive. An end-of-day
// manager without a rationing manager counts no rations.
class WillBeAliveNode final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "EE_willBeAliveNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Is Item Rationed": whether the day's ration plan gives the item
// of input 1 to the character of input 0. A missing item or character is
// logged and answers false; the end-of-day and rationing managers are needed
// either way. Meant for report phases: rations are consumed after them.
class IsItemRationedForCharacter final : public CharacterFactNode {
public:
    static constexpr std::string_view ID = "EE_isItemRationedForPlayerNode";
    static constexpr int32_t INPUT_ITEM_INDEX = 1;
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    IItem* _item = nullptr;
};

} // namespace quelvar

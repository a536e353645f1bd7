#pragma once

#include "graph/events/EventNodeKinds.h"
#include "survival/events/PlayerDecisionKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

class Character;
class CharacterAttribute;
class CharacterNeed;
class PersonalityProfile;

// Offers up to four attributes of one crew member, or of the whole crew in team mode, on the
// cards and marks its record as the current decision; the walk ends here. Output 0 hands the
// record on, refreshed from the kept card while the record is chosen.
class DisplayChooseAttributeNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_DisplayChooseAttributeNode";
    static constexpr int32_t ATTRIBUTE_1_INPUT_INDEX = 1;
    static constexpr int32_t CHARACTER_INPUT_INDEX = 5;
    static constexpr int32_t IS_TEAM_INPUT_INDEX = 6;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override {}
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // A copy starts as a new node of its kind.
    void CopyAuthoredFields(const Node&) override {}

private:
    std::array<CharacterAttribute*, 4> _attributes{};
    Character* _character = nullptr;
    bool _isTeam = false;
    std::shared_ptr<PlayerAttributeDecision> _result = std::make_shared<PlayerAttributeDecision>();
};

// Tests the chosen attribute against a roll, writes the test entry, sets the owning survival
// event's success to the outcome and follows the output of the chosen attribute.
class GetAttributeResultNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_GetAttributeResultNode";
    static constexpr int32_t RESULT_INPUT_INDEX = 1;
    static constexpr int32_t ATTRIBUTE_1_INPUT_INDEX = 2;
    static constexpr int32_t SUCCESS_MODIFIER_INPUT_INDEX = 6;
    static constexpr int32_t ATTRIBUTE_OUTPUT_INDEX = 4;
    static constexpr int32_t SUCCESS_OUTPUT_INDEX = 5;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override;
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // A copy starts as a new node of its kind.
    void CopyAuthoredFields(const Node&) override {}

private:
    const PlayerAttributeDecision& CurrentAttributeDecision() const;
    bool IsSuccessful(const PlayerAttributeDecision& decision, NodeCanvas& canvas);

    std::array<CharacterAttribute*, 4> _attributes{};
    std::shared_ptr<PlayerDecision> _currentDecision;
    float _successModifier = 0;
    bool _success = false;
};

// The same roll without asking the player: "Success" or "Failure", logged, no entry written.
class TestAttributeNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_TestAttributeNode";
    static constexpr int32_t ATTRIBUTE_INPUT_INDEX = 1;
    static constexpr int32_t SUCCESS_MODIFIER_INPUT_INDEX = 2;
    static constexpr int32_t CHARACTER_INPUT_INDEX = 3;
    static constexpr int32_t IS_TEAM_INPUT_INDEX = 4;
    static constexpr int32_t SUCCESS_OUTPUT_INDEX = 0;
    static constexpr int32_t FAILURE_OUTPUT_INDEX = 1;
    static constexpr int32_t ATTRIBUTE_OUTPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override;
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // A copy starts as a new node of its kind.
    void CopyAuthoredFields(const Node&) override {}

private:
    void ReadSubject(NodeCanvas& canvas);

    CharacterAttribute* _attribute = nullptr;
    float _successModifier = 0;
    Character* _character = nullptr;
    bool _isTeam = false;
};

// Moves one need of every live member by the member's attitude towards a personality profile.
class MakePersonalityChoiceNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_MakePersonalityChoiceNode";
    static constexpr int32_t INCREASE_INPUT_INDEX = 1;
    static constexpr int32_t DECREASE_INPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override {}
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // A copy starts as a new node of its kind.
    void CopyAuthoredFields(const Node&) override {}

private:
    float _increaseAmount = 0;
    float _decreaseAmount = 0;
    PersonalityProfile* _personality = nullptr;
    CharacterNeed* _need = nullptr;
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"
#include "survival/events/PlayerDecisionKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

class BaseActionCondition;
class ChoiceCardController;

// Offers up to four picture options on the cards and marks its record as the current decision;
// the walk ends here. Output 0 hands the record on with the option number of the kept card.
class DisplayChooseSpriteNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_DisplayChooseSpriteNode ";
    static constexpr int32_t CHOICE_1_INPUT_INDEX = 1;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

    // How many of the four options are set.
    int32_t GetChoicesCount() const;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    // The number of the option on the kept card.
    int32_t OptionNumberOf(const ChoiceCardController& card) const;

    std::array<BaseActionCondition*, 4> _choices{};
    std::shared_ptr<PlayerSpriteDecision> _result = std::make_shared<PlayerSpriteDecision>();
};

// Sets the owning survival event's success (any option but "No Choice") and follows the output
// of the chosen option number.
class GetSpriteResultNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_GetSpriteResultNode";
    static constexpr int32_t RESULT_INPUT_INDEX = 1;
    static constexpr int32_t NO_CHOICE_OUTPUT_INDEX = 4;
    static constexpr int32_t CHOICE_OUTPUT_INDEX = 5;
    static constexpr int32_t NO_CHOICE_ID = -1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override {}
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    const PlayerSpriteDecision& CurrentSpriteDecision() const;

    std::shared_ptr<PlayerDecision> _currentDecision;
};

// Output 0 "Icon Term": the icon term of the condition authored on the node.
class GetIconTermForActionConditionNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "GetIconTermForActionConditionNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // The translation of the condition's icon term; empty without a condition.
    std::string ToString() const override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    BaseActionCondition* _actionCondition = nullptr;
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"
#include "survival/events/PlayerDecisionKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

class IItem;

// Offers up to three items and the no-choice card and marks its record as the current decision;
// the walk ends here. Output 0 hands the record on with the item on the kept card.
class DisplayChooseItemNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_DisplayChooseItemNodeLegacy";
    static constexpr int32_t OUTPUT_RESULT_INDEX = 0;
    static constexpr int32_t INPUT_ITEM_1_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    std::array<IItem*, 3> _items{};
    std::shared_ptr<PlayerItemDecision> _result = std::make_shared<PlayerItemDecision>();
};

// Sets the owning survival event's success to whether an item was picked and follows the output
// of the option that is the picked item, or "No Choice".
class ItemResultNodeBase : public PlayerDecisionNode {
public:
    static constexpr int32_t INPUT_RESULT_INDEX = 1;
    static constexpr int32_t OUTPUT_NO_CHOICE_INDEX = 3;
    static constexpr int32_t OUTPUT_ITEM_INDEX = 4;

    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    enum class UseRule { BEFORE_MATCHING, AFTER_MATCH_WHEN_FLAGGED };
    explicit ItemResultNodeBase(UseRule useRule) : _useRule(useRule) {}

    virtual void ReadOptions(NodeCanvas& canvas) = 0;
    // A copy starts as a new node of its kind: the option node's flags all true.
    void CopyAuthoredFields(const Node&) final {}

    std::array<IItem*, 3> _items{};
    std::array<bool, 3> _useItems{true, true, true};

private:
    const PlayerItemDecision& CurrentItemDecision() const;
    // One use of the picked item, with its journal line.
    void UseChosenItem(IItem& item, NodeCanvas& canvas) const;

    UseRule _useRule;
    std::shared_ptr<PlayerDecision> _currentDecision;
};

// Uses the picked item before matching it.
class GetItemResultNode final : public ItemResultNodeBase {
public:
    static constexpr std::string_view ID = "EE_GetItemResultNode";
    static constexpr int32_t INPUT_ITEM_1_INDEX = 2;

    GetItemResultNode() : ItemResultNodeBase(UseRule::BEFORE_MATCHING) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    void ReadOptions(NodeCanvas& canvas) override;
};

// Uses the picked item only after a match, and only when that option's "Use item" is true.
class GetItemResultOptionNode final : public ItemResultNodeBase {
public:
    static constexpr std::string_view ID = "EE_GetItemResultOptionNode";
    static constexpr int32_t INPUT_ITEM_1_INDEX = 2;
    static constexpr int32_t INPUT_USE_ITEM_1_INDEX = 3;

    GetItemResultOptionNode() : ItemResultNodeBase(UseRule::AFTER_MATCH_WHEN_FLAGGED) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override {}
    void LoadFields(platform::AssetReader& reader) override;

private:
    void ReadOptions(NodeCanvas& canvas) override;
};

} // namespace quelvar

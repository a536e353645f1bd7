#pragma once

#include "outcomes/goals/GoalNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Not the planned action's enumeration: here CRAFT is 0.
enum class ECraftingAction : int32_t { CRAFT = 0, RECYCLE = 1, REPAIR = 2 };
enum class EExpeditionCountFilterType : int32_t { ALL = 0, SUCCESSFUL = 1, FAILED = 2 };

// The lifetime count of one workshop action; no count for any other value.
class CraftingOperationsCountNode final : public GoalNode {
public:
    static constexpr std::string_view ID = "GE_CraftingOperationsCountNode";
    static constexpr int32_t COUNT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    ECraftingAction _action = ECraftingAction::CRAFT;
};

// Lifetime expeditions: all, the successful ones, or the rest. The count is
// taken before the output index is checked and kept as the last value.
class ExpeditionCountNode final : public GoalNode {
public:
    static constexpr std::string_view ID = "GE_ExpeditionCountNode";
    static constexpr int32_t OUTPUT_COUNT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

    int32_t ReturnedValue() const { return _returnedValue; }

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    EExpeditionCountFilterType _expeditionFilter = EExpeditionCountFilterType::ALL;
    int32_t _returnedValue = 0;
};

// The run's yes answers, or its other answers, to yes/no choices.
class GetYesNoStatsNode final : public GoalNode {
public:
    static constexpr std::string_view ID = "GE_GetYesNoStatsNode";
    static constexpr int32_t DECISION_INPUT_INDEX = 0;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    bool _decision = true;
};

} // namespace quelvar

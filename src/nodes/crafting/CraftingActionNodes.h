#pragma once

#include "graph/events/EventNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Stops the workshop's job on an item, if one is in progress.
class InterruptCraftingNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_InterruptCraftingNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

// The coming day change skips the "Days To Skip".
class SkipDaysNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_SkipDaysNode";
    static constexpr int32_t DAYS_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    static constexpr int32_t MINIMAL_DAYS_TO_SKIP = 2;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;

private:
    int32_t _daysToSkip = MINIMAL_DAYS_TO_SKIP;
};

// Output 0: the last interrupted job's action as a word ("none" before any).
class GetInterruptedCraftingOperationNode final : public EventNode {
public:
    static constexpr std::string_view ID = "QE_GetInterruptedCraftingOperationNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

} // namespace quelvar

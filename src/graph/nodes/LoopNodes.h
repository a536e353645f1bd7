#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// A loop over "Loop", then "End Loop"; both are checked before anything is
// read. Output 1 serves the current pass's value, which stays with the node
// (shared by every run of its canvas) for the rest of the process.
class LoopNode : public FlowNode {
public:
    static constexpr int32_t LOOP_OUTPUT_INDEX = 0;
    static constexpr int32_t CURRENT_OUTPUT_INDEX = 1;
    static constexpr int32_t END_LOOP_OUTPUT_INDEX = 2;

    void Execute(NodeCanvas& canvas) final;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    // Runs "Loop" once per pass.
    virtual void RunPasses(NodeCanvas& canvas) = 0;
    virtual NodeValue Current() const = 0;
};

// One pass per element of the list on input 1, whose count is read again
// before every pass, so elements the body appends are visited too. A body
// that keeps growing the list is stopped by a failure after
// MAX_ITERATIONS passes, far beyond any authored list.
class ForeachNode final : public LoopNode {
public:
    static constexpr std::string_view ID = "QE_ForEachNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t LIST_INPUT_INDEX = 1;
    static constexpr size_t MAX_ITERATIONS = 100'000;

    std::string_view GetID() const override { return ID; }

private:
    void RunPasses(NodeCanvas& canvas) override;
    NodeValue Current() const override { return _currentItem; }

    NodeValue _currentItem;
};

// One pass per index from "Start Index" while below "End Index", both read
// once, in that order, before the first pass (0 while unconnected).
class ForIntNode final : public LoopNode {
public:
    static constexpr std::string_view ID = "QE_ForIntNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t START_INPUT_INDEX = 1;
    static constexpr int32_t END_INPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    void LoadFields(platform::AssetReader& reader) override;

private:
    void RunPasses(NodeCanvas& canvas) override;
    NodeValue Current() const override { return _currentIndex; }

    int32_t _currentIndex = 0;
};

// Runs "Loop" _repeatsCounter times, at least once, then "Out". Both are
// checked before input 1 is read into _repeatsCounter, which keeps the count
// its last step used.
class RepeatNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_RepeatNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t INPUT_REPEAT_TIME_INDEX = 1;
    static constexpr int32_t OUTPUT_LOOP_INDEX = 0;
    static constexpr int32_t OUTPUT_OUT_INDEX = 1;
    static constexpr int32_t MINIMAL_REPEAT_VALUE = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override {
        _repeatsCounter = static_cast<const RepeatNode&>(from)._repeatsCounter;
    }

private:
    int32_t _repeatsCounter = 2;
};

} // namespace quelvar

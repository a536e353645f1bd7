/*
 * Drives the loops of a graph by continuing the loop flow once per pass and then the closing flow.
 * LoopNode::Execute fixes that order and leaves the passes to RunPasses, which stores the pass's
 * value before continuing, so that the body can pull it through GetValue and Current. RepeatNode
 * has its own Execute and only counts.
 */
#include "graph/nodes/LoopNodes.h"

#include "graph/values/NodeList.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

void LoopNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    RunPasses(canvas);
    ContinueFlow(END_LOOP_OUTPUT_INDEX, canvas);
}

NodeValue LoopNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != CURRENT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return Current();
}

void ForeachNode::RunPasses(NodeCanvas& canvas) {
    const auto list = GetInputValue<std::shared_ptr<NodeList>>(Input(LIST_INPUT_INDEX), canvas);
    if (!list) throw MissingValueException(GetID(), "a list to walk");
    for (size_t index = 0; index < list->Count(); ++index) {
        // Reached only when one more element exists, so a list of exactly MAX_ITERATIONS elements
        // still finishes normally.
        if (index == MAX_ITERATIONS) {
            throw platform::EngineException(
                fmt::format("{0} stopped after {1} passes: its loop keeps adding to the list it walks",
                            GetID(), MAX_ITERATIONS));
        }
        _currentItem = list->ElementAt(static_cast<int64_t>(index));
        ContinueFlow(LOOP_OUTPUT_INDEX, canvas);
    }
}

void ForIntNode::RunPasses(NodeCanvas& canvas) {
    const auto start = GetInputValue<int32_t>(Input(START_INPUT_INDEX), canvas);
    const auto end = GetInputValue<int32_t>(Input(END_INPUT_INDEX), canvas);
    // From 2 to 5 the passes see 2, 3 and 4. If start is not below end there is no pass, and
    // _currentIndex keeps its earlier value.
    for (int32_t index = start; index < end; ++index) {
        _currentIndex = index;
        ContinueFlow(LOOP_OUTPUT_INDEX, canvas);
    }
}

void ForIntNode::LoadFields(platform::AssetReader& reader) {
    _currentIndex = reader.Optional<int32_t>("_currentIndex");
}

void RepeatNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    GetInputValue(Input(INPUT_REPEAT_TIME_INDEX), _repeatsCounter, canvas);
    // A count of 0 or less becomes 1, which matches the do-while below running its body before
    // testing.
    _repeatsCounter = std::max(_repeatsCounter, MINIMAL_REPEAT_VALUE);
    int32_t runs = 0;
    do {
        ContinueFlow(OUTPUT_LOOP_INDEX, canvas);
        ++runs;
    } while (runs < _repeatsCounter);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void RepeatNode::LoadFields(platform::AssetReader& reader) {
    _repeatsCounter = reader.Optional<int32_t>("_repeatsCounter", _repeatsCounter);
}

} // namespace quelvar

/*
 * Lets event graphs stop a workshop job, skip days and ask which job was stopped. The two action
 * nodes do their work first and then continue the flow through output 0, while the query node only
 * answers a value.
 */
#include "nodes/crafting/CraftingActionNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/runtime/SceneService.h"
#include "platform/assets/AssetReader.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/scheduler/SchedulerManager.h"

#include <array>
#include <stdexcept>
#include <string>

namespace quelvar {

void InterruptCraftingNode::Execute(NodeCanvas& canvas) {
    CraftingManager::InterruptCrafting();
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SkipDaysNode::LoadFields(platform::AssetReader& reader) {
    _daysToSkip = reader.Optional<int32_t>("_daysToSkip", MINIMAL_DAYS_TO_SKIP);
}

void SkipDaysNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(DAYS_INPUT_INDEX), _daysToSkip, canvas);
    auto* scheduler = SchedulerManager::Instance();
    // Checked on each run, since the scheduler belongs to a scene and may not be there; no days
    // are skipped in that case.
    if (!scheduler) ThrowSceneServiceMissing("SchedulerManager", GetID());
    scheduler->SkipDays(_daysToSkip);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

NodeValue GetInterruptedCraftingOperationNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    static constexpr std::array<const char*, 5> WORDS = {"none", "craft", "recycle", "repair", "upgrade"};
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    const auto action = static_cast<size_t>(CraftingManager::GetInterruptedOperation());
    // The action's number is the index into WORDS, so the order of the words must follow the enum:
    // 3 gives "repair". A negative number turns into a huge one in the cast and is caught here
    // too.
    if (action >= WORDS.size()) throw std::out_of_range("no crafting action " + std::to_string(action));
    return WORDS[action];
}

} // namespace quelvar

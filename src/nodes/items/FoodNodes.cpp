/*
 * Changes and reports the amounts of consumables, with food as a special case looked up by its
 * fixed ID. One Execute serves the adding and removing nodes: the flags in _kind decide which
 * inputs are read, whether the target is the food or a referenced consumable, and what is recorded
 * or shown. Execute leaves its target and success flag in fields, which GetValue reads later
 * without pulling inputs. The value nodes share a base that checks the index, pulls the consumable
 * and passes both to Answer.
 */
#include "nodes/items/FoodNodes.h"

#include "graph/errors/Require.h"
#include "nodes/items/ItemAccess.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/ItemManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace quelvar {

namespace {

// Looks the food up afresh on each call, so no node keeps a pointer to it. The cast guards against
// an item stored under the food ID that is of another class, which throws.
ConsumableRemedium& Food(std::string_view nodeId) {
    IItem& item = ItemsOf(nodeId).GetItem(ConsumableChangeNode::FOOD_ID);
    auto* food = dynamic_cast<ConsumableRemedium*>(&item);
    if (!food)
        throw platform::EngineException(std::string(ConsumableChangeNode::FOOD_ID) + " is not a consumable");
    return *food;
}

float FreeAmount(const ConsumableRemedium& consumable) {
    return consumable.RuntimeData().Amount() - consumable.RuntimeData().PlannedConsumption();
}

} // namespace

void ConsumableChangeNode::Execute(NodeCanvas& canvas) {
    // Some kinds keep a pulled amount in their field; the others use it for this run only.
    if (_kind.AmountIntoField) GetInputValue(Input(AmountInput()), _amount, canvas);
    // std::as_const stops this call from writing to _amount, so the authored value is still there
    // for the next run.
    const float amount =
        _kind.AmountIntoField ? _amount : GetInputValue(Input(AmountInput()), std::as_const(_amount), canvas);
    if (_kind.HasStarlogSwitch) GetInputValue(Input(SwitchInput()), _showStarlogGraphic, canvas);
    if (!_kind.OnFood) GetInputValue(Input(CONSUMABLE_INPUT_INDEX), _consumableRemedium, canvas);
    // Has to come after the consumable input is read, because Target uses the pointer stored by
    // that read.
    ConsumableRemedium& consumable = Target();
    if (_kind.Adds) {
        consumable.Add(amount);
        if (_kind.OnFood) RecordFood(consumable, amount, canvas);
        ShowLine(consumable, amount, canvas);
    } else {
        Remove(consumable, amount, canvas);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUT_OUTPUT_INDEX, canvas);
}

ConsumableRemedium& ConsumableChangeNode::Target() const {
    return _kind.OnFood ? Food(GetID()) : Require(_consumableRemedium, GetID(), "a consumable");
}

// The success flag is cleared first, so a removal that finds nothing does not keep the result of
// an earlier run. Execute continues the flow in either case.
void ConsumableChangeNode::Remove(ConsumableRemedium& consumable, float amount, NodeCanvas& canvas) {
    _isOperationSuccess = false;
    // An amount of 5 with all 5 planned passes this test and counts as a success, although nothing
    // is free.
    if (consumable.RuntimeData().Amount() <= 0) return;
    // Also when everything is reserved and nothing can go.
    _isOperationSuccess = true;
    // The removal runs while the arguments are evaluated, so the amount changes even when ShowLine
    // then returns without a line.
    ShowLine(consumable, consumable.RemoveAndGetRemovedAmount(amount), canvas);
}

void ConsumableChangeNode::RecordFood(const ConsumableRemedium& food, float amount,
                                      const NodeCanvas& canvas) const {
    // One entry per whole unit, a half going to the even neighbour (the default rounding mode).
    const auto units = static_cast<int64_t>(std::nearbyint(amount));
    // An amount of 2.5 gives two entries and 3.5 gives four; 0.4 or a negative amount gives none.
    for (int64_t unit = 0; unit < units; ++unit)
        RecordCollected(food, canvas);
}

void ConsumableChangeNode::ShowLine(ConsumableRemedium& consumable, float amount, NodeCanvas& canvas) const {
    // The field is consulted only for kinds that have the switch; the others show their line
    // regardless.
    if (_kind.HasStarlogSwitch && !_showStarlogGraphic) return;
    const auto kind = _kind.Adds ? ETextIconContentType::ADDITION : ETextIconContentType::SUBTRACTION;
    LinesOf(GetID()).DisplayTextIconContent(&canvas, kind, amount, consumable, false);
}

NodeValue ConsumableChangeNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    // For a referenced consumable this uses the pointer from the last Execute, or the authored one
    // before the first run; a null pointer goes to Require.
    if (outputIndex == CURRENT_AMOUNT_OUTPUT_INDEX) return FreeAmount(Target());
    if (outputIndex == IS_OPERATION_FINISHED_OUTPUT_INDEX && _kind.HasSuccessOutput)
        return _isOperationSuccess;
    throw NotExistingOutputException(GetID(), outputIndex);
}

void ConsumableChangeNode::LoadFields(platform::AssetReader& reader) {
    // The field is read with the type it was authored in and only then widened to float; a missing
    // one gives 0.
    _amount = _kind.WholeAuthoredAmount ? static_cast<float>(reader.Optional<int32_t>("_amount", 0))
                                        : reader.Optional<float>("_amount", 0);
    if (!_kind.OnFood) reader.Reference("_consumableRemedium", _consumableRemedium);
    if (_kind.HasStarlogSwitch) _showStarlogGraphic = reader.Optional<bool>("_showStarlogGraphic", true);
}

NodeValue GetAvailableFoodNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != VALUE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return FreeAmount(Food(GetID()));
}

NodeValue ConsumableValueNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex < 0 || outputIndex >= _outputCount)
        throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(CONSUMABLE_INPUT_INDEX), _consumableRemedium, canvas);
    // Answer can rely on an index from 0 to _outputCount - 1, so overrides need no range check of
    // their own.
    return Answer(outputIndex, Require(_consumableRemedium, GetID(), "a consumable"));
}

void ConsumableValueNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_consumableRemedium", _consumableRemedium);
}

NodeValue GetAvailableConsumableNode::Answer(int32_t, const ConsumableRemedium& consumable) const {
    return FreeAmount(consumable);
}

NodeValue GetAvailableConsumableNodeV2::Answer(int32_t outputIndex,
                                               const ConsumableRemedium& consumable) const {
    if (outputIndex == 0) return FreeAmount(consumable);
    return consumable.RuntimeData().PlannedConsumption();
}

// Counts the rationing entries that carry this consumable's ID. Without a stats manager the count
// stays 0, and so does the consumption.
NodeValue GetTotalConsumptionNode::Answer(int32_t outputIndex, const ConsumableRemedium& consumable) const {
    int32_t rationed = 0;
    if (const StatsManager* stats = StatsManager::Instance()) {
        rationed = static_cast<int32_t>(
            std::ranges::count_if(stats->RationingStatsEntries(),
                                  [&](const auto& entry) { return entry.ItemId == consumable.ItemId(); }));
    }
    if (outputIndex == 0) return rationed;
    // Three matching entries at a ratio of 0.25 give 0.75.
    return consumable.StaticData().ConsumeRatio() * static_cast<float>(rationed);
}

} // namespace quelvar

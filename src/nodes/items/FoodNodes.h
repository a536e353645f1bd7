#pragma once

#include "nodes/world/ResourceNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class ConsumableRemedium;

// What sets one consumable-changing node apart from another.
struct ConsumableChangeKind {
    bool Adds = false;
    // The food, else the consumable on "Consumable object".
    bool OnFood = false;
    bool HasStarlogSwitch = false;
    bool HasSuccessOutput = false;
    // The authored amount is a whole number.
    bool WholeAuthoredAmount = false;
    // "Amount" is written into the field; otherwise it only stands for this run.
    bool AmountIntoField = false;
};

// Adds to or removes from a consumable and shows the amount as an icon line.
// Removal takes at most the free amount (what rations have not reserved); the
// line shows what went. Adding food also records one journal entry per whole
// unit. "Current Amount" is the free amount now; "Is Operation Finished"
// whether the last removal found an amount above 0.
class ConsumableChangeNode : public ResourceNode {
public:
    static constexpr std::string_view FOOD_ID = "item_food";
    // The consumable nodes only.
    static constexpr int32_t CONSUMABLE_INPUT_INDEX = 1;
    static constexpr int32_t OUT_OUTPUT_INDEX = 0;
    static constexpr int32_t CURRENT_AMOUNT_OUTPUT_INDEX = 1;
    static constexpr int32_t IS_OPERATION_FINISHED_OUTPUT_INDEX = 2;

    void Execute(NodeCanvas& canvas) final;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) final;

protected:
    explicit ConsumableChangeNode(ConsumableChangeKind kind) : _kind(kind) {}

private:
    // Port positions differ: the consumable nodes take "Consumable object" first.
    int32_t AmountInput() const { return _kind.OnFood ? 1 : CONSUMABLE_INPUT_INDEX + 1; }
    int32_t SwitchInput() const { return AmountInput() + 1; }
    ConsumableRemedium& Target() const;
    void Remove(ConsumableRemedium& consumable, float amount, NodeCanvas& canvas);
    void RecordFood(const ConsumableRemedium& food, float amount, const NodeCanvas& canvas) const;
    void ShowLine(ConsumableRemedium& consumable, float amount, NodeCanvas& canvas) const;

    ConsumableChangeKind _kind;
    float _amount = 0;
    ConsumableRemedium* _consumableRemedium = nullptr;
    bool _showStarlogGraphic = true;
    bool _isOperationSuccess = false;
};

class AddConsumableNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddConsumableNode";
    AddConsumableNode()
        : ConsumableChangeNode({.Adds = true, .HasStarlogSwitch = true, .AmountIntoField = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class RemoveConsumableNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveConsumableNode";
    RemoveConsumableNode()
        : ConsumableChangeNode(
              {.HasStarlogSwitch = true, .HasSuccessOutput = true, .AmountIntoField = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class AddFoodNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddFoodNode";
    AddFoodNode() : ConsumableChangeNode({.Adds = true, .OnFood = true, .AmountIntoField = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class AddFoodVisualNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddFoodVisualNode";
    AddFoodVisualNode() : ConsumableChangeNode({.Adds = true, .OnFood = true, .HasStarlogSwitch = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class RemoveFoodNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveFoodNode";
    RemoveFoodNode() : ConsumableChangeNode({.OnFood = true, .WholeAuthoredAmount = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class RemoveFoodVerTwoNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveFoodVerTwoNode";
    RemoveFoodVerTwoNode()
        : ConsumableChangeNode({.OnFood = true, .HasSuccessOutput = true, .WholeAuthoredAmount = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class RemoveFoodVisualNode final : public ConsumableChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveFoodVisualNode";
    RemoveFoodVisualNode()
        : ConsumableChangeNode({.OnFood = true,
                                .HasStarlogSwitch = true,
                                .HasSuccessOutput = true,
                                .WholeAuthoredAmount = true}) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// The free amount of the food.
class GetAvailableFoodNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_GetAvailableFoodNode";
    static constexpr int32_t VALUE_OUTPUT_INDEX = 0;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// A value node over the consumable on input 0; the output index is tested
// before the input is read.
class ConsumableValueNode : public ResourceNode {
public:
    static constexpr int32_t CONSUMABLE_INPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) final;

protected:
    explicit ConsumableValueNode(int32_t outputCount) : _outputCount(outputCount) {}
    virtual NodeValue Answer(int32_t outputIndex, const ConsumableRemedium& consumable) const = 0;

private:
    int32_t _outputCount;
    ConsumableRemedium* _consumableRemedium = nullptr;
};

// The free amount.
class GetAvailableConsumableNode final : public ConsumableValueNode {
public:
    static constexpr std::string_view ID = "EE_GetAvailableConsumableNode";
    GetAvailableConsumableNode() : ConsumableValueNode(1) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(int32_t outputIndex, const ConsumableRemedium& consumable) const override;
};

// The free amount and the planned consumption.
class GetAvailableConsumableNodeV2 final : public ConsumableValueNode {
public:
    static constexpr std::string_view ID = "EE_GetAvailableConsumableNodeV2";
    GetAvailableConsumableNodeV2() : ConsumableValueNode(2) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(int32_t outputIndex, const ConsumableRemedium& consumable) const override;
};

// The rations of the consumable handed out in this run, and what they consumed.
class GetTotalConsumptionNode final : public ConsumableValueNode {
public:
    static constexpr std::string_view ID = "EE_GetTotalConsumptionNode";
    GetTotalConsumptionNode() : ConsumableValueNode(2) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(int32_t outputIndex, const ConsumableRemedium& consumable) const override;
};

} // namespace quelvar

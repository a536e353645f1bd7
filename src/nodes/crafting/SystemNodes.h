/*
 * Declares two families of graph nodes that work on one ship system. Value nodes answer a question
 * through output 0, and flow nodes change the system and pass control on. Both get the system from
 * ShipSystemNode, and each family fixes its entry point as final, leaving a small hook for the
 * concrete nodes: ValueOf for values, Act and optionally ReadInputs for flow. A new kind therefore
 * supplies its ID, its layout and its hook, and inherits the reading and the checks.
 */
#pragma once

#include "nodes/world/ResourceNodes.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class ShipSystem;

// A node over one ship system: its input, or the authored one.
class ShipSystemNode : public ResourceNode {
public:
    // A derived class with fields of its own must call this from its override, or the authored
    // system is not loaded.
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // Throws when the node has no system.
    ShipSystem& ReadSystem(int32_t inputIndex, NodeCanvas& canvas);

private:
    // Overwritten by ReadSystem with the input's value and not owned by the node; derived classes
    // reach it only through ReadSystem, which keeps the null check in one place.
    ShipSystem* _shipSystem = nullptr;
};

// Output 0 from the system on input 0.
class ShipSystemValueNode : public ShipSystemNode {
public:
    // Final, so the output check and the system lookup are the same for each value node.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    // Gets a system that is already known to exist, so overrides need no null check.
    virtual NodeValue ValueOf(ShipSystem& system) const = 0;
};

// Hands the system itself on, as a pointer to the same object and not a copy, so nodes fed by it
// act on that system.
class GetSystemNode final : public ShipSystemValueNode {
public:
    static constexpr std::string_view ID = "EE_GetSystemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue ValueOf(ShipSystem& system) const override;
};

class GetSystemLevelNode final : public ShipSystemValueNode {
public:
    static constexpr std::string_view ID = "EE_GetSystemLevelNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue ValueOf(ShipSystem& system) const override;
};

class IsSystemAvailableNode final : public ShipSystemValueNode {
public:
    static constexpr std::string_view ID = "EE_IsSystemAvailableNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue ValueOf(ShipSystem& system) const override;
};

// "In", "Ship System" and the kind's own inputs; acts on the system, checks
// its outputs, then continues through "Out".
class ShipSystemFlowNode : public ShipSystemNode {
public:
    // Value nodes take the system on input 0; here "In" comes first and moves it to 1, so a kind's
    // own inputs start at 2.
    static constexpr int32_t SHIP_SYSTEM_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    // Final, so that a kind cannot skip the output check or forget to continue the flow.
    void Execute(NodeCanvas& canvas) final;

protected:
    // Reads the inputs after "Ship System".
    virtual void ReadInputs(NodeCanvas&) {}
    // Called once per Execute, after ReadInputs, so fields fed by inputs are already up to date.
    virtual void Act(ShipSystem& system) = 0;
};

// Makes the system unavailable and stores the title and description that explain why.
class DisableSystemNode final : public ShipSystemFlowNode {
public:
    static constexpr std::string_view ID = "EE_DisableSystemNode";
    static constexpr int32_t TITLE_INPUT_INDEX = 2;
    static constexpr int32_t DESCRIPTION_INPUT_INDEX = 3;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void ReadInputs(NodeCanvas& canvas) override;
    void Act(ShipSystem& system) override;

private:
    platform::LocalizedString _disabledSystemDescription;
    platform::LocalizedString _disabledSystemTitle;
};

// Reverses DisableSystemNode: the system becomes available again and the stored reason is emptied.
// It has no inputs of its own, so the empty ReadInputs is enough.
class EnableSystemNode final : public ShipSystemFlowNode {
public:
    static constexpr std::string_view ID = "EE_EnableSystemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(ShipSystem& system) override;
};

// Upgrades when it can; the expedition bay also records the destinations it now reaches.
class UpgradeSystemNode final : public ShipSystemFlowNode {
public:
    static constexpr std::string_view ID = "EE_UpgradeSystemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(ShipSystem& system) override;
};

// One level down, never below 1.
class DowngradeSystemNode final : public ShipSystemFlowNode {
public:
    static constexpr std::string_view ID = "EE_DowngradeSystemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(ShipSystem& system) override;
};

// The "Level" kept within 1 and the system's maximum.
class SetSystemLevelNode final : public ShipSystemFlowNode {
public:
    static constexpr std::string_view ID = "EE_SetSystemLevelNode";
    static constexpr int32_t LEVEL_INPUT_INDEX = 2;
    // Serves both as the default level and as the lower limit when the level is applied.
    static constexpr int32_t MINIMAL_SYSTEM_LEVEL = 1;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void ReadInputs(NodeCanvas& canvas) override;
    void Act(ShipSystem& system) override;

private:
    // Holds the level as requested; the limits are applied in Act, where the system's maximum is
    // known.
    int32_t _level = MINIMAL_SYSTEM_LEVEL;
};

} // namespace quelvar

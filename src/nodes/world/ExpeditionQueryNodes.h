/*
 * Declares the nodes that read expedition state without changing it. A common base gives them the
 * manager and the null checks, and a second layer reduces a node with one output to a single Value
 * method. Some nodes ask the manager, some return a reference chosen on the node, and some combine
 * an input with a question to the manager. They have no flow ports, so their data inputs count
 * from 0.
 */
#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// These types appear here only as pointers and references, so the header does not need their
// definitions.
class ExpeditionDestination;
class ExpeditionThreat;
class IExpeditionManagerService;

// Base of the expedition nodes: the manager they ask, and the destination and
// threat they need, which fail the node when neither connected nor authored.
class ExpeditionModelNode : public ExpeditionNode {
protected:
    // Returns a reference to a service the node does not own.
    IExpeditionManagerService& Manager() const;
    // Gives back the object behind the pointer, or throws with the node's identifier in the
    // message when it is null.
    ExpeditionDestination& RequiredDestination(ExpeditionDestination* destination) const;
    ExpeditionThreat& RequiredThreat(ExpeditionThreat* threat) const;
};

// Output 0 only, worked out from the inputs at every pull.
class ExpeditionValueNode : public ExpeditionModelNode {
public:
    // Final, so the check on the output index holds for each derived node.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    // Called only after the output index has proved to be 0, so an implementation need not look at
    // it.
    virtual NodeValue Value(NodeCanvas& canvas) = 0;
};

// Asks the manager at each pull, so the answer can differ from one pull to the next.
class GetCurrentDestinationNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_GetCurrentDestinationNode";
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;
};

class GetExpeditionCharacterNode final : public ExpeditionValueNode {
public:
    // The text is not the class name with a prefix: the words are in another order, so neither can
    // be derived from the other.
    static constexpr std::string_view ID = "EE_GetCharacterOnExpeditionNode";
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;
};

// A new list at every pull.
class GetExpeditionItemsNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_GetExpeditionItemsNode";
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;
};

// Returns the destination set on the node and never consults the manager.
class GetExpeditionDestinationNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_GetExpeditionDestinationNode";
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;

private:
    // Not owned, and null when no reference was loaded; such a null is handed on rather than
    // reported.
    ExpeditionDestination* _destination = nullptr;
};

// The counterpart for threats: a fixed reference offered as a value.
class GetThreatNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_GetThreatNode";
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;

private:
    ExpeditionThreat* _threat = nullptr;
};

class IsExpeditionOngoingNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_IsExpeditionOngoingNode";
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;
};

// A separate question from whether one is ongoing; each node returns the manager's answer to its
// own.
class IsExpeditionPlannedNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_IsExpeditionPlannedNode";
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;
};

class IsExpeditionDestinationLockedNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_IsExpeditionDestinationLockedNode";
    // Must match the position of Destination among the inputs in the layout.
    static constexpr int32_t INPUT_DESTINATION_INDEX = 0;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;

private:
    ExpeditionDestination* _destination = nullptr;
};

// Needs both values, and throws if either is still null after the inputs are read.
class HasExpeditionThreatNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_HasExpeditionThreatNode";
    static constexpr int32_t INPUT_DESTINATION_INDEX = 0;
    static constexpr int32_t INPUT_THREAT_INDEX = 1;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;

private:
    // Holds the loaded reference until a pull reads the input into it, so it is working state as
    // well as a setting.
    ExpeditionDestination* _destination = nullptr;
    ExpeditionThreat* _threat = nullptr;
};

class IsThreatBlockedNode final : public ExpeditionValueNode {
public:
    static constexpr std::string_view ID = "EE_IsThreatBlockedNode";
    static constexpr int32_t INPUT_THREAT_INDEX = 0;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }

protected:
    NodeValue Value(NodeCanvas& canvas) override;

private:
    // Checked at each pull, not at loading, because an input may still supply the threat.
    ExpeditionThreat* _threat = nullptr;
};

// The destination's properties on nine outputs; the threats are its own list.
class BreakExpeditionDestinationNode final : public ExpeditionModelNode {
public:
    static constexpr std::string_view ID = "EE_BreakExpeditionDestinationNode";
    static constexpr int32_t INPUT_DESTINATION_INDEX = 0;
    // A plain enum with a fixed underlying type, so its names compare directly with the int32_t
    // index in the switch. The values are positions among the layout's outputs and must change
    // together with it.
    enum Output : int32_t {
        NAME = 0,
        DESCRIPTION = 1,
        REQUIRED_SYSTEM_LEVEL = 2,
        ENABLED = 3,
        EXPEDITION_EVENT = 4,
        CHANCE_FOR_ITEMS = 5,
        CHANCE_FOR_RESOURCES = 6,
        THREATS = 7,
        ICON = 8,
    };

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    // Overrides GetValue itself, which is why the class does not derive from ExpeditionValueNode:
    // there the method is final and accepts output 0 alone.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    ExpeditionDestination* _destination = nullptr;
};

} // namespace quelvar

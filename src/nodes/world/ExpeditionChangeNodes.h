/*
 * Declares flow nodes that differ in just two steps: which inputs they read and which manager call
 * they make. The shared base owns the fields and the order of execution, the classes below it fix
 * a set of inputs, and the final classes supply the call and an identifier. A new kind with a
 * known set of inputs needs only Change and its identifier, while RemoveExpeditionItemNode
 * supplies both steps itself.
 */
#pragma once

#include "nodes/world/ExpeditionQueryNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// A declaration is enough here, since items are only held by pointer and returned by reference.
class IItem;

// "In", the kind's inputs from 1 on, and "Out": reads the inputs, makes one
// change through the expedition manager, then continues.
class ExpeditionChangeNode : public ExpeditionModelNode {
public:
    // Inputs and outputs are numbered separately, so both flow ports can be 0.
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;
    // Final, so that a derived kind cannot change the order of reading, changing and continuing.
    void Execute(NodeCanvas& canvas) final;

protected:
    // Reads the inputs the kind has, in index order.
    virtual void ReadInputs(NodeCanvas& canvas) = 0;
    // Runs once in each Execute, after ReadInputs, so the accessors below see the current values.
    virtual void Change(IExpeditionManagerService& manager) = 0;
    // Locking and unlocking also record how many destinations are available.
    virtual bool RecordsAvailableDestinations() const { return false; }

    // The index is the input's position on the node, counting the flow input as 0.
    void ReadDestination(int32_t index, NodeCanvas& canvas);
    void ReadItem(int32_t index, NodeCanvas& canvas);
    void ReadThreat(int32_t index, NodeCanvas& canvas);
    // Throws when the field is null, so callers can use the reference without a check of their
    // own.
    ExpeditionDestination& Destination() const { return RequiredDestination(_destination); }
    ExpeditionThreat& Threat() const { return RequiredThreat(_threat); }
    IItem& Item() const;

private:
    // These pointers are not owned: nothing here deletes them. Each is null until loading or an
    // input sets it, and a null matters only to a kind whose Change asks for that value.
    ExpeditionDestination* _destination = nullptr;
    IItem* _item = nullptr;
    ExpeditionThreat* _threat = nullptr;
};

// Destination on 1, item on 2.
class DestinationItemNode : public ExpeditionChangeNode {
protected:
    void ReadInputs(NodeCanvas& canvas) override;
};

// Destination on 1, threat on 2.
class DestinationThreatNode : public ExpeditionChangeNode {
protected:
    void ReadInputs(NodeCanvas& canvas) override;
};

// Threat on 1.
class ThreatChangeNode : public ExpeditionChangeNode {
protected:
    void ReadInputs(NodeCanvas& canvas) override;
};

// Destination on 1; the available destinations are recorded after the change.
class DestinationLockNode : public ExpeditionChangeNode {
protected:
    void ReadInputs(NodeCanvas& canvas) override;
    // Makes Execute add a statistics entry, which in turn makes StatsManager a requirement of the
    // nodes derived from this one.
    bool RecordsAvailableDestinations() const override { return true; }
};

// Works on the pairing of an item with one destination; RemoveExpeditionItemNode, by contrast,
// names no destination.
class AddExpeditionItemToFindNode final : public DestinationItemNode {
public:
    static constexpr std::string_view ID = "EE_AddExpeditionItemToFindNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

class RemoveExpeditionItemToFindNode final : public DestinationItemNode {
public:
    static constexpr std::string_view ID = "EE_RemoveExpeditionItemToFindNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

// Ties a threat to one destination, whereas BlockThreatNode passes the manager the threat alone.
class AddExpeditionThreatNode final : public DestinationThreatNode {
public:
    static constexpr std::string_view ID = "EE_AddExpeditionThreatNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

class RemoveExpeditionThreatNode final : public DestinationThreatNode {
public:
    static constexpr std::string_view ID = "EE_RemoveExpeditionThreatNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

// Takes no destination, so the call cannot be limited to one of them.
class BlockThreatNode final : public ThreatChangeNode {
public:
    static constexpr std::string_view ID = "EE_BlockThreatNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

class UnblockThreatNode final : public ThreatChangeNode {
public:
    static constexpr std::string_view ID = "EE_UnblockThreatNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

// The count recorded after this node runs is the one with the lock already requested.
class LockExpeditionDestinationNode final : public DestinationLockNode {
public:
    static constexpr std::string_view ID = "EE_LockExpeditionDestinationNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

class UnlockExpeditionDestinationNode final : public DestinationLockNode {
public:
    static constexpr std::string_view ID = "EE_UnlockExpeditionDestinationNode";
    std::string_view GetID() const override { return ID; }

protected:
    void Change(IExpeditionManagerService& manager) override;
};

// The item stays listed on the expedition but no longer comes back.
class RemoveExpeditionItemNode final : public ExpeditionChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveExpeditionItemNode";
    std::string_view GetID() const override { return ID; }

protected:
    void ReadInputs(NodeCanvas& canvas) override;
    void Change(IExpeditionManagerService& manager) override;
};

} // namespace quelvar

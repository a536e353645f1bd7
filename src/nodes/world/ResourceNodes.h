#pragma once

#include "graph/events/EventNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Resource;

// Base of the nodes that work on one resource of the player's store.
class ResourceNode : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}
};

// Adds to or takes from the store the "Value" of its "Resource", shows the
// amount actually changed as an icon line, then continues through "Out".
class ResourceChangeNode : public ResourceNode {
public:
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t RESOURCE_INPUT_INDEX = 1;
    static constexpr int32_t VALUE_INPUT_INDEX = 2;
    static constexpr int32_t SHOW_IN_STARLOG_INPUT_INDEX = 3;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    static constexpr const char* NO_RESOURCE_ERROR = "Input Resource is null or not connected in {0}";

    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) final;

protected:
    virtual bool Adds() const = 0;
    // The visual variants may keep the line out of the view and the day's log.
    virtual bool HasStarlogSwitch() const { return false; }

private:
    Resource* _resource = nullptr;
    int _value = 0;
    bool _showStarlogGraphic = true;
};

class AddResourceNode final : public ResourceChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddResourceNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool Adds() const override { return true; }
};

class RemoveResourceNode final : public ResourceChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveResourceNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool Adds() const override { return false; }
};

class AddReourceVisualNode final : public ResourceChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddResourceVisualNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool Adds() const override { return true; }
    bool HasStarlogSwitch() const override { return true; }
};

class RemoveResourceVisualNode final : public ResourceChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveResourceVisualNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool Adds() const override { return false; }
    bool HasStarlogSwitch() const override { return true; }
};

} // namespace quelvar

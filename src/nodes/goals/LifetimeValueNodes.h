#pragma once

#include "outcomes/goals/GoalNode.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class MissionManager;
class StatsManager;

// The journal of the running scene; none fails the node that asked.
StatsManager& RequireJournal(std::string_view nodeId);

// One lifetime figure, chosen by its position in the node's fixed key list;
// a list key gives the number of its strings.
class GetGlobalStatNode final : public GoalNode {
public:
    static constexpr std::string_view ID = "GE_GetGlobaStatNode";
    static constexpr std::string_view OUTOUP_NAME = "Value";
    static constexpr int32_t OUTPUT_INDEX = 0;
    static const std::array<std::string_view, 37> KEYS;

    GetGlobalStatNode();

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

    // The authoring tool's choice labels and their values.
    const std::vector<std::string>& Options() const { return _options; }
    const std::vector<int32_t>& OptionsIndex() const { return _optionsIndex; }

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    int32_t _key = 0;
    std::vector<std::string> _options;
    std::vector<int32_t> _optionsIndex;
};

// A count of the missions by their medals, from the scene's mission manager.
class MissionMedalsCountNode : public GoalNode {
public:
    static constexpr int32_t OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    virtual int32_t Count(MissionManager& missions) const = 0;
};

// Missions all of whose medals are achieved; one without medals counts.
class GetMissionsWithAllMedalsCountNode final : public MissionMedalsCountNode {
public:
    static constexpr std::string_view ID = "GE_GetMissionsWithAllMedalsCountNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    int32_t Count(MissionManager& missions) const override;
};

// Missions with at least one achieved medal.
class GetMissionsWithAnyMedalsCountNode final : public MissionMedalsCountNode {
public:
    static constexpr std::string_view ID = "GE_GetMissionsWithAnyMedalsCountNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    int32_t Count(MissionManager& missions) const override;
};

} // namespace quelvar

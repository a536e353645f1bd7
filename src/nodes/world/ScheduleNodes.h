/*
 * Four scheduling nodes share one loading and execution path in ScheduleEventNode and differ in
 * the inputs they offer. Each concrete class answers Ports() with the input indices of its own
 * layout, so the shared Execute can find an input without knowing which kind it runs for. The
 * index constants here and the port order in the matching Layout() state the same thing twice and
 * have to change together.
 */
#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/events/QuelvarEvent.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

class SchedulerManager;

// The scene's scheduler; throws naming the node when there is none.
SchedulerManager& SchedulerOf(std::string_view nodeId);

// Where a scheduling node's optional inputs sit; -1 for one it lacks.
struct SchedulePorts {
    int32_t Event = -1;
    int32_t Force = -1;
    int32_t IgnoreCondition = -1;
    int32_t Min = 1;
    int32_t Max = 2;
    // The first parameter input: characters, then items, in record order.
    int32_t Offset = 3;
};

// Schedules its event with the crew and items read from its parameter inputs;
// every execution hands the scheduler new lists.
class ScheduleEventNode : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr int32_t MINIMAL_DAY_VALUE = 0;
    static constexpr int32_t INPUT_FLOW_INDEX = 0;
    // Outputs are counted apart from inputs: "Out" is the last entry of the scheduling layouts,
    // yet it is output 0, just as "In" is input 0.
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    static constexpr const char* NO_EVENT_ERROR = "Input Event is null or not connected in {0}";

    void LoadFields(platform::AssetReader& reader) override;
    // Final, so a kind can change where its inputs are found but not how scheduling runs.
    void Execute(NodeCanvas& canvas) final;

protected:
    // The overrides fill the result by position, in the order Event, Force, IgnoreCondition, Min,
    // Max, Offset; swapping two numbers still compiles.
    virtual SchedulePorts Ports() const = 0;

private:
    QuelvarEvent* _event = nullptr;
    int32_t _min = 1;
    int32_t _max = 1;
    std::vector<CharacterParameter> _charactersParameters;
    std::vector<ItemParameter> _itemsParameters;
    // ScheduleNodeLegacy has no input for this flag, and ScheduleV3Node is the only kind with one
    // for _ignoreCondition.
    bool _forceSchedule = false;
    bool _ignoreCondition = false;
};

class ScheduleNodeLegacy final : public ScheduleEventNode {
public:
    static constexpr std::string_view ID = "EE_LegacyScheduleNode";
    static constexpr int32_t INPUT_MIN_INDEX = 1;
    static constexpr int32_t INPUT_MAX_INDEX = 2;
    static constexpr int32_t OFFSET = 3;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    // Gives {-1, -1, -1, 1, 2, 3}. Parameters start at input 3, so with two characters and one
    // item the characters sit at 3 and 4 and the item at 5.
    SchedulePorts Ports() const override { return {-1, -1, -1, INPUT_MIN_INDEX, INPUT_MAX_INDEX, OFFSET}; }
};

class ScheduleNode final : public ScheduleEventNode {
public:
    static constexpr std::string_view ID = "EE_ScheduleNode";
    static constexpr int32_t FORCE_SCHEDULE_INDEX = 1;
    static constexpr int32_t INPUT_MIN_INDEX = 2;
    static constexpr int32_t INPUT_MAX_INDEX = 3;
    static constexpr int32_t OFFSET = 4;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    SchedulePorts Ports() const override {
        return {-1, FORCE_SCHEDULE_INDEX, -1, INPUT_MIN_INDEX, INPUT_MAX_INDEX, OFFSET};
    }
};

class ScheduleV2Node final : public ScheduleEventNode {
public:
    static constexpr std::string_view ID = "EE_ScheduleV2Node";
    static constexpr int32_t INPUT_EVENT_INDEX = 1;
    static constexpr int32_t FORCE_SCHEDULE_INDEX = 2;
    static constexpr int32_t INPUT_MIN_INDEX = 3;
    static constexpr int32_t INPUT_MAX_INDEX = 4;
    // One past Max. The Event input at 1 puts the later inputs one higher than in ScheduleNode,
    // where the parameters start at 4.
    static constexpr int32_t OFFSET = 5;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    SchedulePorts Ports() const override {
        return {INPUT_EVENT_INDEX, FORCE_SCHEDULE_INDEX, -1, INPUT_MIN_INDEX, INPUT_MAX_INDEX, OFFSET};
    }
};

class ScheduleV3Node final : public ScheduleEventNode {
public:
    static constexpr std::string_view ID = "EE_ScheduleV3Node";
    static constexpr int32_t INPUT_EVENT_INDEX = 1;
    static constexpr int32_t FORCE_SCHEDULE_INDEX = 2;
    // Sits between Force and Min, so Min, Max and OFFSET are each one higher than in
    // ScheduleV2Node.
    static constexpr int32_t IGNORE_CONDITION_INDEX = 3;
    static constexpr int32_t INPUT_MIN_INDEX = 4;
    static constexpr int32_t INPUT_MAX_INDEX = 5;
    static constexpr int32_t OFFSET = 6;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    SchedulePorts Ports() const override {
        return {INPUT_EVENT_INDEX, FORCE_SCHEDULE_INDEX, IGNORE_CONDITION_INDEX,
                INPUT_MIN_INDEX,   INPUT_MAX_INDEX,      OFFSET};
    }
};

} // namespace quelvar

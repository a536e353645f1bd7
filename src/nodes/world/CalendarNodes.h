#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class ReportEvent;
class SchedulerManager;
class SurvivalEvent;

// Adds or takes one extra survival event on the day "Delay" after the scheduler's current one.
class AdditionalEventNode : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr int32_t MINIMAL_DAY_VALUE = 0;
    static constexpr int32_t INPUT_EVENT_INDEX = 1;
    static constexpr int32_t INPUT_DELAY_INDEX = 2;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) final;

protected:
    virtual void Apply(SchedulerManager& scheduler, SurvivalEvent& event, int32_t delay) const = 0;

private:
    SurvivalEvent* _event = nullptr;
    int32_t _delay = 0;
};

class ScheduleAdditionalEventNode final : public AdditionalEventNode {
public:
    static constexpr std::string_view ID = "EE_ScheduleAdditionalEventNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Apply(SchedulerManager& scheduler, SurvivalEvent& event, int32_t delay) const override;
};

class DescheduleAdditionalEventNode final : public AdditionalEventNode {
public:
    static constexpr std::string_view ID = "EE_DescheduleAdditionalEventNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Apply(SchedulerManager& scheduler, SurvivalEvent& event, int32_t delay) const override;
};

// Takes the survival event off the first day it is the current event of.
class DescheduleNode final : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr std::string_view ID = "EE_DescheduleNode";
    static constexpr int32_t INPUT_EVENT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) override;

private:
    SurvivalEvent* _event = nullptr;
};

// Takes the report event off every day from the current one on.
class DescheduleReportEventNode final : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr std::string_view ID = "EE_DescheduleReportEventNode";
    static constexpr int32_t INPUT_EVENT_INDEX = 1;
    static constexpr int32_t INPUT_INCLUDE_TODAY_INDEX = 2;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) override;

private:
    ReportEvent* _event = nullptr;
    bool _includeToday = false;
};

// Takes the report event off the one day "Day" after the current one.
class DescheduleReportEventOnDayNode final : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr std::string_view ID = "EE_DescheduleReportEventOnDayNode";
    static constexpr int32_t INPUT_EVENT_INDEX = 1;
    static constexpr int32_t INPUT_DAY_INDEX = 2;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) override;

private:
    ReportEvent* _event = nullptr;
    int32_t _day = 0;
};

// In a condition graph: the event under test may not run now; for a scheduled
// event the scheduler also gets the window to move it by. Ends the walk.
class RescheduleNode final : public FlowNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr std::string_view ID = "CE_RescheduleNode";
    static constexpr int32_t MINIMAL_DAY_VALUE = 1;
    static constexpr int32_t FORCE_SCHEDULE_INDEX = 1;
    static constexpr int32_t INPUT_MIN_INDEX = 2;
    static constexpr int32_t INPUT_MAX_INDEX = 3;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) override;

private:
    int32_t _min = 1;
    int32_t _max = 1;
    bool _forceSchedule = false;
};

} // namespace quelvar

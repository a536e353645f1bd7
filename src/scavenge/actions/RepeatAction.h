#pragma once

#include "platform/loop/RoutineHandle.h"
#include "scavenge/actions/EventAction.h"

#include <vector>

namespace quelvar {

// Invokes its actions at most once a frame, every interval, for its duration
// (not positive: until stopped). A second Act restarts it.
class RepeatAction : public StopableEventAction {
public:
    float Interval = -1;
    float Duration = -1;
    FloatOptionalRange NewInterval;
    FloatOptionalRange NewDuration;
    std::vector<platform::Weak<EventAction>> Actions;

    void OnAfterLoad() override;

protected:
    void Act(const EventActionArgs* args) override;
    void Stop(const EventActionArgs* args) override;

private:
    platform::Routine Repeat(std::optional<EventActionArgs> args);
    void InvokeActions(const EventActionArgs* args);

    platform::RoutineHandle _act;
};

} // namespace quelvar

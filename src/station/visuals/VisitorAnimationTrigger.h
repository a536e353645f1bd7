#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/random/MersenneTwisterRandom.h"

#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class Animator;
}

// Makes a visitor on the station fidget: sets an animator trigger of its object at random
// intervals of game time. It draws from a generator of its own, so its fidgeting never moves
// what the process's generator gives the run's events.
class VisitorAnimationTrigger : public TZBehaviour {
public:
    static constexpr float DEFAULT_MIN_TRIGGER_INTERVAL = 5;
    static constexpr float DEFAULT_MAX_TRIGGER_INTERVAL = 12;

    explicit VisitorAnimationTrigger(std::vector<std::string> animationTriggerNames,
                                     float minTriggerInterval = DEFAULT_MIN_TRIGGER_INTERVAL,
                                     float maxTriggerInterval = DEFAULT_MAX_TRIGGER_INTERVAL)
        : AnimationTriggerNames(std::move(animationTriggerNames)), MinTriggerInterval(minTriggerInterval),
          MaxTriggerInterval(maxTriggerInterval) {}

    // Sets the trigger at the index when there is one and an animator; the next one comes after
    // a new random interval in any case.
    void Trigger(int triggerIndex);
    void RandomTrigger();
    // Where the intervals and indices come from instead of its own generator; it must outlive
    // the visitor.
    void SetRandomSource(platform::IRandomSource& source) { _random = &source; }

    std::vector<std::string> AnimationTriggerNames;
    float MinTriggerInterval;
    float MaxTriggerInterval;

protected:
    void CustomUpdate() override;

private:
    void ScheduleNextTrigger();

    bool _started = false;
    double _nextTriggerTime = 0;
    platform::Weak<platform::Animator> _animator;
    platform::MersenneTwisterRandom _ownRandom;
    platform::IRandomSource* _random = &_ownRandom;
};

} // namespace quelvar

#pragma once

#include "scavenge/actions/EventAction.h"

#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class ParticleSystem;
}

enum class EffectTarget { Action = 0, Actor = 1, Target = 2 };

// The systems a particle action works on: the main one, then the list.
struct ParticleSystemsSetting {
    platform::Weak<platform::ParticleSystem> ParticleSystem;
    std::vector<platform::Weak<platform::ParticleSystem>> ParticleSystems;

    std::vector<platform::ParticleSystem*> Live() const;
};

// Plays its systems, each switched off again once it has died.
class ParticleBurstAction : public EventAction {
public:
    ParticleSystemsSetting Systems;
    // Kept for the scene files; no colour is ever passed on.
    bool changeToPlayerColor = false;

protected:
    void Act(const EventActionArgs* args) override;

private:
    platform::Routine SwitchOffWhenDead(platform::Weak<platform::ParticleSystem> system);
};

// Plays an effect from the pool at the action, the event's actor or its target.
class PoolableParticleBurstAction : public EventAction {
public:
    std::string PoolName;
    quelvar::EffectTarget EffectTarget = EffectTarget::Action;

protected:
    void Act(const EventActionArgs* args) override;
};

class ParticlesClearAction : public EventAction {
public:
    ParticleSystemsSetting Systems;

protected:
    void Act(const EventActionArgs* args) override;
};

class ParticlesStopAction : public EventAction {
public:
    ParticleSystemsSetting Systems;
    bool Clear = false;

protected:
    void Act(const EventActionArgs* args) override;
};

} // namespace quelvar

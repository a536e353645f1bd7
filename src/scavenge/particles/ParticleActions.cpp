/*
 * Event actions that play, clear or stop particle systems. Burst, clear and stop work on the
 * systems of their own setting, taken through Live. The pooled burst instead works out a position
 * from its own object or the event's args and asks ParticleSystemPool for an effect to play there.
 */
#include "scavenge/particles/ParticleActions.h"

#include "core/hubs/IActorBrain.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/particles/ParticleSystemPool.h"
#include "scavenge/particles/PoolableParticleSystem.h"

#include <optional>

namespace quelvar {

// References to destroyed systems drop out, so callers need no null test. A system set both as the
// main one and in the list appears twice.
std::vector<platform::ParticleSystem*> ParticleSystemsSetting::Live() const {
    std::vector<platform::ParticleSystem*> live;
    if (auto* main = ParticleSystem.Get()) live.push_back(main);
    for (const auto& entry : ParticleSystems)
        if (auto* system = entry.Get()) live.push_back(system);
    return live;
}

void ParticleBurstAction::Act(const EventActionArgs*) {
    for (auto* system : Systems.Live()) {
        // SwitchOffWhenDead may have left the object inactive after an earlier burst, so it is
        // switched on before playing.
        system->Object().SetActive(true);
        system->Play(true);
        if (Object().ActiveInHierarchy()) StartRoutine(SwitchOffWhenDead(system));
    }
}

// The system can be destroyed during the wait, so it is held weakly and looked up again
// afterwards.
platform::Routine ParticleBurstAction::SwitchOffWhenDead(platform::Weak<platform::ParticleSystem> system) {
    auto alive = WaitWhileAlive(system);
    co_await StartRoutine(std::move(alive));
    if (auto* dead = system.Get()) dead->Object().SetActive(false);
}

void PoolableParticleBurstAction::Act(const EventActionArgs* args) {
    std::optional<platform::Vector3> position;
    switch (EffectTarget) {
    case EffectTarget::Action:
        position = Object().Transform().Position();
        break;
    case EffectTarget::Actor:
        if (!args) {
            platform::Log::Error("PoolableParticleBurstAction EffectTarget:Actor but args are null");
            return;
        }
        // No actor gives no place to play at.
        if (const auto* actor = args->Actor()) position = GetPosition(*actor);
        break;
    case EffectTarget::Target:
        if (!args) {
            platform::Log::Error("PoolableParticleBurstAction EffectTarget:Target but args are null");
            return;
        }
        if (const auto* target = args->Target()) {
            position = GetPosition(*target);
        } else {
            platform::Log::Error("PoolableParticleBurstAction EffectTarget:Target but Target is null");
            return;
        }
        break;
    // A value outside the three named targets falls back to a default-constructed vector instead
    // of giving up.
    default:
        position = platform::Vector3{};
    }
    if (!position) return;
    auto* pool = ParticleSystemPool::I();
    if (!pool) {
        platform::Log::Error("PoolableParticleBurstAction on {0} finds no ParticleSystemPool",
                             Object().Name());
        return;
    }
    // Passing false lets the pool make a new copy when its stack is empty. A null result means
    // nothing is played.
    if (auto* effect = pool->GetObjectForType(PoolName, false)) effect->PlayAtPosition(*position);
}

void ParticlesClearAction::Act(const EventActionArgs*) {
    for (auto* system : Systems.Live())
        system->Clear(true);
}

void ParticlesStopAction::Act(const EventActionArgs*) {
    for (auto* system : Systems.Live()) {
        system->Stop(true);
        if (Clear) system->Clear(true);
    }
}

} // namespace quelvar

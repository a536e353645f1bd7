/*
 * Plays an effect's particle systems together and hands the effect back to the pool once the last
 * has died. Play starts one watcher per system, and the watchers share _systemCounter: each adds
 * one on entry and takes one off when its system is gone. The watcher that brings the count to
 * zero does the clean-up for all of them.
 */
#include "scavenge/particles/PoolableParticleSystem.h"

#include "platform/loop/Awaitables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/particles/ParticleSystemPool.h"

namespace quelvar {

platform::Routine WaitWhileAlive(platform::Weak<platform::ParticleSystem> system) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // The weak handle is tested anew each frame, so a destroyed system ends the wait like a dead
    // one.
    while (system && system->IsAlive(true))
        co_await platform::NextFrame();
}

void PoolableParticleSystem::PlayAtPosition(platform::Vector3 position) {
    Object().Transform().SetPosition(position);
    Play();
}

void PoolableParticleSystem::Play() {
    Object().SetActive(true);
    std::vector<platform::ParticleSystem*> played;
    if (auto* main = ParticleSystem.Get()) played.push_back(main);
    for (const auto& entry : ParticleSystems)
        if (auto* system = entry.Get()) played.push_back(system);
    for (auto* system : played) {
        system->Play(true);
        StartRoutine(Watch(system));
    }
}

platform::Routine PoolableParticleSystem::Watch(platform::Weak<platform::ParticleSystem> system) {
    ++_systemCounter;
    auto alive = WaitWhileAlive(system);
    co_await StartRoutine(std::move(alive));
    // With three systems the count falls 3, 2, 1, 0, and only the last watcher goes on.
    if (--_systemCounter > 0) co_return;
    Object().SetActive(false);
    // Kept last, because the pool may destroy this instance instead of stocking it.
    if (auto* pool = ParticleSystemPool::I()) pool->PoolObject(PoolName, *this);
}

} // namespace quelvar

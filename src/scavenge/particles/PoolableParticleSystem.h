#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"

#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class ParticleSystem;
}

// An effect the pool hands out: it plays its systems and goes back to the pool
// under PoolName once every one has died.
class PoolableParticleSystem : public TZBehaviour {
public:
    std::string PoolName;
    platform::Weak<platform::ParticleSystem> ParticleSystem;
    std::vector<platform::Weak<platform::ParticleSystem>> ParticleSystems;

    void PlayAtPosition(platform::Vector3 position);
    void Play();
    int PlayingSystems() const { return _systemCounter; }

private:
    platform::Routine Watch(platform::Weak<platform::ParticleSystem> system);

    int _systemCounter = 0;
};

// Waits two frames, then until the system (with its children) has died.
platform::Routine WaitWhileAlive(platform::Weak<platform::ParticleSystem> system);

} // namespace quelvar

/*
 * Emits, ages and draws particles. Play resets the emission state and sorts the bursts by time,
 * since _nextBurst walks through them in order. Update first moves and drops the particles there
 * are, then emits what has come due until Duration is reached. DrawAll derives size and colour
 * from each particle's age, so nothing about its look is stored.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelvar::platform {

namespace {

// Expects t within 0 to 1, as DrawAll clamps it; from 0 to 255 at 0.5 gives 127.5, rounded to 128.
uint8_t Mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

} // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return Object().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* system : Family(withChildren)) {
        // Particles of an earlier play are kept; Clear removes them.
        system->_emitting = true;
        system->_playTime = 0;
        system->_rateCarry = 0;
        system->_nextBurst = 0;
        std::sort(system->Bursts.begin(), system->Bursts.end(),
                  [](const Burst& a, const Burst& b) { return a.Time < b.Time; });
        // Bursts at time 0 go off with the play, so a system played and checked in one frame is alive.
        while (system->_nextBurst < system->Bursts.size() && system->Bursts[system->_nextBurst].Time <= 0)
            system->Emit(system->Bursts[system->_nextBurst++].Count);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (auto* system : Family(withChildren))
        system->_emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* system : Family(withChildren))
        system->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto family = Family(withChildren);
    return std::any_of(family.begin(), family.end(), [](const ParticleSystem* system) {
        return system->_emitting || !system->_particles.empty();
    });
}

void ParticleSystem::Emit(int count) {
    // In local space particles start at zero and are placed by the transform when drawn, so they
    // move along with the object.
    const Vector3 origin = WorldSpace ? Object().Transform().Position() : Vector3{};
    // What goes beyond MaxParticles is dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        const float angle = Random::Range(DirectionMin, DirectionMax) * std::numbers::pi_v<float> / 180.0f;
        const float speed = Random::Range(SpeedMin, SpeedMax);
        _particles.push_back({origin,
                              {std::cos(angle) * speed, std::sin(angle) * speed, 0},
                              0,
                              Random::Range(LifetimeMin, LifetimeMax)});
    }
}

void ParticleSystem::Update() {
    const auto dt = static_cast<float>(Engine::Current().Clock().DeltaTime());
    for (auto& particle : _particles) {
        particle.Age += dt;
        particle.Position =
            particle.Position + Vector3{particle.Velocity.X * dt, particle.Velocity.Y * dt, 0};
    }
    // This runs before the check for emission, so particles of a stopped system still age and
    // vanish.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_emitting) return;
    _playTime += dt;
    while (_nextBurst < Bursts.size() && Bursts[_nextBurst].Time <= _playTime)
        Emit(Bursts[_nextBurst++].Count);
    // The fraction is carried over: at a rate of 10 and frames of 0.016 seconds each adds 0.16, so
    // the seventh reaches 1.12, emits one and keeps 0.12.
    _rateCarry += RateOverTime * dt;
    const int steady = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(steady);
    Emit(steady);
    if (_playTime < Duration) return;
    if (Looping) {
        // Time past Duration is dropped at the restart, and bursts at time 0 go off again in the
        // next Update.
        _playTime = 0;
        _nextBurst = 0;
    } else {
        _emitting = false;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return WorldSpace ? particle.Position : Object().Transform().TransformPoint(particle.Position);
}

void ParticleSystem::DrawAll(IRenderer& renderer, const Camera2D& camera) {
    const float units = camera.PixelsPerUnit * camera.ViewScale();
    for (auto* system : FindAll<ParticleSystem>()) {
        if (!system->IsActiveAndEnabled()) continue;
        for (const auto& particle : system->_particles) {
            const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
            // Halfway from size 0.1 to 0.3 is 0.2 units, or 20 pixels at 100 pixels per unit and a
            // view scale of 1.
            const float size = (system->StartSize + (system->EndSize - system->StartSize) * t) * units;
            const Color colour{Mix(system->StartColor.R, system->EndColor.R, t),
                               Mix(system->StartColor.G, system->EndColor.G, t),
                               Mix(system->StartColor.B, system->EndColor.B, t),
                               Mix(system->StartColor.A, system->EndColor.A, t)};
            const Point centre = camera.WorldToScreen(system->WorldPosition(particle));
            // The picture is centred on the particle, so half its size is taken off both ways.
            const Rect area{centre.X - size / 2, centre.Y - size / 2, size, size};
            if (!area.Intersects(camera.CullRect())) continue;
            if (system->Picture)
                renderer.DrawSprite(*system->Picture, area, colour, 1.0f);
            else
                renderer.FillRect(area, colour);
        }
    }
}

} // namespace quelvar::platform

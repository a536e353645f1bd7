#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace quelvar::platform {

class Camera2D;
class IRenderer;

// A 2D sprite emitter of the world: bursts at set times and a steady rate while
// it plays, each particle with a drawn lifetime, speed and direction on the
// floor, growing or shrinking and fading between two sizes and colours. The
// children's systems play, stop, clear and live with it.
class ParticleSystem : public Component {
public:
    struct Burst {
        float Time = 0;
        int Count = 1;
    };
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0;
        float Lifetime = 1;
    };

    // Seconds of emission per play; a looping system starts over.
    float Duration = 1;
    bool Looping = false;
    float RateOverTime = 0;
    std::vector<Burst> Bursts;
    float LifetimeMin = 1;
    float LifetimeMax = 1;
    float SpeedMin = 1;
    float SpeedMax = 1;
    // Degrees on the floor, 0 across to the right, counter-clockwise seen from above.
    float DirectionMin = 0;
    float DirectionMax = 360;
    // World units.
    float StartSize = 0.1f;
    float EndSize = 0.1f;
    Color StartColor{255, 255, 255, 255};
    Color EndColor{255, 255, 255, 0};
    // World space: particles stay where they were emitted when the system moves.
    bool WorldSpace = true;
    int MaxParticles = 256;
    std::optional<Sprite> Picture;

    void Play(bool withChildren = true);
    // Ends emission; emitted particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emitting or holding particles, itself or (with children) any system below it.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const { return _emitting; }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Every live system's particles, for the scene layer's world pass.
    static void DrawAll(IRenderer& renderer, const Camera2D& camera);

protected:
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Emit(int count);
    Vector3 WorldPosition(const Particle& particle) const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _playTime = 0;
    float _rateCarry = 0;
    size_t _nextBurst = 0;
};

} // namespace quelvar::platform

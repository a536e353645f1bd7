#pragma once

#include "platform/math/Vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quelvar::platform {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* Hit = nullptr;
    Vector2 Point;
    float Distance = 0;
};

// The scavenge world's physics: zero gravity, one step per physics step of
// the frame loop, after FixedUpdate. Bodies follow their transforms when
// something else moves them, and move them after each step.
class PhysicsWorld {
public:
    static constexpr size_t MAX_RAY_HITS = 64;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Throws EngineException when no engine runs.
    static PhysicsWorld& Current();

    // Layers all collide with all until told otherwise.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Colliders on layers in the mask that overlap the circle, triggers
    // included, written into the buffer; returns how many were written.
    int OverlapCircle(Vector2 centre, float radius, uint32_t layerMask, std::span<Collider*> buffer);
    // Hits along the ray, nearest first, at most MAX_RAY_HITS.
    std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float length, uint32_t layerMask,
                                       bool includeTriggers);

    void Step(float seconds);

    // For the components.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void SetVelocity(Rigidbody& body, Vector2 velocity);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::array<uint32_t, 32> _masks;
};

} // namespace quelvar::platform

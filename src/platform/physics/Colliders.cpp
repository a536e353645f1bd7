/*
 * Attaches rigidbodies and colliders to the current physics world when enabled and detaches them
 * when disabled.
 */
#include "platform/physics/Colliders.h"

#include "platform/physics/PhysicsWorld.h"

namespace quelvar::platform {

// The velocity last set, not the one the simulation has reached.
Vector2 Rigidbody::Velocity() const {
    return _velocity;
}

void Rigidbody::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (IsActiveAndEnabled()) PhysicsWorld::Current().SetVelocity(*this, velocity);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Attach(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Detach(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Attach(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Detach(*this);
}

// Corners run counter-clockwise around the centre; a Size of 2 by 1 starts at (-1, -0.5).
std::vector<Vector2> BoxCollider::Outline() const {
    const float x = Size.X / 2;
    const float y = Size.Y / 2;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

} // namespace quelvar::platform

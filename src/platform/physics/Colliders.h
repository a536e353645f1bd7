#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace quelvar::platform {

class Collider;

// Components that want the physics notices of their object implement this;
// every such component of both objects hears them, after the step.
class IPhysicsListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}

protected:
    ~IPhysicsListener() = default;
};

enum class BodyType { Dynamic, Kinematic, Static };

// Moves its object and every collider below it as one body.
class Rigidbody : public Component {
public:
    BodyType Type = BodyType::Dynamic;
    bool FixedRotation = false;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _velocity;
};

// A shape on the object's layer, placed at its transform plus Offset. Without
// a rigidbody on the object or above it, it is a static body of its own.
class Collider : public Component {
public:
    bool IsTrigger = false;
    Vector2 Offset;

    // Points in the collider's own space, before the object's scale.
    virtual std::vector<Vector2> Outline() const = 0;
    // Circles are not outlines; zero for every other kind.
    virtual float CircleRadius() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vector2 Size{1, 1};
    std::vector<Vector2> Outline() const override;
};

class CircleCollider : public Collider {
public:
    float Radius = 0.5f;
    std::vector<Vector2> Outline() const override { return {}; }
    float CircleRadius() const override { return Radius; }
};

// A convex polygon of 3 to 8 points.
class PolygonCollider : public Collider {
public:
    std::vector<Vector2> Points;
    std::vector<Vector2> Outline() const override { return Points; }
};

} // namespace quelvar::platform

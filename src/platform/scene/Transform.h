#pragma once

#include "platform/math/Vector.h"

namespace quelvar::platform {

class SceneObject;

// Where a scene object stands: x runs across, y is depth, h is height; the
// angle (degrees) turns about the height axis. Local values compose through
// the parents: a parent's angle, scale and mirror flags act on its children's
// x and y; heights add up.
class Transform {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _object; }
    Transform* Parent() const;

    Vector3 LocalPosition;
    float LocalAngle = 0;
    Vector2 LocalScale{1, 1};
    bool MirrorX = false;
    bool MirrorY = false;

    Vector3 Position() const { return TransformPoint({}); }
    void SetPosition(Vector3 world);
    float Angle() const;
    void SetAngle(float world);
    // Sizes only; the mirror flags say the signs.
    Vector2 LossyScale() const;
    bool WorldMirrorX() const;
    bool WorldMirrorY() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    // -1 where an odd number of mirror flags lies on the way up.
    float HandednessInWorld() const;

    SceneObject& _object;
};

} // namespace quelvar::platform

/*
 * Converts points, angles and scales between an object's local space and the world by walking the
 * chain of parents; nothing is cached, so a query reads the current fields. ToParent and
 * FromParent do one level, and the point methods chain them outward or inward. The setters store a
 * local value worked out from the parent, then bump a shared counter that readers compare to
 * notice movement.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformMoves.h"

#include <cmath>
#include <numbers>

namespace quelvar::platform {

namespace {

std::uint64_t transformMoves = 0;

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;

// One level's step from its own space into its parent's.
Vector3 ToParent(const Transform& level, Vector3 point) {
    // Scale and mirror come first, then the turn, then the offset: (1, 0) with scale 2, MirrorX,
    // angle 90 and position (5, 5) becomes (-2, 0), then (5, 3).
    const float x = point.X * level.LocalScale.X * (level.MirrorX ? -1.0f : 1.0f);
    const float y = point.Y * level.LocalScale.Y * (level.MirrorY ? -1.0f : 1.0f);
    const float radians = level.LocalAngle * DEGREES_TO_RADIANS;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {level.LocalPosition.X + c * x - s * y, level.LocalPosition.Y + s * x + c * y,
            level.LocalPosition.Z + point.Z};
}

Vector3 FromParent(const Transform& level, Vector3 point) {
    // Undoes ToParent in reverse order: offset, turn, then scale and mirror.
    const float dx = point.X - level.LocalPosition.X;
    const float dy = point.Y - level.LocalPosition.Y;
    const float radians = level.LocalAngle * DEGREES_TO_RADIANS;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = c * dx + s * dy;
    const float y = -s * dx + c * dy;
    // A zero scale has no inverse; its axis collapses to 0 rather than dividing by zero.
    const auto unscale = [](float value, float scale, bool mirror) {
        return scale == 0 ? 0.0f : value / scale * (mirror ? -1.0f : 1.0f);
    };
    return {unscale(x, level.LocalScale.X, level.MirrorX), unscale(y, level.LocalScale.Y, level.MirrorY),
            point.Z - level.LocalPosition.Z};
}

// A mirrored level turns its children the other way.
float Handedness(const Transform& level) {
    return level.MirrorX != level.MirrorY ? -1.0f : 1.0f;
}

} // namespace

Transform* Transform::Parent() const {
    auto* parent = _object.Parent();
    return parent ? &parent->Transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    for (const Transform* level = this; level; level = level->Parent())
        local = ToParent(*level, local);
    return local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The outermost parent is undone first, so the recursion goes up before this level's own step.
    if (const auto* parent = Parent()) world = parent->InverseTransformPoint(world);
    return FromParent(*this, world);
}

std::uint64_t TransformMoves() {
    return transformMoves;
}

void NoteTransformMoved() {
    ++transformMoves;
}

void Transform::SetPosition(Vector3 world) {
    const auto* parent = Parent();
    LocalPosition = parent ? parent->InverseTransformPoint(world) : world;
    NoteTransformMoved();
}

float Transform::Angle() const {
    // A root parent at 30 with only MirrorX set turns a child's 10 into 30 - 10 = 20.
    float angle = LocalAngle;
    for (const Transform* level = Parent(); level; level = level->Parent())
        angle = level->LocalAngle + Handedness(*level) * angle;
    return angle;
}

void Transform::SetAngle(float world) {
    const auto* parent = Parent();
    // The handedness is 1 or -1 and so its own inverse: world 20 under a mirrored parent at 30
    // gives (20 - 30) * -1 = 10.
    LocalAngle = parent ? (world - parent->Angle()) * parent->HandednessInWorld() : world;
    NoteTransformMoved();
}

Vector2 Transform::LossyScale() const {
    // Axes multiply separately, whatever the angles between levels.
    Vector2 scale{std::abs(LocalScale.X), std::abs(LocalScale.Y)};
    for (const Transform* level = Parent(); level; level = level->Parent()) {
        scale.X *= std::abs(level->LocalScale.X);
        scale.Y *= std::abs(level->LocalScale.Y);
    }
    return scale;
}

bool Transform::WorldMirrorX() const {
    bool mirror = false;
    // Two flips cancel, so only an odd count leaves the result true.
    for (const Transform* level = this; level; level = level->Parent())
        mirror = mirror != level->MirrorX;
    return mirror;
}

bool Transform::WorldMirrorY() const {
    bool mirror = false;
    for (const Transform* level = this; level; level = level->Parent())
        mirror = mirror != level->MirrorY;
    return mirror;
}

float Transform::HandednessInWorld() const {
    return WorldMirrorX() != WorldMirrorY() ? -1.0f : 1.0f;
}

} // namespace quelvar::platform

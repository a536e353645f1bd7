#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"

#include <unordered_map>

namespace quelvar {

class MaterialRenderer;
class Wall;

class ICameraTransparent {
public:
    // See-through now, and opaque again 0.2 s after the last call.
    virtual void SetTransparent() = 0;

protected:
    ~ICameraTransparent() = default;
};

// Fades every wall and prop between its origin and the captain, each frame.
class CameraTransparency : public TZBehaviour {
public:
    platform::Weak<platform::SceneObject> _raycastOrigin;
    float _raycastLength = 100;

    void SetTarget(platform::SceneObject& target);
    platform::Vector2 Direction() const { return _direction; }

protected:
    void CustomUpdate() override;

private:
    ICameraTransparent* Handler(platform::SceneObject& object);

    platform::Weak<platform::SceneObject> _target;
    bool _inited = false;
    platform::Vector2 _direction;
    // Misses are kept too, so each object is looked up once; the object's own
    // handle tells a live entry from one whose address was reused.
    struct CachedHandler {
        platform::Weak<platform::SceneObject> Object;
        platform::Weak<platform::Component> Handler;
    };
    std::unordered_map<const platform::SceneObject*, CachedHandler> _cache;
};

// A prop that fades its renderers' alpha.
class CameraTransparencyObject : public TZBehaviour, public ICameraTransparent {
public:
    static constexpr float RESTORE_SECONDS = 0.2f;
    float TransparentValue = 0.5f;

    bool IsTransparent() const { return _isTransparent; }
    void SetTransparent() override;

private:
    platform::Routine Restore();
    void SetAlpha(float alpha);
    bool _isTransparent = false;
    platform::RoutineHandle _routine;
};

// A wall that swaps to its see-through set while the ray passes through it.
class CameraTransparencyWall : public TZBehaviour, public ICameraTransparent {
public:
    static constexpr float RESTORE_SECONDS = 0.2f;
    float TransparentValue = 0.5f;
    platform::Weak<quelvar::Wall> Wall;

    bool IsTransparent() const { return _isTransparent; }
    void SetTransparent() override { SetTransparent(true); }
    // Without events the wall's OnTransparent stays quiet (rows taken along).
    void SetTransparent(bool events);

protected:
    void CustomAwake() override;
    void CustomTeardown() override { SetAlpha(1); }

private:
    platform::Routine Restore();
    void SetAlpha(float alpha);
    bool _isTransparent = false;
    platform::RoutineHandle _routine;
};

} // namespace quelvar

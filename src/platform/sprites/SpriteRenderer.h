#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>

namespace quelvar::platform {

class Camera2D;

// Components that want to know when their object's sprite comes into the
// camera's view or leaves it implement this.
class IVisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~IVisibilityListener() = default;
};

// A picture of the scene below the interface, drawn while its object is active and the
// component enabled. An interface-space sprite stands at its transform's x and y in scene units
// (its top-left corner), one reference pixel each unless ScenePixels sets their size; a world sprite is
// placed by the main 2D camera, its size in world units: a flat one lies on the floor (width by depth), a
// standing one rises from its transform (width by height). The pivot is the share of the picture at the
// transform, from its left and bottom edges. Sprites draw by sorting layer, then order in the layer, then
// creation order.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : _creation(++_created) {}
    ~SpriteRenderer() override;

    // None draws the tinted rectangle alone (placeholder props).
    std::optional<platform::Sprite> Picture;
    platform::Size Size;
    int SortingLayer = 0;
    int OrderInLayer = 0;
    Color Tint{};
    float Alpha = 1.0f;
    bool MirrorX = false;
    bool InWorld = false;
    bool Flat = false;
    Vector2 Pivot{0.5f, 0.5f};

    uint64_t CreationOrder() const { return _creation; }
    // Where it draws; world sprites need a camera, and give none without one.
    std::optional<Rect> ScreenRect(const Camera2D* camera) const;
    // Interface-space sprites only; world sprites give their rectangle through the camera.
    Rect ScreenRect() const;
    // Degrees, clockwise on screen.
    float ScreenAngle() const;
    bool DrawnMirrored() const;

    // Set by the scene layer's culling; tells the object's listeners when it changes.
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);

protected:
    // Keep the draw order; final so that no renderer can leave it out of step.
    void OnEnable() final;
    void OnDisable() final;

private:
    inline static uint64_t _created = 0;
    uint64_t _creation;
    bool _visible = false;
};

} // namespace quelvar::platform

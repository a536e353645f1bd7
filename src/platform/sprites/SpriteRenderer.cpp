/*
 * Turns a sprite's transform into the rectangle and angle it is drawn with, and keeps its place in
 * the shared draw order while it is enabled. Interface-space sprites are placed through
 * ScenePixels, world sprites through the camera's scale and slant. Visibility is set from outside
 * and passed on to the other components of the same object.
 */
#include "platform/sprites/SpriteRenderer.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/ScenePixels.h"
#include "platform/sprites/SpriteDrawOrder.h"

namespace quelvar::platform {

SpriteRenderer::~SpriteRenderer() {
    SpriteDrawOrder::Remove(*this);
}

void SpriteRenderer::OnEnable() {
    SpriteDrawOrder::Add(*this);
}

void SpriteRenderer::OnDisable() {
    SpriteDrawOrder::Remove(*this);
}

Rect SpriteRenderer::ScreenRect() const {
    const Vector3 position = Object().Transform().Position();
    return ScenePixels::Place({position.X, position.Y, Size.Width, Size.Height});
}

std::optional<Rect> SpriteRenderer::ScreenRect(const Camera2D* camera) const {
    if (!InWorld) return ScreenRect();
    if (!camera) return std::nullopt;
    const auto& transform = Object().Transform();
    const Vector2 scale = transform.LossyScale();
    const float units = camera->PixelsPerUnit * camera->ViewScale();
    const float width = Size.Width * scale.X * units;
    const float height = Size.Height * scale.Y * units * (Flat ? camera->Slant : 1.0f);
    const Point anchor = camera->WorldToScreen(transform.Position());
    // The pivot counts from the bottom but screen y grows downward, hence 1 - Pivot.Y: a height of
    // 100 with a pivot of 0.25 puts the top edge 75 above the anchor.
    return Rect{anchor.X - width * Pivot.X, anchor.Y - height * (1 - Pivot.Y), width, height};
}

float SpriteRenderer::ScreenAngle() const {
    return InWorld ? -Object().Transform().Angle() : 0.0f;
}

bool SpriteRenderer::DrawnMirrored() const {
    // Two mirrorings cancel out, so a mirrored sprite under a mirrored transform draws the plain
    // way round.
    return MirrorX != Object().Transform().WorldMirrorX();
}

void SpriteRenderer::SetVisible(bool visible) {
    if (visible == _visible) return;
    // Stored before the notices, so a listener that asks IsVisible already sees the new state.
    _visible = visible;
    for (auto* component : Object().Components()) {
        auto* listener = dynamic_cast<IVisibilityListener*>(component);
        if (!listener) continue;
        // Caught for each listener, so one that throws does not keep the rest from hearing.
        try {
            if (visible)
                listener->OnBecameVisible();
            else
                listener->OnBecameInvisible();
        } catch (...) {
            Log::Error("Visibility notice to {0} failed: {1}", component->Describe(),
                       MessageOf(std::current_exception()));
        }
    }
}

} // namespace quelvar::platform

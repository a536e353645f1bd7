/*
 * Projects world points to screen pixels and keeps the list of enabled cameras. Enabling and
 * disabling edit that list and move the draw order's revision, which outdates searches made under
 * the old set of cameras.
 */
#include "platform/sprites/Camera2D.h"

#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteDrawOrder.h"

#include <algorithm>
#include <cmath>

namespace quelvar::platform {

Camera2D::~Camera2D() {
    if (std::erase(_live, this) > 0) SpriteDrawOrder::MarkChanged();
}

void Camera2D::OnEnable() {
    _live.push_back(this);
    SpriteDrawOrder::MarkChanged();
}

void Camera2D::OnDisable() {
    std::erase(_live, this);
    SpriteDrawOrder::MarkChanged();
}

Camera2D* Camera2D::Main() {
    if (_live.size() <= 1) return _live.empty() ? nullptr : _live.front();
    // Which of several comes first depends on the scenes' order.
    for (auto* camera : FindAll<Camera2D>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

Point Camera2D::WorldToScreen(Vector3 world) const {
    const Vector3 eye = Object().Transform().Position();
    const float x = (world.X - eye.X) * PixelsPerUnit;
    // Screen y runs down, hence the minus: at the default settings a unit of depth lifts a point
    // 48 pixels and a unit of height 80.
    const float y = -((world.Y - eye.Y) * Slant + world.Z - eye.Z) * PixelsPerUnit;
    return {ViewSize.Width / 2 + View[0] * x + View[1] * y + View[2],
            ViewSize.Height / 2 + View[3] * x + View[4] * y + View[5]};
}

float Camera2D::ViewScale() const {
    // The root of the area change: stretching by 2 and 0.5 gives 1.
    return std::sqrt(std::abs(View[0] * View[4] - View[1] * View[3]));
}

Rect Camera2D::CullRect() const {
    return {-CullMargin, -CullMargin, ViewSize.Width + 2 * CullMargin, ViewSize.Height + 2 * CullMargin};
}

} // namespace quelvar::platform

/*
 * Casts a ray from the origin toward the target each update and tells the walls and props it hits
 * to turn see-through. A handler lowers its alpha and restarts a short timer, so steady hits keep
 * it faded, and it turns opaque once they stop. Props change their sprites' alpha, while walls
 * also swap material sets.
 */
#include "scavenge/seethrough/CameraTransparency.h"

#include "platform/loop/Awaitables.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/walls/MaterialRenderer.h"
#include "scavenge/walls/Wall.h"

namespace quelvar {

using platform::SceneObject;

void CameraTransparency::SetTarget(SceneObject& target) {
    _target = &target;
    _inited = true;
}

// A wall handler wins over a prop handler on the same object. A new entry has an empty handle, so
// it fails the comparison and gets looked up; the result is null for an object with neither.
ICameraTransparent* CameraTransparency::Handler(SceneObject& object) {
    auto& cached = _cache[&object];
    if (cached.Object.Get() != &object) {
        platform::Component* handler = object.GetComponent<CameraTransparencyWall>();
        if (!handler) handler = object.GetComponent<CameraTransparencyObject>();
        cached = {&object, handler};
    }
    return dynamic_cast<ICameraTransparent*>(cached.Handler.Get());
}

void CameraTransparency::CustomUpdate() {
    auto* generator = ShipGenerator::I();
    auto* target = _target.Get();
    auto* origin = _raycastOrigin.Get();
    if (!_inited || !generator || !generator->TransparentWalls() || !target || !origin) return;
    const auto from = origin->Transform().Position();
    const auto to = target->Transform().Position();
    _direction = {to.X - from.X, to.Y - from.Y};
    const auto hits = platform::PhysicsWorld::Current().RaycastAll({from.X, from.Y}, _direction,
                                                                   _raycastLength, 0xFFFFFFFFu, true);
    for (const auto& hit : hits) {
        auto& object = hit.Hit->Object();
        if (!object.CompareTag("Walls") && !object.CompareTag("Enviroment")) continue;
        if (auto* handler = Handler(object)) handler->SetTransparent();
    }
}

void CameraTransparencyObject::SetAlpha(float alpha) {
    for (auto* renderer : Object().GetComponentsInChildren<platform::SpriteRenderer>())
        if (renderer->Enabled()) renderer->Alpha = alpha;
}

void CameraTransparencyObject::SetTransparent() {
    _isTransparent = true;
    const auto renderers = Object().GetComponentsInChildren<platform::SpriteRenderer>();
    // With every renderer disabled there is nothing to fade, so no timer is started.
    if (std::none_of(renderers.begin(), renderers.end(), [](auto* renderer) { return renderer->Enabled(); }))
        return;
    SetAlpha(TransparentValue);
    // The old timer must go first. For hits at 0 and 0.1 s, the restarted one restores at 0.3 s;
    // the old one would have done so at 0.2 s.
    StopRoutine(_routine);
    _routine = StartRoutine(Restore());
}

platform::Routine CameraTransparencyObject::Restore() {
    co_await platform::WaitForSeconds(RESTORE_SECONDS);
    _isTransparent = false;
    SetAlpha(1);
}

// A Wall set by the scene file wins over one on the same object. SetupMaterials comes before
// SetAlpha, which hands the wall's opaque set to the renderer.
void CameraTransparencyWall::CustomAwake() {
    if (!Wall) Wall = Object().GetComponent<quelvar::Wall>();
    if (auto* wall = Wall.Get()) {
        wall->Transparency = this;
        wall->SetupMaterials();
    }
    SetAlpha(1);
}

void CameraTransparencyWall::SetAlpha(float alpha) {
    auto* wall = Wall.Get();
    auto* renderer = wall ? wall->MeshRenderer.Get() : nullptr;
    if (!renderer) return;
    // Only full alpha takes the opaque set: 0.5 picks the transparent one, 1 the opaque one.
    renderer->SetSharedMaterials(alpha >= 1 ? wall->OpaqueMaterials() : wall->TransparentMaterials());
    renderer->SetAlpha(alpha);
}

void CameraTransparencyWall::SetTransparent(bool events) {
    auto* wall = Wall.Get();
    if (!wall || !wall->CanBeTransparent()) return;
    _isTransparent = true;
    if (events) wall->OnTransparent.Invoke(wall);
    SetAlpha(TransparentValue);
    StopRoutine(_routine);
    _routine = StartRoutine(Restore());
}

platform::Routine CameraTransparencyWall::Restore() {
    co_await platform::WaitForSeconds(RESTORE_SECONDS);
    _isTransparent = false;
    SetAlpha(1);
}

} // namespace quelvar

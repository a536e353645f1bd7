/*
 * Keeps an actor's shadow on the floor and sizes it by the actor's height, and builds the sprite
 * and shadow objects of an actor. The shadow's authored scale and offset are stored at start, and
 * updates work from them.
 */
#include "scavenge/world/ShadowForActor.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/world/SpriteZOrder.h"

namespace quelvar {

float ShadowForActor::ScaleFactor(float height, float scallerDivide) {
    const float a = height / scallerDivide;
    // The formula gives exactly 1 at a = 0.1, so the size does not jump there. Height 3 with a
    // divisor of 3 gives 1 / 1.9, about 0.53.
    return a > 0.1f ? 1 / (a + 0.9f) : 1.0f;
}

void ShadowForActor::CustomStart() {
    if (auto* shadow = Shadow.Get()) {
        _baseScale = shadow->Transform().LocalScale;
        _basePivot = {shadow->Transform().LocalPosition.X, shadow->Transform().LocalPosition.Y};
    }
}

void ShadowForActor::CustomUpdate() {
    auto* shadow = Shadow.Get();
    if (!shadow) return;
    // Starts false, so the first update already places the shadow and the next one is skipped.
    _flipUpdate = !_flipUpdate;
    if (!_flipUpdate) return;
    const auto own = Object().Transform().Position();
    const float factor = ScaleFactor(own.Z, ScallerDivide);
    // Scaled from the stored base, not from the last result, so the shrinking does not build up.
    shadow->Transform().LocalScale = {_baseScale.X * factor, _baseScale.Y * factor};
    shadow->Transform().SetPosition({own.X + _basePivot.X, own.Y + _basePivot.Y, FLOOR_HEIGHT});
}

void ShadowForActor::HideShadow() {
    if (auto* shadow = Shadow.Get()) shadow->SetActive(false);
    // Switches off the object that carries this component too, not just the shadow.
    Object().SetActive(false);
}

void ShadowForActor::ShowShadow() {
    if (auto* shadow = Shadow.Get()) shadow->SetActive(true);
    Object().SetActive(true);
}

platform::SpriteRenderer& BuildActorSprite(platform::SceneObject& actor, platform::Color tint) {
    auto& body = actor.CreateChild("Sprite");
    auto& sprite = body.AddComponent<platform::SpriteRenderer>();
    sprite.InWorld = true;
    sprite.Size = {0.6f, 1.2f};
    sprite.Pivot = {0.5f, 0};
    sprite.Tint = tint;
    body.AddComponent<SpriteZOrder>();
    auto& shadow = actor.CreateChild("Shadow");
    auto& picture = shadow.AddComponent<platform::SpriteRenderer>();
    picture.InWorld = true;
    picture.Flat = true;
    picture.Size = {0.8f, 0.8f};
    picture.SortingLayer = -1;
    picture.Tint = {0, 0, 0, 115};
    // Assigned right after creation, since CustomStart reads the shadow's scale and position from
    // it.
    actor.AddComponent<ShadowForActor>().Shadow = &shadow;
    return sprite;
}

} // namespace quelvar

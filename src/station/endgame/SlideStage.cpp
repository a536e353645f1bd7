/*
 * Builds sprites for slide stages on one shared layer.
 */
#include "station/endgame/SlideStage.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr int STAGE_LAYER = 10;

} // namespace

// The area's X and Y are relative to the parent, and order ranks sprites only within the stage
// layer. No picture is set here, so callers choose one through the returned reference.
SpriteRenderer& AddStageSprite(SceneObject& parent, const std::string& name, Rect area, Color tint,
                               int order) {
    auto& object = parent.CreateChild(name);
    object.Transform().LocalPosition = {area.X, area.Y, 0};
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.Size = {area.Width, area.Height};
    sprite.Tint = tint;
    sprite.SortingLayer = STAGE_LAYER;
    sprite.OrderInLayer = order;
    return sprite;
}

} // namespace quelvar

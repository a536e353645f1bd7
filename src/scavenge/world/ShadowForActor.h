#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"
#include "platform/render/Color.h"

namespace quelvar::platform {
class SceneObject;
class SpriteRenderer;
} // namespace quelvar::platform

namespace quelvar {

// The flat shadow under an actor: it stays on the floor under the actor and
// shrinks as the actor rises, rescaled every other frame.
class ShadowForActor : public TZBehaviour {
public:
    static constexpr float FLOOR_HEIGHT = 0.01f;

    platform::Weak<platform::SceneObject> Shadow;
    float ScallerDivide = 3;

    // 1, or 1 / (a + 0.9) once a = height / ScallerDivide is above 0.1.
    static float ScaleFactor(float height, float scallerDivide);

    void HideShadow();
    void ShowShadow();

protected:
    void CustomStart() override;
    void CustomUpdate() override;

private:
    platform::Vector2 _baseScale{1, 1};
    platform::Vector2 _basePivot;
    bool _flipUpdate = false;
};

// The standing sprite of an actor, ordered by depth, with its shadow.
platform::SpriteRenderer& BuildActorSprite(platform::SceneObject& actor, platform::Color tint);

} // namespace quelvar

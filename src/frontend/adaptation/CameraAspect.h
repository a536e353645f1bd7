#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar {

// Fits the view to the background picture's width: sizes the camera and sets the scene layer's
// pixels per unit to match, so the scene frames the same whatever the window's aspect.
class CameraAspect : public platform::Component {
public:
    CameraAspect(platform::Weak<platform::SpriteRenderer> backgroundSprite,
                 platform::Weak<platform::Camera> camera)
        : _backgroundSprite(std::move(backgroundSprite)), _camera(std::move(camera)) {}

    // The window's visible width and height in pixels, as the last SetAspect found them.
    float screenWidth = 0;
    float screenHeight = 0;

    void SetAspect();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Weak<platform::SpriteRenderer> _backgroundSprite;
    platform::Weak<platform::Camera> _camera;
    platform::Size _fittedScreen;
};

} // namespace quelvar

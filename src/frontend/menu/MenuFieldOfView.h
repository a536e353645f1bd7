#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace quelvar {

// Keeps the menu's framing on any window shape through the menu camera's field of view.
class FixMenuAspectRatio : public platform::Component {
public:
    static constexpr float FIELD_OF_VIEW_PER_ASPECT = 46.933f;

    explicit FixMenuAspectRatio(platform::Weak<platform::Camera> camera) : _camera(std::move(camera)) {}

    platform::Size size{0, 0};

protected:
    void Update() override;

private:
    platform::Weak<platform::Camera> _camera;
};

} // namespace quelvar

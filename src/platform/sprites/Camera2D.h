#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace quelvar::platform {

// The world's camera, looking down at a slant: its object's x and y are the
// point at the centre of the view; depth is squeezed by the slant and height
// rises straight up the screen. The view matrix (an affine of the image about
// its centre, identity by default) distorts the picture on top.
class Camera2D : public Component {
public:
    // Row-major 2 x 3: [a b tx; c d ty].
    using Affine = std::array<float, 6>;
    static constexpr Affine IDENTITY{1, 0, 0, 0, 1, 0};

    float PixelsPerUnit = 80;
    // How much of a unit of depth shows on screen per unit of height.
    float Slant = 0.6f;
    // Sprites this far outside the view are still drawn, so none pops in at the edge.
    float CullMargin = 0;
    platform::Size ViewSize{1920, 1080};
    Affine View = IDENTITY;

    ~Camera2D() override;

    // The first active camera of the loaded scenes, or none.
    static Camera2D* Main();

    Point WorldToScreen(Vector3 world) const;
    // The size change the view matrix makes.
    float ViewScale() const;
    // The view grown by the cull margin.
    Rect CullRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The active and enabled cameras; with one, it is the main camera without a search.
    inline static std::vector<Camera2D*> _live;
};

} // namespace quelvar::platform

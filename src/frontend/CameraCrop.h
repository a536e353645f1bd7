#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace quelvar {

using platform::CameraViewport;

// Bars beside a screen wider than 16:9, or above and below one narrower than 4:3, computed once
// when enabled from the window's size (AspectScreen) onto the viewport of the camera on its
// object. The results are shared: the tooltips and the pause button read the bar thickness.
class CameraCrop : public platform::Component {
public:
    static constexpr platform::Size targetAspectMin{16, 12};
    static constexpr platform::Size targetAspectMax{16, 9};
    static inline float normalizedWidth = 1;
    static inline float normalizedHeight = 1;
    static inline float barThickness = 0;
    static inline float barSideScreenThickness = 0;

    // The frame the interface is laid out in, for placing panels; the reference frame unless set.
    static platform::Size Screen() { return _screen; }
    static void SetScreen(platform::Size screen) { _screen = screen; }

    // Computes the statics for the screen; the viewport is unchanged between 4:3 and 16:9.
    static void SetCrop(platform::Size screen, CameraViewport& viewport);
    // The share of the screen's width and height the cropped view takes, worked out for this
    // screen alone (the statics keep an earlier screen's between 4:3 and 16:9).
    static platform::Size VisibleFraction(platform::Size screen);

    bool CropSet() const { return _cropSet; }

protected:
    void OnEnable() override;

private:
    static inline platform::Size _screen = platform::REFERENCE_RESOLUTION;

    bool _cropSet = false;
};

} // namespace quelvar

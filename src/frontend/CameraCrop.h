#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace quelvar {

// The part of the screen the views draw on, as fractions of the screen.
struct CameraViewport {
    float X = 0;
    float Y = 0;
    float Width = 1;
    float Height = 1;

    bool operator==(const CameraViewport&) const = default;
};

// Bars beside a screen wider than 16:9, or above and below one narrower than 4:3. The results
// are shared: the tooltips and the pause button read the bar thickness. Our frame is always
// the 1920x1080 reference, so in the game no bars are needed; the screen is a seam for that.
class CameraCrop : public platform::Component {
public:
    static constexpr platform::Size targetAspectMin{16, 12};
    static constexpr platform::Size targetAspectMax{16, 9};
    static inline float normalizedWidth = 1;
    static inline float normalizedHeight = 1;
    static inline float barThickness = 0;
    static inline float barSideScreenThickness = 0;

    // The screen the aspect rules see; the reference frame unless set.
    static platform::Size Screen() { return _screen; }
    static void SetScreen(platform::Size screen) { _screen = screen; }

    // Computes the statics for the screen; the viewport is unchanged between 4:3 and 16:9.
    static void SetCrop(platform::Size screen, CameraViewport& viewport);

    const CameraViewport& Viewport() const { return _viewport; }
    bool CropSet() const { return _cropSet; }

protected:
    void OnEnable() override;

private:
    static inline platform::Size _screen = platform::REFERENCE_RESOLUTION;

    CameraViewport _viewport;
    bool _cropSet = false;
};

} // namespace quelvar

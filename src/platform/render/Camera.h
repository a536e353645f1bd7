#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

#include <limits>

namespace quelvar::platform {

// The part of the screen a camera draws on, as fractions of the screen.
struct CameraViewport {
    float X = 0;
    float Y = 0;
    float Width = 1;
    float Height = 1;

    bool operator==(const CameraViewport&) const = default;
};

// A camera that sees the game's frame. Components on its object read the frame
// back while it is enabled.
class Camera : public Component {
public:
    float Aspect() const { return _aspect; }
    void SetAspect(float aspect) { _aspect = aspect; }
    // Vertical, in degrees. Our cameras draw flat, so only the record keeps it.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Kept for the views that size themselves by them; our frame is drawn whole.
    CameraViewport Viewport;
    // Half the height it sees, in world units.
    float OrthographicSize = 5;
    // A capturing camera sees the scene and its own scene's interface layers of a lower sort order.
    int InterfaceLayersBelow = std::numeric_limits<int>::max();

private:
    float _fieldOfView = 60;
    float _aspect = REFERENCE_RESOLUTION.Width / REFERENCE_RESOLUTION.Height;
};

} // namespace quelvar::platform

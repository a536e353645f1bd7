#pragma once

#include "platform/render/Geometry.h"

#include <optional>

namespace quelvar::platform {

// How large the scene layer's interface-space sprites draw: the window's pixels per scene unit,
// which a scene's aspect rule sets from the window it found. The frame is letterboxed into the
// window, so a unit then draws over PixelsPerUnit / (the frame's scale in the window) of the
// frame's pixels, about the frame's centre. Unset, a unit is one pixel of the frame.
class ScenePixels {
public:
    static std::optional<float> PixelsPerUnit() { return _pixelsPerUnit; }
    // The setter owns the size until another sets it; Release by a former owner leaves it be,
    // so a scene built before the last one goes keeps its own.
    static void SetPixelsPerUnit(const void* owner, float pixelsPerUnit) {
        _owner = owner;
        _pixelsPerUnit = pixelsPerUnit;
    }
    static void Release(const void* owner) {
        if (owner != _owner) return;
        _owner = nullptr;
        _pixelsPerUnit.reset();
    }

    // Where a rectangle of scene units draws in the frame, for the active renderer's window.
    static Rect Place(const Rect& area);

private:
    inline static const void* _owner = nullptr;
    inline static std::optional<float> _pixelsPerUnit;
};

} // namespace quelvar::platform

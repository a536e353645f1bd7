#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "station/windows/Lamps.h"

namespace quelvar {

namespace platform {
class SceneObject;
class SpriteRenderer;
} // namespace platform

// Drawn over a prop's own sprite: lamps, papers, ration visuals.
inline constexpr int PROP_DETAIL_ORDER = 1;

// A sprite of the scene layer over the area, in the tint; the picture comes from the survival
// atlas, and the tinted rectangle stands in while that is not loaded.
platform::SpriteRenderer& AddPropSprite(platform::SceneObject& object, platform::Rect area,
                                        platform::Color tint, int order, const char* picture);

// A prop's red, yellow and green lamps, as its light and as the objects windows switch.
struct PropLamps {
    Lamps Light;
    platform::Weak<platform::SceneObject> Red;
    platform::Weak<platform::SceneObject> Yellow;
    platform::Weak<platform::SceneObject> Green;
};

PropLamps BuildPropLamps(platform::SceneObject& prop);

// A built prop, as the builders of its window see it.
struct StationProp {
    const char* Window;
    platform::Rect Area;
    platform::SceneObject* Object;
    PropLamps Lamps;
};

} // namespace quelvar

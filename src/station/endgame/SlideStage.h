#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

#include <string>

namespace quelvar {

class EndGameCanvas;

namespace platform {
class SceneObject;
class SpriteRenderer;
} // namespace platform

// The pictures one ending slide shows above its text, its object active only while that slide is.
struct SlideStage {
    const EndGameCanvas* Slide = nullptr;
    platform::Weak<platform::SceneObject> Stage;
};

// A sprite of a stage, drawn above every station sprite (the stage's backdrop hides those).
platform::SpriteRenderer& AddStageSprite(platform::SceneObject& parent, const std::string& name,
                                         platform::Rect area, platform::Color tint, int order);

} // namespace quelvar

#pragma once

#include "platform/lifetime/Weak.h"

namespace quelvar {

class EndGameCanvas;

namespace platform {
class AssetDatabase;
class SceneObject;
} // namespace platform

// The pictures one ending slide shows above its text, its object active only while that slide is.
struct SlideStage {
    const EndGameCanvas* Slide = nullptr;
    platform::Weak<platform::SceneObject> Stage;
};

// The concert stage of the slide EndOfGame.json names: four screens showing the living cast,
// set when the slide first shows.
SlideStage BuildConcertStage(platform::SceneObject& root, const platform::AssetDatabase& assets);

} // namespace quelvar

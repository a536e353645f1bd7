#pragma once

#include "station/endgame/SlideStage.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
class SceneObject;
} // namespace platform

// The concert stage of the slide EndOfGame.json names: four screens showing the living cast,
// set when the slide first shows.
SlideStage BuildConcertStage(platform::SceneObject& root, const platform::AssetDatabase& assets);

} // namespace quelvar

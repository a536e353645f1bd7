#pragma once

#include "station/endgame/ConcertStage.h"

namespace quelvar {

// The crew line-up of the slide EndOfGame.json names: a figure for each member it lists,
// standing only while that member is aboard and alive, put at the set places in random order
// when the slide first shows.
SlideStage BuildCrewLineupStage(platform::SceneObject& root, const platform::AssetDatabase& assets);

} // namespace quelvar

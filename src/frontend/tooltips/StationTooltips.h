#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
} // namespace platform

// Whether a window's click-away catcher or the end-of-game catcher covers the props now.
bool StationPropsBlocked();

// The survival scene's tooltip tag manager, and the tooltips of its props (event computer,
// journal, day display, workshop, map, crew), of the event window's cards and accept button, and
// of the workshop and expedition windows' entries, slots and buttons, from the "StationTooltips"
// entry of Survival.json. Runs after the props and windows are built.
void BuildStationTooltips(platform::Scene& scene, const platform::AssetDatabase& assets);

} // namespace quelvar

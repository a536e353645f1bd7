#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class SceneManager;
} // namespace platform

// The "Survival" scene: the day cycle, the calendar, the event manager, the
// crew's and items' managers, rationing and the run's journal, over the
// assets that content/scenes/Survival.json names. The database must outlive
// the scene.
void RegisterSurvivalScene(platform::SceneManager& scenes, const platform::AssetDatabase& assets);

} // namespace quelvar

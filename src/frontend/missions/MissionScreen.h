#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
class SceneObject;
} // namespace platform

// The menu's mission screen (settings "MissionScreen" and "MissionManager" of the menu's
// scene file) and the scene's mission manager; returns the screen's object, built hidden.
platform::SceneObject& BuildMissionScreen(platform::Scene& scene, const platform::AssetDatabase& assets);

} // namespace quelvar

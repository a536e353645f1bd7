#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class SceneObject;
class Widget;
} // namespace platform

// The missions screen's row of achievements, from the "AchievementTooltips" entry of Menu.json:
// each slot shows its icon once achieved and, held, the achievement's title and description.
// The row sits in a full-screen holder that a wide window lifts.
void BuildAchievementsRow(platform::SceneObject& screen, platform::Widget& layer,
                          const platform::AssetDatabase& assets);

} // namespace quelvar

#pragma once

#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/generation/ShipGenerator.h"

#include <vector>

namespace quelvar {

class Achievement;
class GlobalBoolVariable;
class GlobalStats;
class SaveEvent;
namespace platform {
class AssetDatabase;
class SceneManager;
} // namespace platform

// What the scavenge scene takes from the game's assets; tests give their own.
struct ScavengeSceneAssets {
    static constexpr int DEFAULT_HAND_SLOTS = 4;

    SaveEvent* GameProgressSaveEvent = nullptr;
    SaveEvent* StatsSaveEvent = nullptr;
    GlobalBoolVariable* IsContinueAvailable = nullptr;
    GlobalBoolVariable* IsTutorial = nullptr;
    GlobalBoolVariable* TutorialCompleted = nullptr;
    GlobalStats* Global = nullptr;
    // The achievements the run's checks unlock, found by name; none, and the checks do nothing.
    std::vector<Achievement*> Achievements;
    // As many as the strongest captain has hands.
    int HandSlots = DEFAULT_HAND_SLOTS;
    std::vector<AvatarTemplate> AvailableCharacters{{"Captain", "Captain", true, 4, 0, 0.2f, 0.6f}};
    ShipGeneratorSettings Generator;
};

// "Scavenge_start": hubs first, then the journal, the generator, the players,
// the camera, the clock and its screen, and the manager last, which starts the run.
void RegisterScavengeScene(platform::SceneManager& scenes, ScavengeSceneAssets assets);

// The generator's settings and assets as Scavenge_start.json names them.
ShipGeneratorSettings ReadShipGeneratorSettings(const platform::AssetDatabase& database);

// The game's own: Scavenge_start.json names the save events and the continue flag by guid.
ScavengeSceneAssets ReadScavengeSceneAssets(const platform::AssetDatabase& database);
void RegisterScavengeScene(platform::SceneManager& scenes, const platform::AssetDatabase& database);

} // namespace quelvar

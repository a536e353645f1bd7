/*
 * Fills an engine with the scenes it can later load by name, passing its scene manager, the asset
 * database and the input on to the registration calls of each area.
 */
#include "GameRegistration.h"

#include "FirstScene.h"

#include "platform/files/DataFolders.h"
#include "platform/loop/Engine.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scenes/endgame/EndOfGameScene.h"
#include "scenes/flow/FlowScenes.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "scenes/survival/SurvivalScene.h"

namespace quelvar {

void RegisterGameScenes(platform::Engine& engine, platform::AssetDatabase& assets,
                        const platform::IInput& input) {
    RegisterFirstScene(engine.Scenes());
    RegisterFlowScenes(engine, assets, input);
    RegisterSurvivalScene(engine.Scenes(), assets);
    RegisterEndOfGameScene(engine.Scenes(), assets);
    RegisterScavengeScene(engine.Scenes(), assets);
    RegisterShipSceneComponents();
    // The data folder is read at this moment, so it has to be set before the scenes are
    // registered.
    RegisterShipSceneFiles(platform::files::ReadOnlyDataFolder() / "scavenge", engine.Scenes(),
                           engine.Templates(), assets);
}

} // namespace quelvar

/*
 * Registers the templates of the persistent services and the builders of the startup, opening,
 * loading and menu scenes on the engine. One set of poster links is read up front and handed to
 * both the opening and the loading scene, so the two show posters by the same rule.
 */
#include "scenes/flow/FlowScenes.h"

#include "core/base/TZAsset.h"

#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/loop/Engine.h"
#include "scenes/flow/ManagerTemplates.h"
#include "scenes/menu/MenuScene.h"

namespace quelvar {

DisplayPoster::Links PosterLinks(const platform::AssetDatabase& assets) {
    const SceneSettings file(SceneNames::LOADING, "DisplayPoster");
    DisplayPoster::Links links;
    links.ItsTutorial = file.Asset<GlobalBoolVariable>(assets, "_itsTutorial");
    const auto* missions = file.Asset<MissionManagerData>(assets, "_missionManagerData");
    // The mission is asked for at each call, so a poster screen follows the mission running at
    // that moment. No mission data or no ongoing mission gives null.
    links.MissionPoster = [missions]() -> const Poster* {
        if (!missions || !missions->IsMissionOngoing()) return nullptr;
        return missions->CurrentMission()->Poster();
    };
    return links;
}

void RegisterFlowScenes(platform::Engine& engine, platform::AssetDatabase& assets,
                        const platform::IInput& input) {
    RegisterManagerTemplates(engine.Templates(), assets);
    RegisterStartupScene(engine.Scenes(), assets);
    const auto posters = PosterLinks(assets);
    RegisterOpeningScene(engine.Scenes(), input, posters,
                         SceneSettings(SceneNames::OPENING, "ReferenceAssetManager")
                             .AssetList<TZAsset>(assets, "_referenceList"));
    RegisterLoadingScene(engine.Scenes(), posters);
    RegisterMenuScene(engine.Scenes(), assets);
}

} // namespace quelvar

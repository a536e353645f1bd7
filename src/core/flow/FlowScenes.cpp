/*
 * Fills the engine's template registry and then its scene registry, handing the asset database and
 * the input on to the registrations that use them.
 */
#include "core/flow/FlowScenes.h"

#include "core/flow/ManagerTemplates.h"
#include "frontend/menu/MenuScene.h"
#include "platform/loop/Engine.h"

namespace quelvar {

void RegisterFlowScenes(platform::Engine& engine, platform::AssetDatabase& assets,
                        const platform::IInput& input) {
    RegisterManagerTemplates(engine.Templates(), assets);
    RegisterStartupScene(engine.Scenes());
    RegisterOpeningScene(engine.Scenes(), input);
    RegisterLoadingScene(engine.Scenes());
    RegisterMenuScene(engine.Scenes(), assets);
}

} // namespace quelvar

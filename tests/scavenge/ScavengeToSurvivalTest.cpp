#include "support/CampaignRun.h"
#include "support/ShipContent.h"
#include "support/TempFolder.h"

#include "core/flow/LoadingManager.h"
#include "core/save/SaveEvent.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/run/ScavengeScene.h"
#include "survival/crew/CharacterList.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// A won run on the fixture campaign hands over to the real survival scene,
// and the crew that the run found in the model is still there.
TEST(ScavengeToSurvival, AWonRunStartsTheSurvivalDayWithTheCrewItLeftIn) {
    TempFolder folder;
    quelvar::testing::CampaignRun run(folder.Path());
    ScavengeSceneAssets assets;
    assets.GameProgressSaveEvent = &run.Get<SaveEvent>("save_run");
    assets.StatsSaveEvent = &run.Get<SaveEvent>("save_global");
    assets.Generator = quelvar::testing::LoadShipContent(run.database, run.engine);
    RegisterScavengeScene(run.engine.Scenes(), assets);
    auto& crew = run.Get<CharacterList>("crew_list");
    const auto all = crew.AllCharacters();
    crew.AddCharToList(all[0]);
    crew.AddCharToList(all[1]);
    all.front()->RuntimeData().SetIsCaptain(true);

    // The fixture campaign has no scavenge pack: the scene comes in without the pack's asset step.
    run.Game().LoadingManager()->LoadScene("Scavenge_start", AssetLoadEventHandler(),
                                           AssetLoadEventHandler());
    const auto avatar = [] { return FindFirst<PlayerController>(); };
    for (int frame = 0; frame < 600 && !avatar(); ++frame)
        run.Step();
    ASSERT_NE(avatar(), nullptr);
    avatar()->Object().Transform().SetPosition(quelvar::testing::SHIP_POD);
    // Intro, exploration, the hunt and the outro: about 75 s of game time.
    for (int frame = 0; frame < 5000 && !run.engine.Scenes().FindScene("Survival"); ++frame)
        run.Step();
    // Only one rations prop takes its night order; the others' refusals are expected.
    for (const auto& error : run.log.Texts(LogLevel::Error))
        if (error.find("method RationsView in the same order") == std::string::npos) ADD_FAILURE() << error;
    run.WaitUntilDayStarted();

    EXPECT_NE(run.engine.Scenes().FindScene("Survival"), nullptr);
    EXPECT_EQ(run.engine.Scenes().FindScene("Scavenge_start"), nullptr);
    EXPECT_EQ(crew.GetCharacterCount(), 2);
}

} // namespace

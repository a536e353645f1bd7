// The menu camera's and the ship camera's colour gradings as the content gives them, reached as a
// player reaches them: the menu, then New game into the hunt.
#include "GameRegistration.h"

#include "support/CampaignRun.h"
#include "support/HuntFromMenu.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/render/PostProcess.h"
#include "platform/render/QualitySettings.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/run/ScavengeManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// Upper bounds, in frames, for the waits below. A wait that runs out fails its assertion, so a
// scene that never arrives ends the test instead of hanging it.
constexpr int LOAD_FRAMES = 3000;
constexpr int HUNT_FRAMES = 6000;

// "none" covers both a missing live component and one without a profile, so a failed comparison
// prints a name and nothing null is dereferenced.
std::string LiveProfile() {
    const auto* live = platform::PostProcessComponent::Live();
    return live && live->Profile() ? live->Profile()->Name() : "none";
}

class GradingContent : public ::testing::Test {
protected:
    GradingContent() { RegisterHuntScenes(run.engine, run.database); }
    // The quality level is static and outlives the fixture, so it goes back to 0 here, which also
    // happens when an assertion leaves the test early.
    ~GradingContent() override { platform::QualitySettings::SetLevel(0); }

    // The order matters: the run is built from the folder's path, and the pilot and the loop from
    // the run. Destruction goes the other way, so the folder is the last to go.
    TempFolder folder;
    CampaignRun run{folder.Path(), GameContent(), CampaignRun::WITH_MENU, nullptr};
    SurvivalAutopilot pilot{run, {}};
    KeyboardLoop loop{run};
};

TEST_F(GradingContent, TheMenuHasItsProfileAndTheShipTheQualitysThenTheHuntsOnceTheAlarmSounds) {
    ASSERT_TRUE(platform::QualitySettings::SetLevel(1));
    pilot.OpenMenu();
    run.Get<GlobalBoolVariable>("var_tutorial_completed").Value = true;
    ASSERT_TRUE(loop.StepUntil(
        [this] {
            return !run.Game().LoadingManager()->CurrentlyLoading() && run.screen.Find("Menu/NewGame");
        },
        LOAD_FRAMES));
    EXPECT_EQ(LiveProfile(), "pp_menu");
    run.StepSeconds(2);
    pilot.TapWidget("Menu", "NewGame");

    // Until a manager is running this answers Loading, which neither wait below accepts, so they
    // keep stepping.
    const auto state = [] {
        const auto* manager = RunningScavengeManager();
        return manager ? manager->ScavengeState() : ScavengeState::Loading;
    };
    ASSERT_TRUE(loop.StepUntil(
        [&] { return state() == ScavengeState::Exploration && platform::FindFirst<PlayerController>(); },
        LOAD_FRAMES));
    // Level 1, set before the menu opened, gives the medium profile here. It has to be read before
    // the hunt starts, when another profile takes over.
    EXPECT_EQ(LiveProfile(), "pp_scavenge_medium");
    ASSERT_TRUE(loop.StepUntil([&] { return state() == ScavengeState::Hunt; }, HUNT_FRAMES));
    // One more frame after the state changes, so the profile is read after a full step in the
    // hunt.
    loop.Frame();
    EXPECT_EQ(LiveProfile(), "pp_scavenge_hunt");
}

} // namespace

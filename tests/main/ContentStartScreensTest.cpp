// The game's own content in a window: the first menu after start-up, whose Quit waits, and the
// loading screen of a mission run with the mission's poster. Set QUELVAR_SCREENSHOT_DIR to keep
// the frames.
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/TempFolder.h"

#include "core/flow/StartupLogoManager.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

class ContentStartScreensTest : public ::testing::Test {
public:
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(sceneLayer, run->screen, keepAs);
    }

    void WaitUntilLoaded() {
        for (int frame = 0;
             frame < CampaignRun::MAX_FRAMES && run->Game().LoadingManager()->CurrentlyLoading(); ++frame)
            run->Step();
    }

    ScreenWindow window;
    TempFolder folder;
    std::optional<CampaignRun> run;
    SceneLayer sceneLayer;
};

} // namespace

TEST_F(ContentStartScreensTest, AfterStartUpTheMenuKeepsQuitDimmedForItsDelay) {
    run->Get<GlobalBoolVariable>("var_tutorial_completed").Value = true;
    // What the start-up scene does at its creation.
    SceneManager::Instance().ActiveScene()->CreateObject("Logo").AddComponent<StartupLogoManager>(
        &run->Get<GlobalBoolVariable>("var_from_startup"));
    ASSERT_TRUE(run->Get<GlobalBoolVariable>("var_from_startup").Value);
    run->Game().LoadMenu();
    WaitUntilLoaded();
    run->StepSeconds(1);
    const auto* quit = run->screen.Find("Menu/Quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->IsInteractableInHierarchy());
    DrawFrame("start-menu-quit-dimmed.png");
    run->StepSeconds(0.6);
    EXPECT_TRUE(quit->IsInteractableInHierarchy());
    EXPECT_FALSE(run->Get<GlobalBoolVariable>("var_from_startup").Value) << "the menu clears the flag";
    DrawFrame("start-menu-quit-ready.png");
}

TEST_F(ContentStartScreensTest, AMissionRunsLoadingScreenShowsItsPoster) {
    run->Game().LoadMenu();
    WaitUntilLoaded();
    auto& missions = run->Get<MissionManagerData>("mission_data");
    missions.SetCurrentMission(&run->Get<Mission>("ms_long_haul"));
    ASSERT_TRUE(missions.IsMissionOngoing());
    run->Game().StartSurvival();
    const Widget* top = nullptr;
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && !(top && top->IsVisibleInHierarchy()); ++frame) {
        run->Step();
        top = run->screen.Find("MissionPoster/TopText");
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(static_cast<const Label*>(top)->Text, "The Long Haul");
    const auto* plain = run->screen.Find("Poster/TopText");
    EXPECT_FALSE(plain && plain->IsVisibleInHierarchy());
    DrawFrame("start-mission-loading-poster.png");
    // Once the curtain has lifted off the loading screen, while it still shows.
    for (int frame = 0; frame < 30; ++frame)
        run->Step();
    top = run->screen.Find("MissionPoster/TopText");
    if (top && top->IsVisibleInHierarchy()) DrawFrame("start-mission-loading-poster-later.png");
}

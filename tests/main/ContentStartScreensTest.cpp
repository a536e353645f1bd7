// The game's own content in a window: the first menu after start-up, whose Quit waits, and the
// loading screen of a mission run with the mission's poster. Set QUELVAR_SCREENSHOT_DIR to keep
// the frames.
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/TempFolder.h"

#include "core/flow/StartupLogoManager.h"
#include "frontend/menu/IconManager.h"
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
    // The quit button's text is dimmed from the menu's start, and for its delay once the loading
    // curtain has lifted off the menu, so that the player sees it.
    const IconManager quitColours;
    const auto quitText = [this]() -> const Label* {
        return static_cast<const Label*>(run->screen.Find("Menu/Quit/Text"));
    };
    const auto& fromStartup = run->Get<GlobalBoolVariable>("var_from_startup");
    for (double seconds = 0; seconds < 10 && fromStartup.Value; seconds += CampaignRun::FRAME)
        run->Step();
    ASSERT_FALSE(fromStartup.Value) << "the menu clears the flag as it starts";
    ASSERT_NE(quitText(), nullptr);
    EXPECT_EQ(quitText()->Style.Color, quitColours.NotInteractableTextColor);
    WaitUntilLoaded();
    EXPECT_EQ(quitText()->Style.Color, quitColours.NotInteractableTextColor) << "as the curtain lifts";
    DrawFrame("start-menu-quit-dimmed.png");
    run->StepSeconds(1.4);
    EXPECT_EQ(quitText()->Style.Color, quitColours.NotInteractableTextColor) << "within the delay";
    run->StepSeconds(0.2);
    EXPECT_EQ(quitText()->Style.Color, quitColours.InteractableTextColor);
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
    // Once the curtain has lifted off the loading screen, while it still shows.
    for (int frame = 0; frame < 30; ++frame)
        run->Step();
    top = run->screen.Find("MissionPoster/TopText");
    ASSERT_TRUE(top && top->IsVisibleInHierarchy());
    DrawFrame("start-mission-loading-poster.png");
}

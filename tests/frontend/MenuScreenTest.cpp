/*
 * Plays the main menu through a real SDL renderer, checking both pixels and game state. Each test
 * loads the menu with that renderer active, steps until loading ends, draws a frame and then taps
 * at fixed screen points. A tap goes through the UI router and the scene layer before the game
 * steps, as the simulated input has to be in place for that frame. Without SDL video the tests are
 * skipped.
 */
#include "frontend/menu/MenuManager.h"

#include "core/flow/ScreenWidgets.h"
#include "frontend/menu/IconManager.h"
#include "platform/errors/EngineException.h"
#include "platform/files/Files.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Find.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiInputRouter.h"
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quelvar {
namespace {

using namespace platform;
using testing::CampaignRun;

// The main menu in a window on the fixture campaign: a tap on "Survival only" starts
// the run and a day is played through to the next. Set QUELVAR_SCREENSHOT_DIR to keep the frames.
class MenuScreenTest : public ::testing::Test {
protected:
    static constexpr Point SURVIVAL_BUTTON{420, 645};
    static constexpr Point NOTICE_OK_BUTTON{960, 755};

    // Creating the renderer here rather than in the constructor allows GTEST_SKIP, which needs a
    // void function. The run member already exists by now, so the tests call LoadMenu to enter the
    // menu with this renderer active.
    void SetUp() override {
        try {
            sdl = std::make_unique<SdlRenderer>();
        } catch (const EngineException& error) {
            GTEST_SKIP() << "no SDL video: " << error.what();
        }
        SetActiveRenderer(sdl.get());
    }
    // Runs before the members are destroyed, so the global pointer is gone before the renderer it
    // refers to.
    void TearDown() override { SetActiveRenderer(nullptr); }

    // The scene is drawn first and the UI screen over it. Pixels are read, and the screenshot
    // saved, between BeginFrame and EndFrame.
    PixelBuffer DrawFrame(const std::string& keepAs) {
        sdl->BeginFrame();
        sceneLayer.Draw(*sdl);
        sdl->Draw(run.screen);
        PixelBuffer pixels = sdl->ReadPixels();
        // This local name hides the fixture's temporary folder, so screenshots go to the directory
        // from the environment.
        if (const char* folder = std::getenv("QUELVAR_SCREENSHOT_DIR")) {
            EXPECT_TRUE(sdl->SaveScreenshot(std::filesystem::path(folder) / keepAs));
        }
        sdl->EndFrame();
        return pixels;
    }

    // Press and release take one frame each, with a game step after each, so the game sees them as
    // separate events.
    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, run.screen);
            sceneLayer.Route(input, run.screen);
            run.Step();
        }
    }

    TempFolder folder;
    // Takes its path from the folder declared above it, which is therefore built earlier and
    // destroyed later.
    CampaignRun run{folder.Path(), CampaignRun::WITH_MENU};
    std::unique_ptr<SdlRenderer> sdl;
    testing::TapFeed input;
    UiInputRouter router;
    SceneLayer sceneLayer;
};

TEST_F(MenuScreenTest, TheMenuStartsASurvivalOnlyRunAndADayIsPlayed) {
    run.Game().LoadMenu();
    // The frame limit makes a load that hangs end in failed checks instead of an endless loop.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && run.Game().LoadingManager()->CurrentlyLoading();
         ++frame)
        run.Step();
    run.StepSeconds(2);
    EXPECT_FLOAT_EQ(sdl->PostExposure(), 0.3f) << "the saved gamma";
    const auto menu = DrawFrame("menu.png");
    EXPECT_EQ(menu.At(170, 610), BUTTON_COLOR) << "the survival-only button";

    Tap(SURVIVAL_BUTTON);
    run.WaitUntilDayStarted();
    DrawFrame("menu-survival-day1.png");
    run.AcceptCard(0);
    run.EndDay();
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);
    DrawFrame("menu-survival-day2.png");
}

TEST_F(MenuScreenTest, ContinueOnACutSaveShowsTheNoticeOverTheMenuUntilOk) {
    // The file has to exist: a missing one is a different case, with a logged error instead of
    // this notice.
    ASSERT_TRUE(files::WriteFileReplacing(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME),
                                          "bm90IGEgd2hvbGUgc2F2"));
    run.Game().LoadMenu();
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && run.Game().LoadingManager()->CurrentlyLoading();
         ++frame)
        run.Step();
    run.StepSeconds(2);
    auto* menu = FindFirst<MenuManager>();
    ASSERT_NE(menu, nullptr);
    menu->ContinueGame();
    run.Step();
    ASSERT_TRUE(menu->IsAnyPanelActive()) << "the notice is up";
    const auto notice = DrawFrame("menu-save-notice.png");
    // Compares a point in the notice with one near the screen's corner; equal colours would mean
    // that no notice was drawn.
    EXPECT_NE(notice.At(960, 300), notice.At(100, 100)) << "the notice's frame over the shaded menu";

    Tap(NOTICE_OK_BUTTON);
    run.Step();
    EXPECT_FALSE(menu->IsAnyPanelActive());
    // With the button off, the player cannot choose the same unreadable save again.
    EXPECT_FALSE(menu->continueIconManager->isInteractable);
    DrawFrame("menu-after-save-notice.png");
}

} // namespace
} // namespace quelvar

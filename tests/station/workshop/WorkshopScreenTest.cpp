/*
 * Plays the workshop window by taps at screen positions and checks the reservations, stocks and
 * job data behind it. A tap passes through the input feed, the widget router and the scene layer,
 * then one engine step. Most tests open the window from its prop, pick an action and a list entry,
 * let the paper slide in, and then confirm or close. One upgrade is carried on in a second process
 * from the saved run, and one test draws the window with SDL.
 */
#include "station/workshop/CraftingSummary.h"
#include "station/workshop/CraftingView.h"

#include "platform/errors/EngineException.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"
#include "support/FreshProcess.h"
#include "support/TapFeed.h"
#include "survival/crafting/CraftingFixture.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Environment variable that hands the campaign's data folder to the child process.
constexpr const char* FRESH_FOLDER = "QUELVAR_TEST_WORKSHOP_FOLDER";
constexpr const char* WINDOW = "WorkshopWindow/Panel";
// A screen point outside the panel: a tap here closes the open window, and whatever was not
// confirmed is given back.
constexpr Point BESIDE_WINDOW{60, 60};

// The fixture campaign's survival scene, played by taps on its widgets and its props.
class WorkshopScreenTest : public CraftingCampaignTest {
protected:
    void StartDay() {
        Run().StartNewGame();
        manager = CraftingManager::Instance();
        ASSERT_NE(manager, nullptr) << "the scene runs the workshop's jobs";
    }

    // Press and release go in separate frames, each followed by an engine step. Widgets are routed
    // before the props of the scene.
    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, Run().screen);
            sceneLayer.Route(input, Run().screen);
            Run().Step();
        }
    }
    Widget* Find(const std::string& path) { return Run().screen.Find(std::string(WINDOW) + "/" + path); }
    template <typename T> T& Get(const std::string& path) {
        // A missing widget and one of another type both end as null here, so both throw with the
        // path.
        auto* widget = dynamic_cast<T*>(Find(path));
        if (!widget) throw EngineException("no widget " + path);
        return *widget;
    }
    // Taps the centre of the widget's screen rectangle, so offsets of its parents are already
    // included.
    void TapWidget(const std::string& path) {
        const auto area = Get<Widget>(path).ScreenRect();
        Tap({area.X + area.Width / 2, area.Y + area.Height / 2});
    }
    void OpenWorkshop() {
        // Drawn() lists the sprites of a draw, so the scene is drawn first to find where the prop
        // is now.
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == "Workshop") {
                Tap({sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + sprite.Area.Height / 2});
                return;
            }
        FAIL() << "no workshop prop drawn";
    }
    std::string Text(const std::string& path) { return Get<Label>(path).Text; }
    // Joins the three digit labels, so leading zeros stay: 4 reads "004".
    std::string Counter(int slot) {
        const std::string counter = "Counter" + std::to_string(slot) + "/";
        return Text(counter + "Hundreds") + Text(counter + "Tens") + Text(counter + "Units");
    }
    bool Drawn(std::string_view object) {
        // Draws again, so the answer reflects the present state and not an earlier frame.
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == object) return true;
        return false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Run().Step();
    }
    // Both paths are relative to WINDOW, which Find puts in front.
    const char* ACTION_PAGE = "Repaired/ActionPage/Actions/";
    const char* LIST = "Repaired/ListPage/Scroll/Content/Entries/";

    // Upgrade the drill, by taps, and confirm.
    void PlanDrillUpgrade() {
        OpenWorkshop();
        TapWidget(std::string(ACTION_PAGE) + "Upgrade");
        TapWidget("Repaired/ActionPage/Decision");
        TapWidget(std::string(LIST) + "ITEM_DRILL");
        // Lets the paper's slide run before the plan is confirmed.
        Frames(30);
        TapWidget("Repaired/Confirm");
    }

    CraftingManager* manager = nullptr;
    // The feed and both routers are members, so the same objects see the press and the release of
    // a tap.
    TapFeed input;
    UiInputRouter router;
    SceneLayer sceneLayer;
    HeadlessRenderer renderer;
};

TEST_F(WorkshopScreenTest, AnUpgradePlannedByTapsIsPaidOnItsFirstNightAndFinishesOnTheThirdAfterAFreshStart) {
    StartDay();
    PlanDrillUpgrade();
    const auto& data = Workshop().RuntimeData();
    ASSERT_TRUE(data.IsPlanned);
    EXPECT_EQ(data.PlannedCraftingActionData.Item, &Drill());
    EXPECT_FALSE(Drill().IsLockable()) << "a confirmed upgrade locks its item";
    // Confirming only reserves the cost; the stock itself is reduced by the night below.
    EXPECT_EQ(Reserved("resource_chemical"), 5);
    Run().EndDay();
    // The first night pays the whole cost: 990 - 5 = 985 chemicals and 4 - 1 = 3 minerals.
    EXPECT_EQ(Amount("res_chemical"), 985);
    EXPECT_EQ(Amount("res_mineral"), 3);
    EXPECT_TRUE(data.IsOngoing);
    EXPECT_EQ(data.CraftingTotalTime, 3);
    // The child continues from the save in this folder, so the job has to survive in the file and
    // not just in this process's memory.
    EXPECT_EQ(RunInFreshProcess("WorkshopFreshProcess.DISABLED_FinishesTheUpgradeOnTheThirdNight",
                                FRESH_FOLDER, folder.Path()),
              0);
}

TEST_F(WorkshopScreenTest,
       TheActionPageCountsTheListShowsWhatCanBeWorkedOnAndClosingGivesTheReservationBack) {
    StartDay();
    // Set before the window opens, so that the counts made for the action page see it.
    dynamic_cast<ConsumableRemedium&>(Run().Get<IItem>("asset_gel")).RuntimeData().SetAmount(2.5f);
    OpenWorkshop();
    EXPECT_EQ(Counter(0), "990");
    EXPECT_EQ(Counter(1), "004");
    EXPECT_EQ(Counter(2), "010");
    // Craft: the soup (2.5 of 10); the gel at 2.5 of 3 is too full. Upgrade: knife, drill, workshop.
    EXPECT_EQ(Text(std::string(ACTION_PAGE) + "Craft/Count"), "1");
    EXPECT_EQ(Text(std::string(ACTION_PAGE) + "Upgrade/Count"), "3");
    EXPECT_FALSE(Get<Toggle>(std::string(ACTION_PAGE) + "Repair").Interactable) << "nothing is damaged";

    TapWidget(std::string(ACTION_PAGE) + "Upgrade");
    TapWidget("Repaired/ActionPage/Decision");
    EXPECT_TRUE(Get<Widget>(std::string(LIST) + "ITEM_DRILL").Visible);
    // Entries that do not fit the action stay in the tree and are hidden; Get would throw if one
    // were missing.
    EXPECT_FALSE(Get<Widget>(std::string(LIST) + "ITEM_GEL").Visible) << "a consumable is never upgraded";
    EXPECT_FALSE(Get<Widget>(std::string(LIST) + "SYSTEM_SCANNER").Visible) << "the scanner is off";
    TapWidget(std::string(LIST) + "ITEM_DRILL");
    EXPECT_EQ(Reserved("resource_chemical"), 5);
    // 5 of the 990 are reserved by now, so a counter that subtracted the plan's own share would
    // read 985.
    EXPECT_EQ(Counter(0), "990") << "the plan's own reservation counts as free";

    // The paper slides in from beyond the window's edge.
    auto& paper = Get<Widget>("Repaired/CraftingSummaryPaper");
    // Three samples of the same live rectangle: start, after 5 frames and after 30 more. Each must
    // be smaller than the one before, which a paper that jumps straight to its place would fail.
    const float start = paper.Rect.X;
    Frames(5);
    const float moving = paper.Rect.X;
    Frames(30);
    EXPECT_GT(start, moving);
    EXPECT_GT(moving, paper.Rect.X);
    EXPECT_FLOAT_EQ(paper.Rect.X, 900);
    // The owned part is capped at the requirement: 990 owned against 5 required reads 5/5.
    EXPECT_EQ(Text("Repaired/CraftingSummaryPaper/Slot0/Text"), "5/5");
    EXPECT_EQ(Text("Repaired/CraftingSummaryPaper/Slot1/Text"), "1/1");
    EXPECT_FALSE(Get<Widget>("Repaired/CraftingSummaryPaper/Slot2").Visible);

    // The plan was never confirmed, so closing has to release both reservations and reset the
    // action.
    Tap(BESIDE_WINDOW);
    EXPECT_EQ(Reserved("resource_chemical"), 0);
    EXPECT_EQ(Reserved("resource_mineral"), 0);
    EXPECT_EQ(Workshop().RuntimeData().PlannedCraftingActionData.PlannedCraftingAction,
              EPlannedCraftingAction::NONE);

    // At 2 of 3 the gel can be crafted again.
    dynamic_cast<ConsumableRemedium&>(Run().Get<IItem>("asset_gel")).RuntimeData().SetAmount(2.0f);
    OpenWorkshop();
    // The soup and, now that it is low enough, the gel.
    EXPECT_EQ(Text(std::string(ACTION_PAGE) + "Craft/Count"), "2");
}

TEST_F(WorkshopScreenTest, ASwitchWhileThePaperFlipsWithAFlipQueuedIsIgnored) {
    StartDay();
    OpenWorkshop();
    TapWidget(std::string(ACTION_PAGE) + "Upgrade");
    TapWidget("Repaired/ActionPage/Decision");
    Frames(2);
    // The view is called directly here, because the three switches must follow each other with no
    // engine step between them.
    auto* window = dynamic_cast<CraftingView*>(WindowView::CurrentlyOpenedWindowView());
    ASSERT_NE(window, nullptr);
    window->SetItemForCraftingAction(&Drill());                         // a flip starts
    window->SetItemForCraftingAction(&Run().Get<IItem>("asset_knife")); // queued
    window->SetItemForCraftingAction(nullptr);                          // refused while not ready
    // The queued knife is already in the plan although its flip has not run. Had the null been
    // accepted, the item would be null.
    EXPECT_EQ(Workshop().RuntimeData().PlannedCraftingActionData.Item, &Run().Get<IItem>("asset_knife"));
}

TEST_F(WorkshopScreenTest, RecyclingShowsItsYieldAndExactlyFourDaysLeftLightsOnlyTheFourDaySign) {
    StartDay();
    OpenWorkshop();
    TapWidget(std::string(ACTION_PAGE) + "Recycle");
    TapWidget("Repaired/ActionPage/Decision");
    TapWidget(std::string(LIST) + "ITEM_DRILL");
    Frames(30);
    EXPECT_EQ(Text("Repaired/CraftingSummaryPaper/Slot0/Text"), "+ 4 ");
    // Leaves the recycling without confirming it, so the drill is free to be planned for repair.
    TapWidget("Repaired/Back");
    Tap(BESIDE_WINDOW);

    auto& drill = dynamic_cast<Item&>(Drill());
    // The repair toggle cannot be used while nothing is damaged.
    drill.SetDamage();
    OpenWorkshop();
    TapWidget(std::string(ACTION_PAGE) + "Repair");
    TapWidget("Repaired/ActionPage/Decision");
    TapWidget(std::string(LIST) + "ITEM_DRILL");
    Frames(30);
    EXPECT_EQ(Text("Repaired/CraftingSummaryPaper/Slot0/Text"), "3/3");
    TapWidget("Repaired/Confirm");
    // Planned for 2..4 nights: the prop counts the longest.
    EXPECT_TRUE(Drawn("FourDaysIndicator"));
    EXPECT_FALSE(Drawn("DayIndicator0"));
    // The night replaces the range of 2..4 with one drawn length, so the checks below must hold
    // whichever length is drawn.
    Run().EndDay();
    EXPECT_FALSE(Drawn("FourDaysIndicator"));
    EXPECT_TRUE(Drawn("DayIndicator0")) << "a drawn length of 2 or 3";
}

TEST_F(WorkshopScreenTest, TheReactivationReservesTheWholeRequirementSoNoOtherPlanCanTakeIt) {
    StartDay();
    auto& data = Workshop().RuntimeData();
    // Set while the window is closed, so that it opens on the damaged panel.
    data.IsRepaired = false;
    data.IsActive = false;
    // A card holds 3 of the 4 minerals; the workshop needs 2.
    Store().Lock(GameResource(&Run().Get<Resource>("res_mineral"), 3));
    OpenWorkshop();
    // 4 - 3 leaves 1 free mineral, one short of the 2 needed.
    EXPECT_FALSE(Get<Toggle>("Damaged/ReActivate").Interactable);
    Tap(BESIDE_WINDOW);
    // Gives back exactly what was locked, so that the reservation checked below is the
    // reactivation's alone.
    Store().Unlock(GameResource(&Run().Get<Resource>("res_mineral"), 3));
    OpenWorkshop();
    ASSERT_TRUE(Get<Toggle>("Damaged/ReActivate").Interactable);
    TapWidget("Damaged/ReActivate");
    EXPECT_EQ(Reserved("resource_mineral"), 2);
    // 4 - 2 leaves 2 free minerals, so a plan asking for 3 is refused.
    EXPECT_FALSE(Store().CanLock(GameResource(&Run().Get<Resource>("res_mineral"), 3)));
    Run().EndDay();
    EXPECT_TRUE(data.IsRepaired);
    EXPECT_TRUE(data.IsActive);
    // The 2 minerals are spent and their reservation is released with them; a leftover reservation
    // would keep the remaining 2 from being used.
    EXPECT_EQ(Amount("res_mineral"), 2);
    EXPECT_EQ(Reserved("resource_mineral"), 0);
}

TEST_F(WorkshopScreenTest, TheListStartsAtTheTopEachTimeItIsShownAndTheDamagedPanelsAcceptCloses) {
    StartDay();
    OpenWorkshop();
    TapWidget(std::string(ACTION_PAGE) + "Upgrade");
    TapWidget("Repaired/ActionPage/Decision");
    auto& slider = Get<Slider>("Repaired/ListPage/Slider");
    auto& scroll = Get<ScrollView>("Repaired/ListPage/Scroll");
    // Moved away from the top first, or the reset checked below would pass without doing anything.
    // The scales run opposite ways: the slider is 0 and the scroll position 1 at the top, so 0.8
    // gives 1 - 0.8 = 0.2.
    slider.SetValue(0.8f);
    EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 0.2f) << "the slider moves the list";
    TapWidget("Repaired/Back");
    TapWidget(std::string(ACTION_PAGE) + "Upgrade");
    TapWidget("Repaired/ActionPage/Decision");
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 1) << "the top of the list";
    Tap(BESIDE_WINDOW);

    auto& data = Workshop().RuntimeData();
    data.IsRepaired = false;
    data.IsActive = false;
    OpenWorkshop();
    TapWidget("Damaged/ReActivate");
    // Accept is usable once the reactivation has been chosen.
    ASSERT_TRUE(Get<Button>("Damaged/Accept").Interactable);
    TapWidget("Damaged/Accept");
    EXPECT_EQ(WindowView::CurrentlyOpenedWindowView(), nullptr);
    EXPECT_TRUE(data.ShouldReactivate) << "the reactivation stays as chosen";
}

TEST_F(WorkshopScreenTest, AnItemWhoseCostsStopShortOfItsLevelIsLeftOutWithAWarning) {
    StartDay();
    Drill().BaseRuntimeData().SetLevel(4); // beyond its three per-level entries
    OpenWorkshop();
    // One item with incomplete costs must not keep the window from opening.
    ASSERT_NE(WindowView::CurrentlyOpenedWindowView(), nullptr);
    TapWidget(std::string(ACTION_PAGE) + "Recycle");
    TapWidget("Repaired/ActionPage/Decision");
    EXPECT_FALSE(Get<Widget>(std::string(LIST) + "ITEM_DRILL").Visible);
    // The rest of the list is still filled; only the drill is left out.
    EXPECT_TRUE(Get<Widget>(std::string(LIST) + "ITEM_GEL").Visible);
    EXPECT_TRUE(Run().log.Contains(LogLevel::Warning, "The workshop leaves Drill out"));
}

TEST_F(WorkshopScreenTest, TheEndOfDayDeskShowsThePlannedJobsPaper) {
    StartDay();
    // Looks the paper up at each call and returns a reference; without the written return type the
    // lambda would try to return a copy.
    const auto deskPaper = [this]() -> Widget& {
        auto* paper = Run().screen.Find("EndOfDayWindow/Panel/CraftingSummaryPaper");
        if (!paper) throw EngineException("no paper on the desk");
        return *paper;
    };
    const auto openDesk = [this] {
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == "DayDisplay") {
                Tap({sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + sprite.Area.Height / 2});
                return;
            }
        FAIL() << "no day display drawn";
    };
    openDesk();
    EXPECT_FALSE(deskPaper().Visible) << "nothing planned";
    // The desk is closed before the workshop is opened, and opened again afterwards so that it
    // shows the new plan.
    Tap(BESIDE_WINDOW);
    PlanDrillUpgrade();
    openDesk();
    ASSERT_TRUE(deskPaper().Visible);
    EXPECT_EQ(dynamic_cast<Label&>(*deskPaper().Find("Slot0/Text")).Text, "5/5");
}

// A suite name of its own lets a test filter pick or leave out the drawing test.
class WorkshopScreenshotTest : public WorkshopScreenTest {};

// Set QUELVAR_SCREENSHOT_DIR to keep the frame for a look.
TEST_F(WorkshopScreenshotTest, TheWorkshopWindowWithItsListAndPaper) {
    std::unique_ptr<SdlRenderer> sdl;
    try {
        // Tried before the day starts, so a machine without video skips the test before any
        // campaign work.
        sdl = std::make_unique<SdlRenderer>();
    } catch (const EngineException& error) {
        GTEST_SKIP() << "no SDL video: " << error.what();
    }
    StartDay();
    OpenWorkshop();
    TapWidget(std::string(ACTION_PAGE) + "Upgrade");
    TapWidget("Repaired/ActionPage/Decision");
    TapWidget(std::string(LIST) + "ITEM_DRILL");
    Frames(30);
    sdl->BeginFrame();
    // Scene first, then the widgets, so the window lies over the props.
    sceneLayer.Draw(*sdl);
    sdl->Draw(Run().screen);
    // Pixels are read while the frame is still open, before EndFrame.
    const auto pixels = sdl->ReadPixels();
    if (const char* folder = std::getenv("QUELVAR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(sdl->SaveScreenshot(std::filesystem::path(folder) / "workshop.png"));
    }
    sdl->EndFrame();
    // Only this one pixel is compared; the list and the paper are there for a look at the
    // screenshot.
    EXPECT_EQ(pixels.At(260, 110), (Color{30, 50, 90, 255})) << "the window's panel";
}

// Continues the run left by the test above in a process of its own.
TEST(WorkshopFreshProcess, DISABLED_FinishesTheUpgradeOnTheThirdNight) {
    // The test is disabled in a normal run because it needs the folder and the save that the
    // parent test leaves behind.
    const char* folder = std::getenv(FRESH_FOLDER);
    ASSERT_NE(folder, nullptr);
    CampaignRun run(folder);
    run.Continue();
    const auto& data = run.Get<CraftingData>("system_crafting").RuntimeData();
    ASSERT_TRUE(data.IsOngoing);
    // One of the three nights is behind the job, so the next EndDay is the second and must not
    // finish it; the one after that must.
    EXPECT_EQ(data.CraftingCurrentTime, 1);
    EXPECT_EQ(data.OngoingCraftingActionData.Item, &run.Get<IItem>("asset_drill"));
    run.EndDay();
    EXPECT_EQ(run.Get<GlobalIntVariable>("upgraded_runs").Value, 0);
    run.EndDay();
    EXPECT_EQ(run.Get<GlobalIntVariable>("upgraded_runs").Value, 1);
    EXPECT_FALSE(data.IsOngoing);
    // Finishing the job also unlocks the item that the confirmed plan had locked.
    EXPECT_TRUE(run.Get<IItem>("asset_drill").IsLockable());
}

} // namespace

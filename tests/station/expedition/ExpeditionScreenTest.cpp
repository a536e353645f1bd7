#include "graph/variables/GlobalVariables.h"
#include "platform/errors/EngineException.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"
#include "station/expedition/ExpeditionWindow.h"
#include "support/FreshProcess.h"
#include "support/ScreenWindow.h"
#include "support/TapFeed.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/expeditions/ExpeditionFixture.h"
#include "survival/items/PlayerResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* WINDOW = "ExpeditionWindow/Panel";
constexpr const char* FRESH_FOLDER = "QUELVAR_TEST_EXPEDITION_FOLDER";

// The fixture campaign's survival scene with the station at planet_one, played by taps.
class ExpeditionScreenTest : public ExpeditionCampaignTest {
public:
    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, Run().screen);
            sceneLayer.Route(input, Run().screen);
            Run().Step();
        }
    }
    Widget& Get(const std::string& path) {
        auto* widget = Run().screen.Find(std::string(WINDOW) + "/" + path);
        if (!widget) throw EngineException("no widget " + path);
        return *widget;
    }
    void TapWidget(const std::string& path) {
        const auto area = Get(path).ScreenRect();
        Tap({area.X + area.Width / 2, area.Y + area.Height / 2});
    }
    void OpenBay() {
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == "Map") {
                Tap({sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + sprite.Area.Height / 2});
                return;
            }
        FAIL() << "no expedition prop drawn";
    }
    bool Shown(const std::string& path) { return Get(path).IsVisibleInHierarchy(); }
    std::string Text(const std::string& path) { return dynamic_cast<Label&>(Get(path)).Text; }

    // The cave, the second crew slot (the first is hidden with two members besides the
    // captain), the first item the slot offers.
    void PlanByTaps() {
        OpenBay();
        ASSERT_TRUE(Shown("DestinationPage"));
        TapWidget("DestinationPage/Map/Points/dest_cave");
        TapWidget("Accept");
        ASSERT_TRUE(Shown("CharacterPage"));
        EXPECT_FALSE(Shown("CharacterPage/Slots/Slot0"));
        TapWidget("CharacterPage/Slots/Slot1");
        TapWidget("Accept");
        ASSERT_TRUE(Shown("EquipmentPage"));
        TapWidget("EquipmentPage/ItemSlot0/Next");
        TapWidget("Accept");
    }

    TapFeed input;
    UiInputRouter router;
    SceneLayer sceneLayer;
    HeadlessRenderer renderer;
};

TEST_F(ExpeditionScreenTest, AMemberSentByTapsWithAnItemComesBackWithItThreeNightsLater) {
    StartOnPlanet();
    Run().EndDay(); // the station lands
    PlanByTaps();
    EXPECT_TRUE(Bay().RuntimeData().IsPlanned);
    EXPECT_EQ(Text("ExpeditionPaper/Destination"), "DEST_CAVE");
    EXPECT_EQ(Text("ExpeditionPaper/Character"), Bo().FullName());
    Run().StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.2);
    EXPECT_FALSE(Run().screen.Find(WINDOW)->IsVisibleInHierarchy()) << "closed after the delay";

    Run().EndDay();
    ASSERT_TRUE(Manager().IsExpeditionOngoing());
    EXPECT_FALSE(Knife().RuntimeData().IsAvailable());
    OpenBay();
    EXPECT_TRUE(Shown("LockedPage")) << "locked while the expedition is out";
    TapWidget("Close");
    for (int night = 0; night < 3; ++night)
        Run().EndDay();
    EXPECT_FALSE(Manager().IsExpeditionOngoing());
    EXPECT_TRUE(Knife().RuntimeData().IsAvailable());
    EXPECT_FALSE(Away(Bo()));
}

TEST_F(ExpeditionScreenTest, ASavedExpeditionAndWorkshopJobEndOnTheirNightsInAFreshProcess) {
    StartOnPlanet();
    PlanByTaps();
    // A three-night upgrade of the drill, as the workshop screen confirms it.
    auto& job = Run().Get<CraftingData>("system_crafting").RuntimeData();
    auto& drill = Run().Get<IItem>("asset_drill");
    job.PlannedCraftingActionData = {EPlannedCraftingAction::UPGRADE, &drill, nullptr};
    job.LockCraftingResources(Run().Get<PlayerResources>("player_resources"));
    job.IsPlanned = true;
    drill.Lock();
    Run().EndDay();
    ASSERT_TRUE(Manager().IsExpeditionOngoing());
    ASSERT_TRUE(job.IsOngoing);
    EXPECT_EQ(RunInFreshProcess("ExpeditionFreshProcess.DISABLED_EndsTheJobAndTheExpeditionOnTheirNights",
                                FRESH_FOLDER, folder.Path()),
              0);
}

TEST_F(ExpeditionScreenTest, ClosingBeforeAcceptingGivesThePlanUp) {
    StartOnPlanet();
    OpenBay();
    TapWidget("DestinationPage/Map/Points/dest_cave");
    TapWidget("Accept");
    TapWidget("CharacterPage/Slots/Slot1");
    TapWidget("Accept");
    TapWidget("EquipmentPage/ItemSlot0/Next");
    TapWidget("Close");
    EXPECT_FALSE(Bay().RuntimeData().IsPlanned);
    EXPECT_TRUE(Bo().CanLock());
    EXPECT_TRUE(Knife().IsLockable());
    OpenBay();
    EXPECT_TRUE(Shown("DestinationPage")) << "the plan was cleared";
}

// In a real window: the map, the slots and the paper. Set QUELVAR_SCREENSHOT_DIR to keep the frame.
TEST_F(ExpeditionScreenTest, TheWindowShowsTheMapTheSlotsAndThePaper) {
    ScreenWindow window;
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    StartOnPlanet();
    OpenBay();
    TapWidget("DestinationPage/Map/Points/dest_cave");
    window.DrawFrame(sceneLayer, Run().screen, "expedition_map.png");
    TapWidget("Accept");
    TapWidget("CharacterPage/Slots/Slot1");
    TapWidget("Accept");
    TapWidget("EquipmentPage/ItemSlot0/Next");
    const auto frame = window.DrawFrame(sceneLayer, Run().screen, "expedition.png");
    const auto paper = Get("ExpeditionPaper").ScreenRect();
    EXPECT_EQ(frame.At(static_cast<int>(paper.X + 10), static_cast<int>(paper.Y + paper.Height - 10)),
              (Color{236, 226, 196, 255}))
        << "the paper";
}

TEST(ExpeditionFreshProcess, DISABLED_EndsTheJobAndTheExpeditionOnTheirNights) {
    const char* folder = std::getenv(FRESH_FOLDER);
    ASSERT_NE(folder, nullptr);
    CampaignRun run(folder);
    run.Continue();
    auto* expeditions = ExpeditionManager::Instance();
    ASSERT_NE(expeditions, nullptr);
    ASSERT_TRUE(expeditions->IsExpeditionOngoing());
    const auto& job = run.Get<CraftingData>("system_crafting").RuntimeData();
    run.EndDay();
    EXPECT_EQ(run.Get<GlobalIntVariable>("upgraded_runs").Value, 0);
    run.EndDay(); // the job's third night
    EXPECT_FALSE(job.IsOngoing);
    EXPECT_EQ(run.Get<GlobalIntVariable>("upgraded_runs").Value, 1);
    EXPECT_TRUE(expeditions->IsExpeditionOngoing());
    EXPECT_EQ(run.Get<GlobalIntVariable>("ev_trip_ends").Value, 0);
    run.EndDay(); // three nights after the sending night
    EXPECT_FALSE(expeditions->IsExpeditionOngoing());
    EXPECT_EQ(run.Get<GlobalIntVariable>("ev_trip_ends").Value, 1);
    EXPECT_TRUE(run.Get<IItem>("asset_knife").BaseRuntimeData().IsAvailable());
    EXPECT_FALSE(run.Get<Character>("char_bo").RuntimeData().HasStatus("status_onexpedition"));
}

} // namespace

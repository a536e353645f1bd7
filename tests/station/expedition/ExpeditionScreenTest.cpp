/*
 * Plays the expedition bay as a player would, by feeding taps into the survival scene and stepping
 * the campaign between them. A tap is offered to the interface and then to the scene's props;
 * tests read the outcome from widgets, scene objects and the campaign's runtime data. Nights are
 * what send a planned trip, bring it home and finish repairs, so most expectations depend on how
 * many have passed. Two tests draw into a real window and are skipped without video. The disabled
 * test at the end is the second half of the save test, run in a process of its own.
 */
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "platform/errors/EngineException.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"
#include "station/endofday/DayDisplayMotion.h"
#include "station/expedition/ExpeditionSystemView.h"
#include "station/expedition/ExpeditionWindow.h"
#include "support/FreshProcess.h"
#include "support/ScreenWindow.h"
#include "support/TapFeed.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/crew/CharacterNeedParameters.h"
#include "survival/expeditions/ExpeditionFixture.h"
#include "survival/items/GameResource.h"
#include "survival/items/PlayerResources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* WINDOW = "ExpeditionWindow/Panel";
// Names the environment variable through which the save test hands its campaign folder to the
// fresh process.
constexpr const char* FRESH_FOLDER = "QUELVAR_TEST_EXPEDITION_FOLDER";

// The fixture campaign's survival scene with the station at planet_one, played by taps.
class ExpeditionScreenTest : public ExpeditionCampaignTest {
public:
    // Press and release go into separate frames, each routed and followed by a step, so one tap
    // moves the game on by two steps. The same input goes through the interface router before the
    // scene layer.
    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, Run().screen);
            sceneLayer.Route(input, Run().screen);
            Run().Step();
        }
    }
    // Finds hidden widgets too, which Shown() relies on to answer false. A wrong path throws with
    // its name, so it cannot pass for a widget that is merely hidden.
    Widget& Get(const std::string& path) {
        auto* widget = Run().screen.Find(std::string(WINDOW) + "/" + path);
        if (!widget) throw EngineException("no widget " + path);
        return *widget;
    }
    void TapWidget(const std::string& path) {
        // The paper's unfolding blocks the window's controls for a moment.
        for (int frame = 0; frame < 120 && !Get(path).IsInteractableInHierarchy(); ++frame)
            Run().Step();
        // Measured after the wait, so the tap goes to where the widget is by then. If the controls
        // are still blocked after 120 steps the tap is sent all the same, and the test fails at
        // its next expectation.
        const auto area = Get(path).ScreenRect();
        Tap({area.X + area.Width / 2, area.Y + area.Height / 2});
    }
    // Draws first because the positions come from the list of drawn sprites, then taps the centre
    // of the first one belonging to the prop. FAIL() leaves only this helper; the calling test
    // carries on.
    void TapProp(const std::string& prop) {
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == prop) {
                Tap({sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + sprite.Area.Height / 2});
                return;
            }
        FAIL() << "no " << prop << " prop drawn";
    }
    void OpenBay() { TapProp("Map"); }
    // Returns a reference and so has no way to report a missing root except by throwing.
    SceneObject& Root(const std::string& name) {
        for (auto* root : Run().engine.Scenes().FindScene("Survival")->Roots())
            if (root->Name() == name) return *root;
        throw EngineException("no " + name + " in the survival scene");
    }
    static SceneObject& Child(const SceneObject& parent, const std::string& name) {
        for (auto* child : parent.Children())
            if (child->Name() == name) return *child;
        throw EngineException("no child " + name);
    }
    // Which of the window's own lamps is lit.
    std::string WindowLight() {
        // Joins the names of all lit lamps. Two lit at once would give "RedLightYellowLight" and
        // none would give an empty text, so comparing with a single name also proves that the
        // others are dark.
        std::string lit;
        for (const char* light : {"RedLight", "YellowLight", "GreenLight"})
            if (Get(light).Visible) lit += light;
        return lit;
    }
    // This paper belongs to the end-of-day window, so Get(), which searches under the expedition
    // window, cannot reach it.
    Widget& DeskPaper() {
        auto* paper = Run().screen.Find("EndOfDayWindow/Panel/ExpeditionPaper");
        if (!paper) throw EngineException("no expedition paper on the desk");
        return *paper;
    }
    bool Shown(const std::string& path) { return Get(path).IsVisibleInHierarchy(); }
    // The cast to a reference throws if the widget is not a label.
    std::string Text(const std::string& path) { return dynamic_cast<Label&>(Get(path)).Text; }

    // The cave, the second crew slot (the first is hidden with two members besides the
    // captain), the first item the slot offers.
    void PlanByTaps() {
        // Ends right after the last Accept, while the window is still waiting to close. Tests that
        // need it gone step past CLOSE_WINDOW_DELAY themselves. A failed ASSERT in here ends the
        // helper but not the test that called it.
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
    EXPECT_EQ(Text("ExpeditionPaper/DestinationSection/Destination"), "DEST_CAVE");
    EXPECT_EQ(Text("ExpeditionPaper/CharacterSection/Character"), Bo().FullName());
    // The extra 0.2 seconds carry the run safely past the delay, so the check does not hang on the
    // exact frame.
    Run().StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.2);
    EXPECT_FALSE(Run().screen.Find(WINDOW)->IsVisibleInHierarchy()) << "closed after the delay";

    // This night sends the expedition out. The knife is then unavailable, which is more than the
    // lock it had while the trip was only planned.
    Run().EndDay();
    ASSERT_TRUE(Manager().IsExpeditionOngoing());
    EXPECT_FALSE(Knife().RuntimeData().IsAvailable());
    OpenBay();
    EXPECT_TRUE(Shown("LockedPage")) << "locked while the expedition is out";
    TapWidget("Close");
    // The sending night is not counted: three further nights bring back the member and the item.
    for (int night = 0; night < 3; ++night)
        Run().EndDay();
    EXPECT_FALSE(Manager().IsExpeditionOngoing());
    EXPECT_TRUE(Knife().RuntimeData().IsAvailable());
    EXPECT_FALSE(Away(Bo()));
}

// The job and the trip start on the same night but end on different ones, so the fresh process can
// tell whether each counter was restored. This half checks that both are running; the disabled
// test at the end of the file plays the remaining nights.
TEST_F(ExpeditionScreenTest, ASavedExpeditionAndWorkshopJobEndOnTheirNightsInAFreshProcess) {
    StartOnPlanet();
    PlanByTaps();
    // A three-night upgrade of the drill, as the workshop screen confirms it.
    auto& job = Run().Get<CraftingData>("system_crafting").RuntimeData();
    auto& drill = Run().Get<IItem>("asset_drill");
    job.PlannedCraftingActionData = {EPlannedCraftingAction::UPGRADE, &drill, nullptr};
    // The resources are locked from the planned action, so that action has to be filled in first.
    job.LockCraftingResources(Run().Get<PlayerResources>("player_resources"));
    job.IsPlanned = true;
    drill.Lock();
    // One night starts both the job and the expedition, and the asserts make sure of it before the
    // other process takes over the folder.
    Run().EndDay();
    ASSERT_TRUE(Manager().IsExpeditionOngoing());
    ASSERT_TRUE(job.IsOngoing);
    // The DISABLED_ prefix keeps that test out of ordinary runs, where it would have no folder to
    // continue from. A result of 0 means it passed.
    EXPECT_EQ(RunInFreshProcess("ExpeditionFreshProcess.DISABLED_EndsTheJobAndTheExpeditionOnTheirNights",
                                FRESH_FOLDER, folder.Path()),
              0);
}

// Follows the same taps as PlanByTaps() but stops short of the last Accept, when both a member and
// an item are already held. Closing must release both.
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
    // Skipping returns from the test before any campaign is started, so a machine without video
    // reports a skip and not a failure.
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
    // Samples one point 10 pixels in from two edges of the paper, expecting its plain background
    // colour there.
    EXPECT_EQ(frame.At(static_cast<int>(paper.X + 10), static_cast<int>(paper.Y + paper.Height - 10)),
              (Color{236, 226, 196, 255}))
        << "the paper";
}

// The rows show which condition wins. An inactive bay or a missing planet gives red even with a
// plan, and so does a run that is ending. Otherwise a planned or ongoing trip gives green, also
// when the bay is focused, and an idle bay is yellow, blinking only under focus.
TEST_F(ExpeditionScreenTest, TheBaysLampFollowsTheBayThePlanetAndThePlan) {
    struct Case {
        const char* Name;
        bool Active, OnPlanet, Planned, Ongoing, Focused, Ending;
        ELampState Lamp;
        // Expected state of the lander's animation object. It differs from the lamp in the last
        // row, where the lamp is red but the lander keeps working.
        bool LanderWorks;
    };
    const Case cases[] = {
        {"inactive", false, true, false, false, false, false, ELampState::RED, false},
        {"in space", true, false, true, false, false, false, ELampState::RED, false},
        {"idle", true, true, false, false, false, false, ELampState::YELLOW, false},
        {"idle and focused", true, true, false, false, true, false, ELampState::YELLOW_BLINKING, false},
        {"planned", true, true, true, false, true, false, ELampState::GREEN, true},
        {"away", true, true, false, true, false, false, ELampState::GREEN, true},
        {"away while the run ends", true, true, false, true, false, true, ELampState::RED, true},
    };
    StartOnPlanet();
    auto& prop = Root("Map");
    auto* view = prop.GetComponent<ExpeditionSystemView>();
    ASSERT_NE(view, nullptr);
    auto& data = Bay().RuntimeData();
    // Kept so that rows on the planet can put it back after the row in space has cleared it.
    auto* planet = data.CurrentPlanetDeck;
    auto& ending = Run().Get<EndGameData>("end_game").RuntimeData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every row writes all six flags, so nothing carries over from the row before.
        data.IsActive = c.Active;
        data.CurrentPlanetDeck = c.OnPlanet ? planet : nullptr;
        data.IsPlanned = c.Planned;
        data.IsOngoing = c.Ongoing;
        data.IsFocusedByDesign = c.Focused;
        ending.ShouldEndGame = c.Ending;
        // The state is worked out from the data on each call and needs no refresh; the scene
        // objects change only with Refresh() below.
        EXPECT_EQ(view->GetLampState(), c.Lamp);
        view->Refresh();
        EXPECT_EQ(Child(prop, "Level1OnPlanetAnimation").ActiveSelf(), c.LanderWorks);
    }
    // The last row leaves the ending flag set, so it is cleared before the fixture is torn down.
    ending.ShouldEndGame = false;
}

// The window's lamp goes from red with no plan, to green once accepted, to yellow while the member
// is away. The desk paper appears with the plan and goes on the night of the return, one night
// before the lamp turns red again.
TEST_F(ExpeditionScreenTest, TheWindowsLampsAndTheDeskPaperFollowThePlanAndTheTrip) {
    StartOnPlanet();
    EXPECT_EQ(WindowLight(), "RedLight");
    PlanByTaps();
    EXPECT_EQ(WindowLight(), "GreenLight") << "accepted";
    // Lets the window close first, so that the next tap is for the prop in the scene.
    Run().StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.2);
    TapProp("DayDisplay");
    ASSERT_TRUE(DeskPaper().IsVisibleInHierarchy()) << "planned";
    EXPECT_EQ(dynamic_cast<Label&>(*DeskPaper().Find("DestinationSection/Destination")).Text, "DEST_CAVE");
    EXPECT_EQ(dynamic_cast<Label&>(*DeskPaper().Find("CharacterSection/Character")).Text, Bo().FullName());
    // A slot's picture is shown or hidden by its alpha: 255 for the item taken, 0 for the slot
    // left empty.
    EXPECT_EQ(dynamic_cast<Image&>(*DeskPaper().Find("EquipmentSection/Item0")).Color.A, 255) << "the knife";
    EXPECT_EQ(dynamic_cast<Image&>(*DeskPaper().Find("EquipmentSection/Item1")).Color.A, 0)
        << "no second item";
    EXPECT_EQ(DeskPaper().Find("DestinationSection/Hazards")->Children().size(), 1u) << "the gas";
    Tap({5, 5});
    Run().EndDay();
    ASSERT_TRUE(Manager().IsExpeditionOngoing());
    EXPECT_EQ(WindowLight(), "YellowLight") << "away";
    // Asks for the paper's own flag, which does not depend on the desk window being open at this
    // moment.
    EXPECT_TRUE(DeskPaper().Visible) << "kept while away";
    for (int night = 0; night < 3; ++night)
        Run().EndDay();
    ASSERT_FALSE(Manager().IsExpeditionOngoing());
    EXPECT_FALSE(DeskPaper().Visible) << "hidden on the return";
    // The lamps are set at the night's reset, which comes before the return.
    EXPECT_EQ(WindowLight(), "YellowLight");
    Run().EndDay();
    EXPECT_EQ(WindowLight(), "RedLight");
}

// The night pins the planned trip's paper on the day display: it slides up into its place.
TEST_F(ExpeditionScreenTest, TheDayDisplaysPaperSlidesIntoPlaceWhenPinned) {
    StartOnPlanet();
    Run().EndDay(); // the station lands
    PlanByTaps();
    Run().StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.2);
    auto& paper = Child(Root("DayDisplay"), "ExpeditionDisplayPaper");
    // Read before the night starts, as the place where the slide has to end.
    const float rest = paper.Transform().LocalPosition.Y;
    float lowest = rest;
    // Starts the night without running it to its end, as EndDay() would, so that the loop can look
    // at the paper after every step.
    Run().DayCycle().EndOfDay();
    // The first ten frames run whatever NightRunning() says, so the loop cannot stop before the
    // night has got going. MAX_FRAMES keeps a night that never ends from hanging the test.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && (frame < 10 || Run().DayCycle().NightRunning());
         ++frame) {
        Run().Step();
        // A larger Y is lower here, so the maximum is the lowest point reached. Frames in which
        // the paper is inactive are left out.
        if (paper.ActiveSelf()) lowest = std::max(lowest, paper.Transform().LocalPosition.Y);
    }
    // Gives the slide time to finish, in case the night ended while the paper was still moving.
    Run().StepSeconds(0.5);
    ASSERT_TRUE(paper.ActiveSelf()) << "pinned while the trip is on";
    // Half the drop is enough, since the first active frame sampled may already be part of the way
    // up.
    EXPECT_GT(lowest, rest + DayDisplayMotion::PIN_DROP / 2) << "it came from below";
    EXPECT_FLOAT_EQ(paper.Transform().LocalPosition.Y, rest);
}

// Follows one store of 4 minerals: with 2 held elsewhere only 2 are free, too few for the 3
// required; once released, all 3 are reserved by the toggle and spent at night, leaving 1. The
// drill is the other requirement and goes the same way, from locked to used up.
TEST_F(ExpeditionScreenTest, TheDamagedBaysReactivationReservesTheWholeRequirementAndRepairsAtNight) {
    StartOnPlanet();
    auto& data = Bay().RuntimeData();
    // Both flags are needed for the damaged panel. A bay that is off but repaired shows the locked
    // page instead.
    data.IsActive = false;
    data.IsRepaired = false;
    auto& store = Run().Get<PlayerResources>("player_resources");
    auto* found = store.GetGameResourceById(GameResource::MINERAL_ID);
    ASSERT_NE(found, nullptr);
    auto& mineral = *found;
    auto& drill = Run().Get<IItem>("asset_drill");
    // Another plan holds 2 of the 4 minerals; the repair needs 3.
    const GameResource held(mineral.Resource, 2);
    store.Lock(held);
    OpenBay();
    ASSERT_TRUE(Shown("Damaged"));
    EXPECT_EQ(Text("Damaged/HasEnoughSupplies"), "EXPEDITION_INSUFFICIENT_SUPPLIES");
    EXPECT_FALSE(dynamic_cast<Toggle&>(Get("Damaged/ReActivate")).Interactable);
    EXPECT_EQ(Get("Damaged/RequiredSupplies").Children().size(), 2u) << "the drill and the minerals";
    // Closed and opened again around the release, so that the panel judges the supplies anew.
    TapWidget("Close");
    store.Unlock(held);
    OpenBay();
    EXPECT_EQ(Text("Damaged/HasEnoughSupplies"), "EXPEDITION_SUFFICIENT_SUPPLIES");
    TapWidget("Damaged/ReActivate");
    EXPECT_TRUE(data.ShouldReactivate);
    // Reserved but not yet spent: the planned use rises to 3 at the toggle, and the amount falls
    // only at night.
    EXPECT_EQ(mineral.PlannedUse(), 3) << "the whole requirement";
    EXPECT_FALSE(drill.IsLockable());
    TapWidget("Damaged/Accept");
    // Closed by the tap itself, with no wait for CLOSE_WINDOW_DELAY as after planning a trip.
    EXPECT_FALSE(Run().screen.Find(WINDOW)->IsVisibleInHierarchy()) << "accept closes the damaged bay";

    Run().EndDay();
    EXPECT_TRUE(data.IsActive);
    EXPECT_TRUE(data.IsRepaired);
    EXPECT_EQ(mineral.Amount, 1);
    EXPECT_EQ(mineral.PlannedUse(), 0);
    EXPECT_FALSE(drill.BaseRuntimeData().IsAvailable()) << "used up by the repair";
    // The lock is released even though the drill is gone, so being lockable does not mean being
    // available.
    EXPECT_TRUE(drill.IsLockable());
    OpenBay();
    EXPECT_FALSE(Shown("Damaged"));
    EXPECT_TRUE(Shown("DestinationPage"));
}

TEST_F(ExpeditionScreenTest, TheUnvisitedMarksBlinkAndTheMemberPageShowsNeedsAndAttributes) {
    StartOnPlanet();
    OpenBay();
    auto& mark = dynamic_cast<Image&>(Get("DestinationPage/Map/Points/dest_cave/Unvisited"));
    std::vector<int> alphas;
    // Samples the mark before each half-second step, starting at once, so the first value shows
    // that it begins opaque.
    for (int i = 0; i < 4; ++i) {
        alphas.push_back(mark.Color.A);
        Run().StepSeconds(0.5);
    }
    EXPECT_THAT(alphas, ::testing::ElementsAre(255, 0, 255, 0));

    auto& hungry = Run().Get<CharacterStatus>("status_hungry");
    hungry.SetIsVisibleInUI(true);
    auto& steady = Run().Get<CharacterStatus>("status_rested");
    steady.SetIsVisibleInUI(false);
    auto& needs = Bo().RuntimeData();
    // Both needs are low and each has a status of its own, but only the one for food is visible in
    // the interface. Health therefore adds nothing to the text.
    needs.GetNeedById("need_health")->SetLowValueStatus(&steady);
    needs.GetNeedById("need_health")->SetNeedStatus(CharacterNeedParameters::ECharacterNeedStatus::LOW);
    needs.GetNeedById("need_food")->SetLowValueStatus(&hungry);
    needs.GetNeedById("need_food")->SetNeedStatus(CharacterNeedParameters::ECharacterNeedStatus::LOW);
    TapWidget("DestinationPage/Map/Points/dest_cave");
    TapWidget("Accept");
    EXPECT_FALSE(Shown("CharacterPage/CharacterAttributes")) << "nobody chosen yet";
    TapWidget("CharacterPage/Slots/Slot1");
    EXPECT_EQ(Text("CharacterPage/CharacterName"), Bo().FullName());
    // Each listed status is followed by a space, hence the one at the end of a single name.
    EXPECT_EQ(Text("CharacterPage/CharacterAttributes/NeedStatuses"), "STATUS_HUNGRY ")
        << "only the statuses shown in the interface";
    const auto& icons = Get("CharacterPage/CharacterAttributes/Attributes").Children();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->Name, "strength_strong") << "strength 1 is strong";
}

// In a real window: the bay's prop with the lander out and its lamp green, then the
// damaged bay's panel. Set QUELVAR_SCREENSHOT_DIR to keep the frames.
TEST_F(ExpeditionScreenTest, TheWindowShowsTheBayAtWorkAndTheDamagedPanel) {
    ScreenWindow window;
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    StartOnPlanet();
    PlanByTaps();
    Run().StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.2);
    window.DrawFrame(sceneLayer, Run().screen, "bay.png");
    EXPECT_TRUE(Child(Root("Map"), "Level1OnPlanetAnimation").ActiveInHierarchy());

    auto& data = Bay().RuntimeData();
    // Damaged only after the trip was planned, and the plan is not cleared, so this also shows
    // that the damaged panel takes precedence over a standing plan.
    data.IsActive = false;
    data.IsRepaired = false;
    OpenBay();
    const auto frame = window.DrawFrame(sceneLayer, Run().screen, "bay_damaged.png");
    const auto panel = Get("Damaged").ScreenRect();
    EXPECT_EQ(frame.At(static_cast<int>(panel.X + 10), static_cast<int>(panel.Y + panel.Height - 10)),
              (Color{28, 44, 70, 255}))
        << "the damaged panel covers the wizard";
}

// Needs the folder left by the save test, whose night was the job's first but the one before the
// trip's count began. The job therefore ends on the second night here and the trip on the third.
TEST(ExpeditionFreshProcess, DISABLED_EndsTheJobAndTheExpeditionOnTheirNights) {
    const char* folder = std::getenv(FRESH_FOLDER);
    // Run by itself, without the variable set, the test stops here before any campaign is opened.
    ASSERT_NE(folder, nullptr);
    CampaignRun run(folder);
    run.Continue();
    auto* expeditions = ExpeditionManager::Instance();
    ASSERT_NE(expeditions, nullptr);
    ASSERT_TRUE(expeditions->IsExpeditionOngoing());
    const auto& job = run.Get<CraftingData>("system_crafting").RuntimeData();
    run.EndDay();
    // The counter is checked before and after the job's last night, which proves that the
    // upgrade's effect came once and on the right night. The trip's counter below is used the same
    // way.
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

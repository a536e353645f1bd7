/*
 * Plays the station's workshop and expedition windows and the menu's missions screen through the
 * pointer and compares the tooltips they show. In the campaign tests a window is opened by tapping
 * its prop, widgets are found by path, and a long hold brings up a panel whose labels are read
 * before the lift. The lift is a click as well, so reading a tooltip can also move the window's
 * state on. The menu tests route their own pointer frame by frame. Two tests draw into a real
 * window and check a pixel of the panel.
 */
#include "core/base/TooltipTerm.h"
#include "outcomes/achievements/Achievement.h"
#include "platform/errors/EngineException.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "station/workshop/CraftingView.h"
#include "support/CampaignRun.h"
#include "support/PointerHold.h"
#include "support/ScreenWindow.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"
#include "survival/crafting/CraftingData.h"
#include "survival/expeditions/ExpeditionFixture.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* WORKSHOP_PANEL = "Tooltips/WorkshopWindowTooltip";
constexpr const char* COST_PANEL = "Tooltips/WorkshopEntryTooltip";
constexpr const char* EXPEDITION_PANEL = "Tooltips/ExpeditionWindowTooltip";
// Both hints start with a newline because they follow a first line that depends on the window's
// state.
constexpr const char* WORKSHOP_HINT = "\nTonight's job is done while the crew sleeps.";
constexpr const char* EXPEDITION_HINT = "\nHold a slot or a button to see what it does.";

// The fixture campaign's station with the pointer driven through the widget tree: a hold past
// the hover delay shows a window element's tooltip.
class WindowTooltipsTest : public ExpeditionCampaignTest {
protected:
    void Frame() { pointer.Frame(Run()); }
    void Hold(Point at, double seconds = 0.7) { pointer.Hold(Run(), at, seconds); }
    void Release(Point at) { pointer.Release(Run(), at); }
    // 0.02 s is well under the hover delay, so a tap works the control without bringing up its
    // tooltip.
    void Tap(Point at) {
        Hold(at, 0.02);
        Release(at);
    }
    static Point Centre(const Widget& widget) {
        const auto area = widget.ScreenRect();
        return {area.X + area.Width / 2, area.Y + area.Height / 2};
    }
    // Throws with the path in the message, so a missing widget ends the test by name and not on a
    // null pointer.
    Widget& Find(const std::string& path) {
        auto* widget = Run().screen.Find(path);
        if (!widget) throw EngineException("no widget " + path);
        return *widget;
    }
    Point At(const std::string& path) { return Centre(Find(path)); }
    // The expedition paper's unfolding blocks the window's controls for a moment.
    void TapWhenReady(const std::string& path) {
        // Waits at most 120 frames and looks the widget up anew in each. If it is still blocked
        // after that, the tap is made all the same and the checks that follow have to show it.
        for (int frame = 0; frame < 120 && !Find(path).IsInteractableInHierarchy(); ++frame)
            Frame();
        Tap(At(path));
    }
    void TapProp(const std::string& prop) {
        // The props' areas are read from what was last drawn, so the layer is drawn first; the
        // first sprite of that object is tapped in its middle. FAIL returns from this helper only,
        // and the calling test goes on.
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == prop) {
                Tap({sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + sprite.Area.Height / 2});
                return;
            }
        FAIL() << "no " << prop << " prop drawn";
    }
    // The panel's text after holding the pointer on a widget, then lifting it; empty when the
    // panel stayed hidden.
    std::string HeldText(Point at, const char* panel, const char* label = "Text") {
        // The text is read before the lift, because lifting hides the panel. The lift also clicks
        // the widget: on a workshop entry or a crew slot it makes the choice that the next steps
        // rely on.
        Hold(at);
        std::string text;
        if (Find(panel).Visible) text = dynamic_cast<Label&>(*Find(panel).Find(label)).Text;
        Release(at);
        return text;
    }
    CraftingView& Workshop() {
        for (auto* root : Run().engine.Scenes().FindScene("Survival")->Roots())
            if (auto* view = root->GetComponent<CraftingView>()) return *view;
        throw EngineException("no workshop window");
    }
    // Entries are matched by the item's address, so the item has to come from the same run as the
    // window.
    Widget& Entry(const char* item) {
        for (const auto& entry : Workshop().GetWidgets().Entries)
            if (entry.Item == &Run().Get<IItem>(item)) return *entry.Toggle.Get();
        throw EngineException(std::string("no entry for ") + item);
    }
    // The text in brackets tells a hidden slot apart from a visible one whose label is blank.
    std::string CostSlot(int slot) {
        const auto& widget = Find(std::string(COST_PANEL) + "/Slots/Slot" + std::to_string(slot));
        return widget.Visible ? dynamic_cast<Label&>(*widget.Find("Text")).Text : "(hidden)";
    }
    int TimeIconsShown() {
        int shown = 0;
        for (const auto& icon : Find(std::string(COST_PANEL) + "/Time").Children())
            shown += icon->Visible ? 1 : 0;
        return shown;
    }

    // Must stay above input and sceneLayer: they are references into it, and members are
    // initialised in the order of declaration.
    PointerHold pointer;
    TapFeed& input = pointer.input;
    SceneLayer& sceneLayer = pointer.sceneLayer;
    HeadlessRenderer renderer;
};

TEST_F(WindowTooltipsTest, TheWorkshopsConfirmButtonAndEntriesExplainThemselvesInItsWindow) {
    StartOnPlanet();
    TapProp("Workshop");
    const std::string confirm = "WorkshopWindow/Panel/Repaired/Confirm";
    EXPECT_EQ(HeldText(At(confirm), WORKSHOP_PANEL),
              std::string("Choose an action and an entry first.") + WORKSHOP_HINT);

    // The drill's upgrade: three days (the second length range), 5 chemicals and 1 mineral, first
    // with no mineral in store.
    auto& store = Run().Get<PlayerResources>("player_resources");
    auto& mineral = Run().Get<Resource>("res_mineral");
    store.SetResource(mineral, 0);
    Tap(At("WorkshopWindow/Panel/Repaired/ActionPage/Actions/Upgrade"));
    Tap(At("WorkshopWindow/Panel/Repaired/ActionPage/Decision"));
    // Held without a lift, so that the name, the cost slots and the time icons can all be read
    // while the panel is up. A slot shows what is in store over what is needed, green when it
    // suffices and red when it doesn't.
    Hold(Centre(Entry("asset_drill")));
    ASSERT_TRUE(Find(COST_PANEL).Visible) << "the entry shows its cost";
    EXPECT_FALSE(Find(WORKSHOP_PANEL).Visible) << "one panel at a time";
    EXPECT_EQ(dynamic_cast<Label&>(*Find(COST_PANEL).Find("Name")).Text, "Drill ");
    EXPECT_EQ(CostSlot(0), "<color=green>5/5</color=green>");
    EXPECT_EQ(CostSlot(1), "<color=red>0/1</color=red>");
    EXPECT_EQ(CostSlot(2), "(hidden)");
    EXPECT_EQ(TimeIconsShown(), 2);
    Release(Centre(Entry("asset_drill")));
    EXPECT_FALSE(Find(COST_PANEL).Visible) << "lifting hides it";

    // Four minerals against a need of 1 must read 1/1 and not 4/1: the amount shown stops at the
    // need. The page is left and entered again, so the entry is read after the store has changed.
    store.SetResource(mineral, 4);
    Tap(At("WorkshopWindow/Panel/Repaired/Back"));
    Tap(At("WorkshopWindow/Panel/Repaired/ActionPage/Actions/Upgrade"));
    Tap(At("WorkshopWindow/Panel/Repaired/ActionPage/Decision"));
    EXPECT_EQ(HeldText(Centre(Entry("asset_drill")), COST_PANEL, "Slots/Slot1/Text"),
              "<color=green>1/1</color=green>");
    EXPECT_EQ(HeldText(At(confirm), WORKSHOP_PANEL),
              std::string("Plan this job for tonight.") + WORKSHOP_HINT)
        << "the lift chose the drill";
}

// Walks through the pages in order, destination, crew and equipment, as each choice has to be made
// before Accept leads on. The tooltip of Accept is read along the way: it asks for a destination,
// then offers the next step, and at the end sends the expedition.
TEST_F(WindowTooltipsTest, TheExpeditionWindowsButtonCrewAndEquipmentSlotsExplainThemselves) {
    StartOnPlanet();
    TapProp("Map");
    const std::string window = "ExpeditionWindow/Panel/";
    EXPECT_EQ(HeldText(At(window + "Accept"), EXPEDITION_PANEL),
              std::string("Pick a destination on the map first.") + EXPEDITION_HINT);
    EXPECT_EQ(HeldText(At(window + "DestinationPage/Map/Points/dest_lake"), EXPEDITION_PANEL),
              "Still lake\nClear water over a muddy bed.")
        << "a map point names its destination and describes it";
    Tap(At(window + "DestinationPage/Map/Points/dest_cave"));
    EXPECT_EQ(HeldText(At(window + "Accept"), EXPEDITION_PANEL),
              std::string("Go on to the next step.") + EXPEDITION_HINT);
    TapWhenReady(window + "Accept");

    // The second slot holds Bo; the lift chooses him.
    EXPECT_EQ(HeldText(At(window + "CharacterPage/Slots/Slot1"), EXPEDITION_PANEL),
              Bo().FullName() + "\nCan go on the expedition.");
    TapWhenReady(window + "Accept");

    const auto slot = At(window + "EquipmentPage/ItemSlot0");
    // The slot puts the description of its current item into this one term, so the term is checked
    // after each hold. With no equipment the panel's text ends at the newline after the title.
    auto& shared = Run().Get<TooltipTerm>("tooltip_term_expedition_item");
    EXPECT_EQ(HeldText(slot, EXPEDITION_PANEL), "No equipment\n");
    EXPECT_EQ(shared.Term().Term, "");
    Tap(At(window + "EquipmentPage/ItemSlot0/Next"));
    EXPECT_EQ(HeldText(slot, EXPEDITION_PANEL), "Knife\nCuts a way through the undergrowth.");
    EXPECT_EQ(shared.Term().Term, "ITEM_KNIFE_EXPEDITION") << "the knife's description in the shared term";
    EXPECT_EQ(HeldText(At(window + "Accept"), EXPEDITION_PANEL),
              std::string("Send the expedition tonight.") + EXPEDITION_HINT);
}

// The damaged bay's reactivation needs 3 of the store's minerals.
TEST_F(WindowTooltipsTest, TheDamagedBaysReactivationToggleSaysWhetherTheSuppliesSuffice) {
    struct Case {
        int Minerals;
        const char* Text;
    };
    for (const auto& [minerals, text] : {Case{4, "Spend the supplies to bring it back online."},
                                         Case{2, "There are not enough supplies to bring it back online."}}) {
        SCOPED_TRACE(minerals);
        // Each count gets a campaign of its own, because the lift in HeldText also clicks the
        // toggle. The bay's flags and the store are set before the map is tapped, so the window
        // opens on the damaged bay. Of the two counts, 4 covers the need of 3 and 2 falls short.
        Restart();
        StartOnPlanet();
        Bay().RuntimeData().IsActive = false;
        Bay().RuntimeData().IsRepaired = false;
        Run()
            .Get<PlayerResources>("player_resources")
            .SetResource(Run().Get<Resource>("res_mineral"), minerals);
        TapProp("Map");
        EXPECT_EQ(HeldText(At("ExpeditionWindow/Panel/Damaged/ReActivate"), EXPEDITION_PANEL),
                  std::string(text) + EXPEDITION_HINT);
    }
}

// In a real window: set QUELVAR_SCREENSHOT_DIR to keep the frames.
TEST_F(WindowTooltipsTest, TheEntrysCostAndACrewSlotsTooltipDrawOverTheirWindows) {
    ScreenWindow window;
    // Where no video can be opened the test is skipped with the reason and doesn't fail.
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    // Reads the pixel 4 px in from the panel's top left corner. If the window were drawn over the
    // tooltip, the window's colour would be found there. The panel must still be showing in the
    // frame passed in.
    const auto panelColour = [&](const PixelBuffer& frame, const char* panel) {
        const auto area = Find(panel).ScreenRect();
        return frame.At(static_cast<int>(area.X + 4), static_cast<int>(area.Y + 4));
    };
    StartOnPlanet();
    TapProp("Workshop");
    Tap(At("WorkshopWindow/Panel/Repaired/ActionPage/Actions/Upgrade"));
    Tap(At("WorkshopWindow/Panel/Repaired/ActionPage/Decision"));
    // Kept down until the frame is drawn, because a lift would hide the panel.
    Hold(Centre(Entry("asset_drill")));
    ASSERT_TRUE(Find(COST_PANEL).Visible);
    auto frame = window.DrawFrame(sceneLayer, Run().screen, "workshop-entry-tooltip.png");
    EXPECT_EQ(panelColour(frame, COST_PANEL), (Color{16, 20, 36, 255}));
    Release(Centre(Entry("asset_drill")));
    Tap(At("WorkshopWindow/Panel/Close"));

    TapProp("Map");
    Tap(At("ExpeditionWindow/Panel/DestinationPage/Map/Points/dest_cave"));
    TapWhenReady("ExpeditionWindow/Panel/Accept");
    Hold(At("ExpeditionWindow/Panel/CharacterPage/Slots/Slot1"));
    ASSERT_TRUE(Find(EXPEDITION_PANEL).Visible);
    frame = window.DrawFrame(sceneLayer, Run().screen, "expedition-slot-tooltip.png");
    EXPECT_EQ(panelColour(frame, EXPEDITION_PANEL), (Color{16, 20, 36, 255}));
}

// The game's menu with the missions screen open and the fixture's three-day achievement
// achieved.
class MenuAchievementsTest : public ::testing::Test {
protected:
    // The achievement is set and a step run before the screen is switched on, so the screen opens
    // with it already achieved. The second step gives the screen a frame before a test looks up
    // its widgets.
    MenuAchievementsTest() : run(folder.Path(), CampaignRun::WITH_MENU) {
        run.Get<Achievement>("achievement_three_days").SetAsAchieved();
        run.Step();
        for (auto* root : run.engine.Scenes().FindScene("Menu")->Roots())
            if (root->Name() == "MissionScreen") root->SetActive(true);
        run.Step();
    }
    Widget& Slot(const char* achievement) {
        auto* slot = run.screen.Find(std::string("MissionScreen/Achievements/Row/") + achievement);
        if (!slot) throw EngineException(std::string("no slot for ") + achievement);
        return *slot;
    }
    Widget& Panel() { return *run.screen.Find("AchievementTooltips/AchievementTooltip"); }
    // The order matters: BeginFrame takes up the queued pointer state, the router hands it to the
    // widgets, and only then does the step let the tooltips react and count time.
    void Frame() {
        input.BeginFrame();
        router.Route(input, run.screen);
        run.Step();
    }
    // Whether the panel shows after the pointer is held 0.7 s on the slot.
    bool Held(const Widget& slot) {
        const auto area = slot.ScreenRect();
        // At 60 frames a second, the 42 frames below make the 0.7 s. The pointer is still down on
        // return, so Lift has to come before another slot is held.
        input.Next = {{true, {area.X + area.Width / 2, area.Y + area.Height / 2}}};
        for (int frame = 0; frame < 42; ++frame)
            Frame();
        return Panel().Visible;
    }
    // Lifts at the pointer's last position and runs one frame, after which the panel must already
    // be hidden.
    void Lift() {
        input.Next = {{false, input.PointerPosition()}};
        Frame();
    }

    // Declared before run, which is built on its path, so the folder also outlives the run.
    TempFolder folder;
    CampaignRun run;
    TapFeed input;
    UiInputRouter router;
};

// The one achieved shows its icon and, held, its title and description; one not yet achieved
// stays dark and silent.
TEST_F(MenuAchievementsTest, AnAchievedSlotShowsItsIconAndExplainsItselfAndALockedOneStaysSilent) {
    auto& achieved = Slot("achievement_three_days");
    auto& locked = Slot("achievement_space_selfie");
    EXPECT_TRUE(achieved.Find("Icon")->Visible);
    EXPECT_FALSE(locked.Find("Icon")->Visible);
    EXPECT_FALSE(Held(locked)) << "an achievement not yet achieved explains nothing";
    Lift();
    ASSERT_TRUE(Held(achieved));
    EXPECT_EQ(dynamic_cast<Label&>(*Panel().Find("Text")).Text,
              "<color=#FFFF00>Three days</color>\nSurvive three days aboard");
    Lift();
    EXPECT_FALSE(Panel().Visible);
}

// In a real window: set QUELVAR_SCREENSHOT_DIR to keep the frame.
TEST_F(MenuAchievementsTest, TheTooltipDrawsOverTheMissionsScreen) {
    ScreenWindow window;
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    ASSERT_TRUE(Held(Slot("achievement_three_days")));
    // Nothing is put on this layer; the picture comes from the screen's widgets.
    SceneLayer sceneLayer;
    const auto frame = window.DrawFrame(sceneLayer, run.screen, "achievement-tooltip.png");
    const auto area = Panel().ScreenRect();
    EXPECT_EQ(frame.At(static_cast<int>(area.X + 4), static_cast<int>(area.Y + 4)), (Color{16, 20, 36, 255}));
}

} // namespace

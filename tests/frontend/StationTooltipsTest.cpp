/*
 * Presses and holds the pointer on props and cards of the survival scene and checks which tooltip
 * panel appears and what it says. A prop's position comes from the drawn scene layer, a card's
 * from its widget, and both feed PointerHold, which steps the campaign while the press lasts. A
 * hold long enough opens a tooltip; lifting hides it and can also count as a tap that opens a
 * window. Tests therefore release with care and look at tag filters, open windows and the
 * end-of-game blocker as reasons for silence. One check continues the saved campaign in a second
 * process.
 */
#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/runtime/QuelvarNode.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "station/cards/ChoiceCardController.h"
#include "station/endgame/EndGameTextControllers.h"
#include "station/event/EventView.h"
#include "station/windows/WindowView.h"
#include "support/CampaignRun.h"
#include "support/FreshProcess.h"
#include "support/PointerHold.h"
#include "support/ScreenWindow.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"
#include "support/TestGraph.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using Json = TestGraph::Json;

namespace {

// The name of the environment variable that hands the campaign's folder to the second process.
constexpr const char* FRESH_FOLDER = "QUELVAR_TEST_TOOLTIP_FOLDER";
constexpr const char* WORKSHOP_PANEL = "Tooltips/WorkshopTooltip";
constexpr const char* EVENT_PANEL = "Tooltips/EventComputerTooltip";
constexpr const char* CARD_PANEL = "Tooltips/EventWindowTooltip";

// The fixture campaign's survival scene (tests/fixtures/campaign, "StationTooltips" of its
// Survival.json), with the pointer pressed and held where the test says.
class StationTooltipsTest : public ::testing::Test {
protected:
    // The run is created here because it needs the folder's path, and the optional lets that wait
    // until the body. The folder is declared first, so it outlives the run that writes into it.
    StationTooltipsTest() { run.emplace(folder.Path()); }
    // After a failure, prints the run's log entries other than plain information while the run
    // still exists.
    ~StationTooltipsTest() override {
        if (HasFailure())
            for (const auto& entry : run->log.Entries())
                if (entry.Level != LogLevel::Info) std::cerr << entry.Text << "\n";
    }

    CampaignRun& Run() { return *run; }
    // Draws the scene layer first, so the areas belong to the current frame. A prop that was not
    // drawn marks the test as failed but does not stop it; the caller goes on with a default
    // point.
    Point PropCentre(std::string_view object) {
        sceneLayer.Draw(renderer);
        for (const auto& sprite : sceneLayer.Drawn())
            if (sprite.Object == object)
                return {sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + sprite.Area.Height / 2};
        ADD_FAILURE() << "no prop " << object;
        return {};
    }
    Point WidgetCentre(const std::string& path) {
        auto* widget = Run().screen.Find(path);
        if (!widget) {
            ADD_FAILURE() << "no widget " << path;
            return {};
        }
        // The screen rectangle already includes the offsets of the parents, which a pointer
        // position needs.
        const auto area = widget->ScreenRect();
        return {area.X + area.Width / 2, area.Y + area.Height / 2};
    }
    void Frame() { pointer.Frame(Run()); }
    void Hold(Point at, double seconds) { pointer.Hold(Run(), at, seconds); }
    void Release(Point at) { pointer.Release(Run(), at); }
    // The path must name an existing widget, as the result is dereferenced at once. Hidden panels
    // are found too, which is how tests read Visible as false.
    Widget& Panel(const char* path) { return *Run().screen.Find(path); }
    std::string Text(const char* path) { return dynamic_cast<Label&>(*Panel(path).Find("Text")).Text; }

    TempFolder folder;
    std::optional<CampaignRun> run;
    PointerHold pointer;
    // These two refer into pointer, so it has to stay declared above them.
    TapFeed& input = pointer.input;
    SceneLayer& sceneLayer = pointer.sceneLayer;
    HeadlessRenderer renderer;
};

TEST_F(StationTooltipsTest, HoldingTheWorkshopShowsItsLevelCountsAndHintUntilLifted) {
    Run().StartNewGame();
    const auto workshop = PropCentre("Workshop");
    // The press is not lifted between the two holds, so the times add up to 0.7 seconds. The hover
    // delay must therefore lie between 0.3 and 0.7.
    Hold(workshop, 0.3);
    EXPECT_FALSE(Panel(WORKSHOP_PANEL).Visible) << "not before the hover delay";
    Hold(workshop, 0.4);
    ASSERT_TRUE(Panel(WORKSHOP_PANEL).Visible);
    const auto text = Text(WORKSHOP_PANEL);
    // The first three counts depend on the fixture's items, so only their green colour is checked;
    // the number to repair is expected to be exactly 0.
    EXPECT_TRUE(text.starts_with("Workbench\nCan be made: <color=green>")) << text;
    for (const char* line : {"\nCan be recycled: <color=green>", "\nCan be upgraded: <color=green>",
                             "\nCan be repaired: <color=green>0</color=green>\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    EXPECT_TRUE(text.ends_with("\nMake, mend, recycle and upgrade gear here.")) << text;
    Release(workshop);
    EXPECT_FALSE(Panel(WORKSHOP_PANEL).Visible) << "lifting hides it that frame";
}

TEST_F(StationTooltipsTest, TheEventComputerAsksForTheJournalAndAFilteredTagHidesThePropsTooltips) {
    Run().StartNewGame();
    const auto computer = PropCentre("EventComputer");
    Hold(computer, 0.7);
    ASSERT_TRUE(Panel(EVENT_PANEL).Visible);
    EXPECT_EQ(Text(EVENT_PANEL), "Event computer\nDecision: <color=red>read the journal first</color=red>\n"
                                 "Today's event and the crew's choice.");
    // Lifted before the tag is added, so that the second hold is a fresh press and not a panel
    // left open.
    Release(computer);
    Run().Get<TooltipTagData>("tooltip_tags").AddTag("tooltip_tag_props");
    Hold(computer, 0.7);
    EXPECT_FALSE(Panel(EVENT_PANEL).Visible);
    Release(computer);
}

// A report graph whose filter node hides the props' tag, run in the started day: the props
// fall silent while the event window's cards, tagged apart, still explain themselves.
TEST_F(StationTooltipsTest, AGraphsFilterNodeSilencesThePropsTagButNotTheWindowsCards) {
    Run().StartNewGame();
    TestGraph graph;
    // One input port serves both nodes: the end node takes it alone, the filter node puts its tag
    // and its value after it.
    const TestGraph::Port in{"In", "Flow", true};
    const int end = graph.Add("EndFlowNode", "EE_EndFlowNode", {in});
    const int filter = graph.Add(
        "FilterTooltipTagNode", "EE_filterTooltipTagNode",
        {in, {"Tooltip tag", "TooltipTag"}, {"Filter out tooltips with tag", "Bool"}}, {{"Out", "Flow"}},
        {{"_tooltipTag", "tooltip_tag_props"}, {"_valueToSet", true}}, "Hide props");
    // Joins output 0 of the filter to input 0 of the end node, so the flow has somewhere to go
    // after the tag is set.
    graph.Link(filter, 0, end, 0);
    TempFolder assets;
    TestGraph::Write(assets.Path() / "filter_props.json",
                     Json::array({graph.Canvas("ReportEvent", "filter_props")}));
    Run().database.LoadFolder(assets.Path());
    // A graph that failed to load stops the test here, with the first error shown, before it is
    // looked up by name.
    ASSERT_TRUE(Run().database.Errors().empty()) << Run().database.Errors().front();
    auto& canvas = Run().Get<ReportEvent>("filter_props");
    // Runs the one node directly, without waiting for the day's report to reach it.
    dynamic_cast<QuelvarNode&>(*canvas.Nodes().at(filter)).ExecuteWithErrorHandling(canvas);

    for (const char* prop : {"EventComputer", "Workshop"}) {
        const auto at = PropCentre(prop);
        Hold(at, 0.7);
        // Both panels are checked for each prop, so the wrong tooltip opening would be caught as
        // well.
        EXPECT_FALSE(Panel(EVENT_PANEL).Visible) << prop;
        EXPECT_FALSE(Panel(WORKSHOP_PANEL).Visible) << prop;
        // Lifted off the prop, so the hold opens no window.
        Release({1, 1});
        ASSERT_EQ(WindowView::CurrentlyOpenedWindowView(), nullptr) << prop;
    }
    // The event computer opens its window only once the journal has been read.
    Run().Get<SurvivalData>("survival_data").SetStarlogOpened(true);
    const auto computer = PropCentre("EventComputer");
    // A press of one frame is a tap, far too short for a tooltip.
    Hold(computer, 0.02);
    Release(computer);
    auto* window = dynamic_cast<EventView*>(WindowView::CurrentlyOpenedWindowView());
    ASSERT_NE(window, nullptr) << "a filtered tooltip leaves the tap alone";
    auto& chemical = Run().Get<Resource>("res_chemical");
    window->SetChoiceContent(true, GameResource(&chemical, 4), GameResource(&chemical, 2000), GameResource());
    int position = 0;
    // The cards' positions are not assumed, so the first resource card is searched for. If there
    // is none, position ends at 4 and the assertion stops the test before a bad path is built.
    while (position < 4 && window->Cards().Card(position).GetChoiceType() != EPlayerChoice::RESOURCE)
        ++position;
    ASSERT_LT(position, 4);
    const auto card = WidgetCentre("EventWindow/Panel/Card" + std::to_string(position));
    Hold(card, 0.7);
    EXPECT_TRUE(Panel(CARD_PANEL).Visible) << "the windows' tag is not filtered";
}

TEST_F(StationTooltipsTest, TheMapTellsWhyNoExpeditionCanLeaveWithoutAPlanet) {
    Run().StartNewGame();
    // States the starting condition: without a planet deck the bay has to report itself
    // unavailable.
    ASSERT_EQ(Run().Get<ExpeditionData>("system_expedition").RuntimeData().CurrentPlanetDeck, nullptr);
    Hold(PropCentre("Map"), 0.7);
    ASSERT_TRUE(Panel("Tooltips/ExpeditionBayTooltip").Visible);
    EXPECT_EQ(Text("Tooltips/ExpeditionBayTooltip"),
              "Expedition bay\nStatus: <color=yellow>unavailable</color=yellow>");
}

TEST_F(StationTooltipsTest, TheEndOfGameBlockerKeepsThePropsTooltipsShut) {
    Run().StartNewGame();
    auto& blocker = Run().engine.Scenes().FindScene("Survival")->CreateObject("Blocker");
    blocker.AddComponent<EndGameRaycastCatcher>();
    // Confirms that the blocker is in force, so the silence below can be put down to it.
    ASSERT_TRUE(EndGameRaycastCatcher::Visible());
    const auto computer = PropCentre("EventComputer");
    Hold(computer, 0.7);
    EXPECT_FALSE(Panel(EVENT_PANEL).Visible);
    Release(computer);
    Destroy(blocker);
    // Gives the destruction a frame to take effect before the same prop is tried again.
    Run().Step();
    Hold(computer, 0.7);
    EXPECT_TRUE(Panel(EVENT_PANEL).Visible) << "once it is gone";
    Release(computer);
}

TEST_F(StationTooltipsTest, APropUnderAnOpenWindowShowsNothingWhileTheWindowsCardsExplainThemselves) {
    Run().StartNewGame();
    // On the first day the event waits for the journal.
    Run().Get<SurvivalData>("survival_data").SetStarlogOpened(true);
    const auto computer = PropCentre("EventComputer");
    Hold(computer, 0.02);
    Release(computer);
    auto* window = dynamic_cast<EventView*>(WindowView::CurrentlyOpenedWindowView());
    ASSERT_NE(window, nullptr) << "the tap opened the event window";
    // The workshop's edge beside the window's panel.
    Hold({1490, 640}, 0.7);
    // The point lies on the prop but beside the window's panel, where only the catcher is in the
    // way.
    EXPECT_FALSE(Panel(WORKSHOP_PANEL).Visible) << "the click-away catcher covers the props";
    Release({1490, 640});

    auto& chemical = Run().Get<Resource>("res_chemical");
    const GameResource few(&chemical, 4);
    const GameResource many(&chemical, 2000);
    window->SetChoiceContent(true, few, many, GameResource());
    // Counts the cards actually checked, so a loop that skipped them all could not pass.
    int shown = 0;
    for (int position = 0; position < 4; ++position) {
        const auto& card = window->Cards().Card(position);
        if (card.GetChoiceType() != EPlayerChoice::RESOURCE) continue;
        const auto at = WidgetCentre("EventWindow/Panel/Card" + std::to_string(position));
        Hold(at, 0.7);
        ASSERT_TRUE(Panel(CARD_PANEL).Visible) << "card " << position;
        // The crew has 990 chemicals. The amount shown as owned is capped at what the card asks: a
        // price of 4 reads 4/4 in green, a price of 2000 reads 990/2000 in red.
        const bool enough = card.GetGameResource().Amount == 4;
        EXPECT_EQ(Text(CARD_PANEL),
                  enough ? "Chemicals: <color=green>4/4</color>\nHold a card to see what it stands for."
                         : "Chemicals: <color=red>990/2000</color>\nHold a card to see what it stands for.");
        ++shown;
        // The lift is fed to the input by hand and given one frame, so the next card starts with a
        // new press.
        input.Next = {{false, at}};
        input.BeginFrame();
        Run().Step();
    }
    EXPECT_EQ(shown, 2) << "both resource cards";
}

TEST_F(StationTooltipsTest, AChangedTooltipTermIsSavedWithTheRunAndANewGameResetsIt) {
    Run().StartNewGame();
    Run().Get<TooltipTerm>("tooltip_term_workshop").SetTerm({"TT_EVENT_HINT"});
    // Ending the day is what writes the changed term to the save that the other process reads.
    Run().EndDay();
    // The named test carries the DISABLED_ prefix so that an ordinary run leaves it out; the
    // second process runs it on its own, and an exit code of 0 means it passed.
    EXPECT_EQ(
        RunInFreshProcess("StationTooltipsFreshProcess.DISABLED_KeepsTheChangedTermThenANewGameResetsIt",
                          FRESH_FOLDER, folder.Path()),
        0);
}

// In a real window: set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
class StationTooltipsScreenTest : public StationTooltipsTest {
protected:
    // The window is opened in SetUp because a GTEST_SKIP there also keeps the test body from
    // running, so machines without video skip instead of failing.
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }
    // Reads the pixel at an offset from the panel's top-left corner; fractions of a pixel are cut
    // off.
    Color At(const PixelBuffer& pixels, const char* path, float dx, float dy) {
        const auto area = Panel(path).ScreenRect();
        return pixels.At(static_cast<int>(area.X + dx), static_cast<int>(area.Y + dy));
    }

    ScreenWindow window;
};

TEST_F(StationTooltipsScreenTest, TheWorkshopAndACardShowTheirPanelsOverTheStation) {
    Run().StartNewGame();
    Hold(PropCentre("Workshop"), 0.7);
    ASSERT_TRUE(Panel(WORKSHOP_PANEL).Visible);
    auto frame = window.DrawFrame(sceneLayer, Run().screen, "tooltip.png");
    // Four pixels in from the corner should be plain background, away from the text. The hold has
    // not been released, so the panel is still up when the frame is drawn.
    EXPECT_EQ(At(frame, WORKSHOP_PANEL, 4, 4), (Color{16, 20, 36, 255})) << "the panel over the wall";
    Release(PropCentre("Workshop"));
    // The lift was a tap: the workshop window opened; a tap beside it closes it.
    Hold({60, 60}, 0.02);
    Release({60, 60});

    Run().Get<SurvivalData>("survival_data").SetStarlogOpened(true);
    Hold(PropCentre("EventComputer"), 0.02);
    Release(PropCentre("EventComputer"));
    auto* view = dynamic_cast<EventView*>(WindowView::CurrentlyOpenedWindowView());
    ASSERT_NE(view, nullptr);
    auto& chemical = Run().Get<Resource>("res_chemical");
    view->SetChoiceContent(true, GameResource(&chemical, 4), GameResource(&chemical, 2000), GameResource());
    // Picks the card by its amount, since its place is not fixed, and leaves the pointer down for
    // the picture. If no card matched, the assertion after the loop would fail.
    for (int position = 0; position < 4; ++position) {
        if (view->Cards().Card(position).GetGameResource().Amount != 2000) continue;
        Hold(WidgetCentre("EventWindow/Panel/Card" + std::to_string(position)), 0.7);
    }
    ASSERT_TRUE(Panel(CARD_PANEL).Visible);
    frame = window.DrawFrame(sceneLayer, Run().screen, "tooltip-card.png");
    EXPECT_EQ(At(frame, CARD_PANEL, 4, 4), (Color{16, 20, 36, 255}));
}

TEST(StationTooltipsFreshProcess, DISABLED_KeepsTheChangedTermThenANewGameResetsIt) {
    // Missing when the test is started by hand, in which case it stops before building a run.
    const char* folder = std::getenv(FRESH_FOLDER);
    ASSERT_NE(folder, nullptr);
    CampaignRun run(folder);
    auto& term = run.Get<TooltipTerm>("tooltip_term_workshop");
    // The term object is fetched before the save is loaded, so this also shows that loading
    // changes the same object in place.
    run.Continue();
    EXPECT_EQ(term.Term().Term, "TT_EVENT_HINT");
    // Puts the authored term back over the one loaded from the save.
    term.ResetData();
    EXPECT_EQ(term.Term().Term, "TT_WORKSHOP_HINT");
}

} // namespace

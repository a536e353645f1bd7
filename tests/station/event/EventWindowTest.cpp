/*
 * Plays the event window from the tap on the computer to the morning after. A picked card is only
 * marked at first; closing the window in any of the tested ways accepts it, resolves the day and
 * writes it to the day log, and the night then follows its branch. The tests read the window's
 * content, the lamps, the log and the stored choice, all from the campaign run of the base
 * fixture. The journal has to be read first on each day. Further tests cover a day without cards,
 * a run that is ending, and the drawn window.
 */
#include "core/flow/RaycastCatcher.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/errors/EngineException.h"
#include "platform/scene/Find.h"
#include "platform/ui/Image.h"
#include "station/event/EventContent.h"
#include "station/event/EventView.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/SignalCampaign.h"
#include "support/ScreenWindow.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/DeckList.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

class EventWindowTest : public SignalCampaignTest {
protected:
    static EventView& Window() { return EventWindow(); }

    // Hides the base method of the same name, so the call has to name the base class; without that
    // it would not find the version with two arguments.
    bool Shown(const std::string& path) const { return SignalCampaignTest::Shown("EventWindow", path); }

    // What the window stacks, one line per widget: its kind and text.
    static std::vector<std::string> Content() {
        std::vector<std::string> shown;
        for (const auto& content : Window().CurrentContent()) {
            auto* widget = content.Get();
            // The heading type is tried first, so a heading that also counts as a TextContent is
            // still listed as a heading. Widgets of other kinds are left out of the list.
            if (auto* heading = dynamic_cast<TopTextContent*>(widget))
                shown.push_back("heading: " + heading->CurrentText());
            else if (auto* text = dynamic_cast<TextContent*>(widget))
                shown.push_back("text: " + text->CurrentText());
            else if (dynamic_cast<SpriteContent*>(widget))
                shown.push_back("picture");
        }
        return shown;
    }

    std::vector<std::string> DayLogTexts(int day) const {
        std::vector<std::string> texts;
        // Keeps the order of the log and passes over records that are not text, such as the
        // picture.
        for (const auto& record : DayLog(day).EventContentList())
            if (record.ContentType == EEventContentType::TEXT) texts.push_back(record.ShownText());
        return texts;
    }
};

const std::vector<std::string> QUESTION{"heading: A signal",
                                        "text: A faint signal calls from the dark. Answer it?", "picture"};

// Position is the card's place in the window and the number the day log stores; Card is the widget
// name for the same place, so the two must agree.
struct Answer {
    const char* Name;
    const char* Card;
    int32_t Position;
    bool Yes;
    const char* ReportLine;
};

// Reads the kept card in the night, right after the window was emptied.
class KeptCardProbe : public Component {
public:
    // Keeps a reference to the caller's vector, which must exist for as long as Read can be
    // called.
    explicit KeptCardProbe(std::vector<std::pair<int32_t, EPlayerChoice>>& seen) : _seen(seen) {}
    void Read() {
        const auto* kept = QuelvarEventManager::Instance()->GetPlayerChoice();
        // Copies the id and the type at once, as the card itself is filled again later in the same
        // night. With no card kept nothing is added, and the check for exactly one entry fails.
        if (kept) _seen.emplace_back(kept->GetCardId(), kept->GetChoiceType());
    }

private:
    std::vector<std::pair<int32_t, EPlayerChoice>>& _seen;
};

class AnsweredDayTest : public EventWindowTest, public ::testing::WithParamInterface<Answer> {
protected:
    AnsweredDayTest() {
        auto& probe = run.engine.Scenes()
                          .FindScene("Survival")
                          ->CreateObject("Probe")
                          .AddComponent<KeptCardProbe>(keptAfterReset);
        // The place in the night's pipeline matters: the probe must run after the cards are reset
        // and before the new day's event fills them, or it would see a card with a type.
        run.Get<EndOfDayListenerList>("pipeline")
            .RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::Bind<&KeptCardProbe::Read>(probe),
                                EndOfDayListenerList::PREPARE_SYSTEM_LAYER, 3, "test");
    }

    // Written by the probe during the night. It is already built when the constructor's body hands
    // it over.
    std::vector<std::pair<int32_t, EPlayerChoice>> keptAfterReset;
};

} // namespace

TEST_P(AnsweredDayTest, ThePickedCardResolvesTheDayAndTheNightReportFollowsItsBranch) {
    const auto& answer = GetParam();
    ReadJournal();
    station.TapProp("EventComputer");
    ASSERT_EQ(station.OpenWindow(), "EventWindow");
    EXPECT_EQ(Content(), QUESTION);
    EXPECT_FALSE(Shown("Card0"));
    EXPECT_FALSE(Shown("Card1"));
    EXPECT_TRUE(Shown("Card2/Icon")) << "the yes card";
    EXPECT_TRUE(Shown("Card3/Icon")) << "the no card";
    // Nothing is marked yet, so the mark checked after the tap can only come from that tap.
    EXPECT_FALSE(Shown("Card2/Picked") || Shown("Card3/Picked"));

    station.TapWidget("EventWindow", answer.Card);
    const std::string other = answer.Position == 2 ? "Card3" : "Card2";
    EXPECT_TRUE(Shown(std::string(answer.Card) + "/Picked"));
    EXPECT_FALSE(Shown(other + "/Picked"));
    station.TapWidget("EventWindow", "Accept");
    EXPECT_EQ(station.OpenWindow(), "none");
    EXPECT_TRUE(Data().DailyEventResolved);
    EXPECT_TRUE(station.IsDrawn("EventPaper"));

    // Runs the night directly, without the end-of-day window, since only the answer's effects
    // matter here.
    run.EndDay();
    EXPECT_EQ(run.Get<SurvivalEvent>("ev_question").WasEventSuccessful(), answer.Yes);
    EXPECT_EQ(DayLog(1).PlayerChoices(), std::vector<int32_t>{answer.Position});
    // The night's report opens the next day's page.
    EXPECT_EQ(DayLogTexts(1), std::vector<std::string>{"A faint signal calls from the dark. Answer it?"});
    // The same event comes again on day 2, so its page holds the report first and then the
    // question once more.
    EXPECT_EQ(DayLogTexts(2), (std::vector<std::string>{answer.ReportLine,
                                                        "A faint signal calls from the dark. Answer it?"}));
    const auto& decisions = StatsManager::Instance()->YesNoDecisionStatsEntries();
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(decisions.front().YesDecision, answer.Yes);
    // The kept card is the card itself: reset once the window is emptied, and the day's new
    // cards fill it again.
    ASSERT_EQ(keptAfterReset.size(), 1u);
    // Ids run against the positions here: the card at position 2 has id 1 and the one at position
    // 3 has id 0, hence 3 - Position. NONE shows that the card was already reset when the probe
    // read it.
    EXPECT_EQ(keptAfterReset.front(), std::pair(3 - answer.Position, EPlayerChoice::NONE));
    // The manager still points to the card that was picked, although that card now belongs to the
    // new day's event.
    EXPECT_EQ(QuelvarEventManager::Instance()->GetPlayerChoice(), &Window().Cards().Card(answer.Position));

    // The morning: the journal opens by itself; once closed, the first tap on a prop counts.
    run.StepSeconds(0.2);
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow");
    station.TapWidget("StarlogWindow", "Close");
    station.TapProp("EventComputer");
    EXPECT_EQ(station.OpenWindow(), "EventWindow");
    EXPECT_EQ(Content(), QUESTION) << "yesterday's content left with the night";
    EXPECT_FALSE(Data().DailyEventResolved);
    EXPECT_FALSE(station.IsDrawn("EventPaper"));
    // The same card objects serve every day, so the mark has to be cleared along with the rest.
    EXPECT_FALSE(Shown("Card2/Picked") || Shown("Card3/Picked"));
}

INSTANTIATE_TEST_SUITE_P(Cards, AnsweredDayTest,
                         ::testing::Values(Answer{"Yes", "Card2", 2, true, "We answered the signal."},
                                           Answer{"No", "Card3", 3, false, "We kept silent."}),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {

// One way to leave the window. A null Widget stands for no button at all, and CloseWindow then
// taps beside the window.
struct CloseWay {
    const char* Name;
    const char* Widget; // none: a tap beside the window
};

class CloseWayTest : public EventWindowTest, public ::testing::WithParamInterface<CloseWay> {
protected:
    void CloseWindow() {
        if (GetParam().Widget)
            station.TapWidget("EventWindow", GetParam().Widget);
        else
            station.Tap(BESIDE_WINDOWS);
    }
};

} // namespace

TEST_P(CloseWayTest, AcceptsThePickedCardAndAReopenedPickReplacesIt) {
    ReadJournal();
    station.TapProp("EventComputer");
    station.TapWidget("EventWindow", "Card3");
    CloseWindow();
    EXPECT_EQ(station.OpenWindow(), "none");
    EXPECT_TRUE(Data().DailyEventResolved);
    // Closing is enough to log the pick, even with the button that is not called Accept.
    EXPECT_EQ(DayLog(1).PlayerChoices(), std::vector<int32_t>{3});
    EXPECT_EQ(station.Lamps()["EventComputer"], "green");

    station.TapProp("EventComputer");
    station.TapWidget("EventWindow", "Card2");
    CloseWindow();
    // The log holds just the 2: a second pick on the same day replaces the 3 and is not added
    // after it.
    EXPECT_EQ(DayLog(1).PlayerChoices(), std::vector<int32_t>{2});
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseWayTest,
                         ::testing::Values(CloseWay{"AcceptButton", "Accept"},
                                           CloseWay{"CloseButton", "Close"}, CloseWay{"TapBeside", nullptr}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EventWindowTest, ClosingWithoutAPickLeavesTheDayOpenUnlessNoCardIsOffered) {
    ReadJournal();
    station.TapProp("EventComputer");
    // With nothing picked there is nothing to accept, so only the other ways of closing are open.
    EXPECT_FALSE(station.WindowWidget("EventWindow", "Accept")->IsInteractableInHierarchy());
    station.TapWidget("EventWindow", "Close");
    EXPECT_EQ(station.OpenWindow(), "none");
    EXPECT_FALSE(Data().DailyEventResolved);
    EXPECT_EQ(station.Lamps()["EventComputer"], "yellow");
    EXPECT_EQ(station.HintsShown(), std::vector<std::string>{"EventComputer"}) << "the day-1 hint comes back";
    EXPECT_TRUE(DayLog(1).PlayerChoices().empty());

    // A day whose event offers no card is resolved by closing, and logs no card.
    Window().Cards().SetAllCardsDisabled();
    station.TapProp("EventComputer");
    EXPECT_FALSE(Shown("Card2") || Shown("Card3"));
    station.TapWidget("EventWindow", "Close");
    EXPECT_TRUE(Data().DailyEventResolved);
    EXPECT_EQ(station.Lamps()["EventComputer"], "green");
    EXPECT_TRUE(DayLog(1).PlayerChoices().empty());
}

TEST_F(EventWindowTest, WhileTheRunEndsTheComputerIsRedAndOpensNothing) {
    ReadJournal();
    // Sets the flag straight on the run's data, so the lamps are told to update by hand in the
    // next line.
    run.Get<EndGameData>("end_game").RuntimeData().ShouldEndGame = true;
    run.Get<ComputerLampsListenerList>("lamps").NotifyOnLampsUpdate();
    EXPECT_EQ(station.Lamps()["EventComputer"], "red");
    station.TapProp("EventComputer");
    EXPECT_EQ(station.OpenWindow(), "none");
    station.TapProp("StarlogComputer");
    EXPECT_EQ(station.OpenWindow(), "StarlogWindow") << "the journal still opens";
    // Closing it while the run ends would bring the end-of-game scene in.
    run.Get<EndGameData>("end_game").RuntimeData().ShouldEndGame = false;
    station.Tap(BESIDE_WINDOWS);

    // The end-day button leaves the catcher raised through the night; on the morning of the
    // ending the journal stays shut and lets it go.
    Answer("Card2");
    station.TapProp("DayDisplay");
    ASSERT_EQ(station.OpenWindow(), "EndOfDayWindow");
    run.Get<EndGameData>("end_game").RuntimeData().ShouldEndGame = true;
    station.TapWidget("EndOfDayWindow", "EndDay");
    // Past the two-second wait after the button, so the catcher is checked while the night runs.
    run.StepSeconds(2.1);
    EXPECT_TRUE(run.Game().RaycastCatcher()->IsBlockingRaycasts()) << "input stays blocked at night";
    // Bounded by MAX_FRAMES, so a night that does not end cannot hang the test.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && run.DayCycle().NightRunning(); ++frame)
        run.Step();
    // The same wait after which the journal is open on an ordinary morning, so finding no window
    // here means that it stayed shut.
    run.StepSeconds(0.2);
    EXPECT_EQ(station.OpenWindow(), "none");
    EXPECT_FALSE(run.Game().RaycastCatcher()->IsBlockingRaycasts());
}

namespace {

// The window drawn by the SDL renderer; under a virtual display it shows on the screen.
class EventWindowScreenTest : public EventWindowTest {
protected:
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }

    // The offsets count from the widget's top left corner, in pixels, so a sample can be taken
    // near an edge, where a card's mark is drawn.
    Color At(const PixelBuffer& pixels, const std::string& path, float dx, float dy) const {
        const auto area = station.WindowWidget("EventWindow", path)->ScreenRect();
        return pixels.At(static_cast<int>(area.X + dx), static_cast<int>(area.Y + dy));
    }

    quelvar::testing::ScreenWindow window;
};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frame for a look.
TEST_F(EventWindowScreenTest, ShowsTheEventAndMarksThePickedCard) {
    ReadJournal();
    station.TapProp("EventComputer");
    station.TapWidget("EventWindow", "Card2");
    const auto frame = DrawFrame("event-window.png");
    // Four pixels in from the corner lies on the mark of a picked card. The same spot on Card3
    // shows the plain card, which proves the mark belongs to one card only.
    EXPECT_EQ(At(frame, "Card2/Picked", 4, 4), (Color{60, 220, 110, 255})) << "the picked card's mark";
    EXPECT_EQ(At(frame, "Card3", 4, 4), (Color{70, 90, 130, 255})) << "the other card, unmarked";
    // A second sample far down the same edge, so the card is known to be unmarked along its side
    // and not just in the corner.
    EXPECT_EQ(At(frame, "Card3", 4, 230), (Color{70, 90, 130, 255}));
    EXPECT_EQ(At(frame, "Card0", 4, 4), (Color{30, 50, 90, 255})) << "an unused card leaves the panel";
}

// With 3 power in store and the card of 2 picked, the window reopens with that card still
// selectable: it counts its own reservation as free.
TEST_F(EventWindowScreenTest, AReopenedWindowKeepsThePickedResourceCardSelectable) {
    // The resource event takes effect on day 2; day 1 still asks its own question and has to be
    // answered and ended first.
    run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>("ev_pick_resource"), true);
    ReadJournal();
    Answer("Card2");
    run.EndDay();
    ReadJournal();
    auto& store = run.Get<PlayerResources>("player_resources");
    // Set on the day itself, after the night's spending, so the stock is exactly 3 when the window
    // opens.
    store.SetResource(run.Get<Resource>("res_power"), 3);
    station.TapProp("EventComputer");
    station.TapWidget("EventWindow", "Card1");
    ASSERT_EQ(Window().Cards().GetPlayerChoice(), &Window().Cards().Card(1));
    // Closing accepts the pick and reserves its 2 power. Only 3 - 2 = 1 is then free, too little
    // for the card if its own share were not counted back in.
    station.TapWidget("EventWindow", "Close");
    station.TapProp("EventComputer");
    EXPECT_TRUE(Window().Cards().Card(1).Interactable());
    const auto frame = DrawFrame("event-window-reopened-resource.png");
    EXPECT_EQ(At(frame, "Card1/Picked", 4, 4), (Color{60, 220, 110, 255})) << "still marked picked";
}

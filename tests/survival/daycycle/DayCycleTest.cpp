/*
 * Plays whole nights of a started campaign and checks what the change of day leaves behind: the
 * day counters in the survival data and in the scheduler, the event chosen, the caption, the
 * statistics and the calls made to listeners. Tests set up a case by writing to assets fetched by
 * id, which the running game shares, and then end the day. EndDay returns once the night is over;
 * the test that watches the caption starts the night itself and steps the engine frame by frame.
 */
#include "support/CampaignRun.h"

#include "graph/events/SurvivalEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Bus.h"
#include "platform/ui/Label.h"
#include "station/caption/AlphaFadeController.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "support/TempFolder.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/Deck.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/scheduler/ForceScheduleEvent.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// Carries a function into the end-of-day pipeline, where a listener is bound as a method together
// with the object it is called on.
class NightStep : public platform::Component {
public:
    explicit NightStep(std::function<void()> step) : _step(std::move(step)) {}
    void Run() { _step(); }

private:
    std::function<void()> _step;
};

// A started new game of the campaign, on day 1.
class DayCycleTest : public ::testing::Test {
protected:
    DayCycleTest() : run(folder.Path()) { run.StartNewGame(); }

    SurvivalData& Data() { return run.Get<SurvivalData>("survival_data"); }
    Scheduler& Calendar() { return run.Get<Scheduler>("scheduler"); }
    std::string Caption() { return run.DayCycle().Settings().ObscurerText.Get()->Text; }
    // The setting holds a more general type. The cast to a reference throws if another kind of
    // fader is wired in, so a wrong setup fails at once.
    AlphaFadeController& CaptionFader() {
        return dynamic_cast<AlphaFadeController&>(*run.DayCycle().Settings().Text.Get());
    }
    platform::Scene& SurvivalScene() { return *run.engine.Scenes().FindScene("Survival"); }

    // Declared before the run, so the folder exists when the run is built on its path and is
    // destroyed only after it.
    TempFolder folder;
    CampaignRun run;
};

TEST_F(DayCycleTest, ASkipOrderedByDayOrByNightMovesBothCountersAlike) {
    // Both rounds play in the same campaign, and the second starts where the first ended: day 1
    // goes to day 4, then day 4 to day 7. That is why the expected days are counted from today.
    for (const bool atNight : {false, true}) {
        SCOPED_TRACE(atNight ? "ordered at night" : "ordered during the day");
        const int today = Data().CurrentDay;
        // Each round its own event: a visit or storm is junked once it has run.
        auto& tomorrows = run.Get<SurvivalEvent>(atNight ? "ev_storm" : "ev_visit");
        // One day ahead is day 2 in the first round, a day the skip jumps over. This is what puts
        // the event's waiting to the test.
        SchedulerManager::Instance()->Schedule(tomorrows, 1, false);
        auto skip = [] { SchedulerManager::Instance()->SkipDays(2); };
        NightStep* step = nullptr;
        if (atNight) {
            // The skip is ordered from inside the running night, as a listener in the report
            // events layer, and not before the night begins.
            step = &SurvivalScene().CreateObject("Skip").AddComponent<NightStep>(skip);
            run.Get<EndOfDayListenerList>("pipeline")
                .RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::Bind<&NightStep::Run>(*step),
                                    EndOfDayListenerList::REPORT_EVENTS_LAYER, 60, "test");
        } else {
            skip();
            // By day the skip shows at once: from day 1 the displayed day is 3 before any night
            // has run. The night then adds its own day, which makes 4.
            EXPECT_EQ(Data().DisplayDay(), today + 2);
        }
        run.EndDay();
        EXPECT_EQ(Data().CurrentDay, today + 3);
        EXPECT_EQ(Calendar().CurrentDay(), today + 3);
        EXPECT_EQ(Calendar().CurrentScheduledDay()->Day(), today + 3);
        // The coming day's event waits for the next played day.
        EXPECT_EQ(Calendar().CurrentScheduledDay()->CurrentSurvivalEvent(), &tomorrows);
        EXPECT_EQ(Caption(), "Day " + std::to_string(today + 3));
        // Binding the same method and object again names the entry to remove. Without this the
        // pipeline would call the step on later nights too and skip again.
        if (step)
            run.Get<EndOfDayListenerList>("pipeline")
                .UnregisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::Bind<&NightStep::Run>(*step),
                                      EndOfDayListenerList::REPORT_EVENTS_LAYER);
    }
}

TEST_F(DayCycleTest, ACustomDayNumberServesOneCaptionFormattedWithTheCurrentDay) {
    run.Get<GlobalStringVariable>("custom_day_number").Value = "CUSTOM_DAY";
    run.Get<GlobalBoolVariable>("custom_day_number_set").Value = true;
    run.EndDay();
    // The text behind the custom term is filled with the new day, 2. The night clears the flag but
    // leaves the term in its variable, so the flag alone decides that the next caption is plain.
    EXPECT_EQ(Caption(), "Sol 2");
    EXPECT_FALSE(run.Get<GlobalBoolVariable>("custom_day_number_set").Value);
    run.EndDay();
    EXPECT_EQ(Caption(), "Day 3");
}

TEST_F(DayCycleTest, ADayTitleReplacesTheNumberOnceOrFollowsIt) {
    auto& title = run.Get<GlobalLocalizedStringVariable>("day_title");
    auto& replaces = run.Get<GlobalBoolVariable>("day_title_replaces_number");
    for (const bool replacing : {true, false}) {
        SCOPED_TRACE(replacing ? "instead of the number" : "after the number");
        title.Value.Term = "DAY_TITLE_STORM";
        replaces.Value = replacing;
        std::vector<std::string> shown;
        // Started without EndDay, because the captions between the first and last frame are what
        // matters here and they have to be sampled frame by frame.
        run.DayCycle().EndOfDay();
        while (run.DayCycle().NightRunning()) {
            run.Step();
            const auto* label = run.DayCycle().Settings().ObscurerText.Get();
            const bool captionShows = CaptionFader().CanvasGroup()->Alpha > 0;
            // Records a text only while it can be seen, and once per run of equal frames. A text
            // swapped in while the caption is faded out does not count until it shows.
            if (captionShows && (shown.empty() || shown.back() != label->Text)) shown.push_back(label->Text);
        }
        // Read after the night, so this is the number of the day that has just begun.
        const auto day = "Day " + std::to_string(Data().CurrentDay);
        if (replacing) {
            EXPECT_EQ(shown, std::vector<std::string>{"The storm"});
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{day, "The storm"}));
        }
        // The night uses up both variables, so the title serves one night and the second round has
        // to set it again.
        EXPECT_FALSE(replaces.Value);
        EXPECT_TRUE(title.Value.Term.empty());
    }
}

// The clock turns back while the caption shows over the curtain, and spins once the caption is gone.
TEST_F(DayCycleTest, TheNightsClockTurnsBackUnderTheCaptionAndSpinsAfterIt) {
    // Notes how visible the caption is at the moment of each call, which ties the clock's
    // movements to the fade without measuring time.
    struct RecordingClock : IDayClock {
        std::function<float()> CaptionAlpha;
        std::vector<std::pair<std::string, float>> Calls;
        void UpdateClockBack() override { Calls.emplace_back("back", CaptionAlpha()); }
        void SpinClocks() override { Calls.emplace_back("spin", CaptionAlpha()); }
    };
    RecordingClock clock;
    clock.CaptionAlpha = [this] { return CaptionFader().CanvasGroup()->Alpha; };
    // The clock lives in this test's own frame. The token handed over with it is declared later
    // and so is released before the clock goes.
    const auto lifetime = std::make_shared<int>(0);
    run.DayCycle().SetDayDisplayView(clock, lifetime);
    run.EndDay();
    // Stops the test here if the count is wrong, since the lines below index both calls.
    ASSERT_EQ(clock.Calls.size(), 2u);
    EXPECT_EQ(clock.Calls[0].first, "back");
    EXPECT_GT(clock.Calls[0].second, 0.0f) << "the caption already shows";
    EXPECT_EQ(clock.Calls[1].first, "spin");
    EXPECT_EQ(clock.Calls[1].second, 0.0f) << "the caption has faded out";
}

TEST_F(DayCycleTest, TheNightCountsADayInSpaceAndTheSkippedLandingUnmutesTheEffects) {
    // Spent by the night, after which it reads false again. The day is still counted as one in
    // space, and the planet counter stays at 0.
    Data().ShouldLandOnPlanet = true;
    run.EndDay();
    const auto& stats = run.Get<GlobalStats>("global_stats");
    EXPECT_EQ(stats.GetData(GlobalStats::SURVIVED_DAYS), 1);
    EXPECT_EQ(stats.GetData(GlobalStats::DAYS_IN_SPACE), 1);
    EXPECT_EQ(stats.GetData(GlobalStats::DAYS_ON_ALL_PLANET), 0);
    EXPECT_FALSE(Data().ShouldLandOnPlanet);
    EXPECT_FALSE(platform::AudioSystem::Main().GetBus(EndOfDayManager::SFX_BUS).GetMute());
}

TEST_F(DayCycleTest, TheVisualsLayerRefreshesTheLampsAndTheRations) {
    // Counting starts after the new game has begun, so refreshes from its start are not included.
    // The exact 1 also fails on a second refresh in the same night.
    int lamps = 0;
    int rations = 0;
    run.Get<ComputerLampsListenerList>("lamps").RegisterOnLampsUpdate(
        ComputerLampsListenerList::OnLampsUpdate::FromFunction([&lamps] { ++lamps; }));
    run.Get<RationingListenerList>("rationing_listeners")
        .Register(RationingListenerList::OnRationingChanged::FromFunction([&rations] { ++rations; }));
    run.EndDay();
    EXPECT_EQ(lamps, 1);
    EXPECT_EQ(rations, 1);
}

TEST_F(DayCycleTest, ANightWhoseDrawFailsKeepsTheEndedDayCurrent) {
    // Leaves the scheduler without a deck to draw from, which makes the night's draw fail.
    run.Get<ActiveDecksListenerList>("active_decks").UnregisterDeckListenerList(run.Get<Deck>("deck_main"));
    run.EndDay();
    EXPECT_TRUE(run.log.Contains(platform::LogLevel::Error, "No deck was drawn in DrawDeck in Scheduler!"));
    // The counter has already moved to day 2 when the draw fails, while the scheduled day stays at
    // day 1. The night still runs to its end and does not hang.
    EXPECT_EQ(Calendar().CurrentDay(), 2);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->Day(), 1);
    EXPECT_FALSE(run.DayCycle().NightRunning());
}

TEST_F(DayCycleTest, AnEndingRunStartsNoNewDayAndCannotBeContinued) {
    // Has to be set before the night, which then starts no day: ev_day stays READY and the
    // continue flag is false.
    run.Get<EndGameData>("end_game").RuntimeData().ShouldEndGame = true;
    run.EndDay();
    EXPECT_FALSE(run.Get<GlobalBoolVariable>("is_game_continue").Value);
    EXPECT_EQ(run.Get<SurvivalEvent>("ev_day").CurrentPhase(), EQuelvarEventPhase::READY);
}

TEST_F(DayCycleTest, TheForcedEventOfDayTwoLandsOnItsSetDay) {
    SurvivalScene().CreateObject("Forced").AddComponent<ForceScheduleEvent>(
        &run.Get<SurvivalEvent>("ev_storm"), &run.Get<EndOfDayListenerList>("pipeline"), &Data());
    // Gives the new component a frame before the first night. Three nights then lead from day 1 to
    // day 4, where the storm is expected.
    run.Step();
    run.EndDay();
    run.EndDay();
    run.EndDay();
    EXPECT_EQ(Data().CurrentDay, 4);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->CurrentSurvivalEvent(), &run.Get<SurvivalEvent>("ev_storm"));
}

TEST_F(DayCycleTest, TheInstanceIsNoneOnceTheManagerItNamesIsGone) {
    auto* scenes = &SurvivalScene();
    auto& sceneManager = run.DayCycle();
    // The newest manager takes over as the instance while the older one is still alive.
    auto& later = scenes->CreateObject("Later").AddComponent<EndOfDayManager>(EndOfDayManagerSettings{});
    EXPECT_EQ(EndOfDayManager::Instance(), &later);
    // Destruction takes effect with the next step. The old manager going away must not clear the
    // instance, because by then it names the later one.
    platform::Destroy(sceneManager);
    run.Step();
    EXPECT_EQ(EndOfDayManager::Instance(), &later);
    EXPECT_EQ(EndOfDayManagerService::Get("test").AcutalDay(), 0) << "the later one has no survival data";
    platform::Destroy(later);
    run.Step();
    // With no manager left, Instance gives null while the service's Get throws, so code that can
    // run without a manager has to ask Instance.
    EXPECT_EQ(EndOfDayManager::Instance(), nullptr);
    EXPECT_THROW(EndOfDayManagerService::Get("test"), platform::EngineException);
    // The journal's day reads none as day 0.
    StatsManager::Instance()->AddNeedStatsEntry(NeedStatsEntry{{}, 0.5f, "char_ada", "need_food"});
    EXPECT_EQ(StatsManager::Instance()->NeedStatsEntries().back().Day, 0);
}

} // namespace

// The game's logbook events, played by taps in the game's own content: the recycler pledge and
// its reckoning, the power cut and the lights coming back, the captain's log and its ending.
#include "core/base/TooltipTerm.h"
#include "core/save/SaveEvent.h"
#include "core/sound/SoundSlot.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTagManager.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/achievements/Achievement.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/random/Random.h"
#include "platform/ui/Label.h"
#include "station/props/StationScene.h"
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::ElementsAre;

namespace {

constexpr const char* YES = "Card2";
constexpr const char* NO = "Card3";

// A survival-only run of the game's content with the captain and one member aboard; a quiet
// first day is answered yes, and the event under test comes on the day after.
class LogbookEvents : public ::testing::Test {
protected:
    explicit LogbookEvents(const char* event, const char* mission = nullptr)
        : run(folder.Path(), GameContent()), station(run) {
        Random::Seed(TestSeed(4));
        if (mission)
            run.Get<MissionManagerData>("mission_data").SetCurrentMission(&run.Get<Mission>(mission));
        StartWithFirstDay(run, [this] { run.StartNewGame(); });
        Tomorrow(event);
        station.TapProp("StarlogComputer");
        station.Tap(BESIDE_WINDOWS);
        station.AnswerEvent(YES);
        station.PlayNight();
        EXPECT_EQ(Calendar().CurrentScheduledDay()->CurrentSurvivalEvent(), &run.Get<SurvivalEvent>(event));
    }

    ~LogbookEvents() override {
        for (const auto& error : run.log.Texts(LogLevel::Error))
            if (!foreignError || !error.starts_with(foreignError)) ADD_FAILURE() << error;
    }

    Scheduler& Calendar() { return run.Get<Scheduler>("scheduler"); }
    void Tomorrow(const char* event) { Calendar().ScheduleEvent(run.Get<SurvivalEvent>(event), 1, 1, true); }
    int Day() { return run.Get<SurvivalData>("survival_data").CurrentDay; }

    // A night as StationScene::PlayNight plays it, giving the captions its curtain showed, in order.
    std::vector<std::string> NightCaptions() {
        std::vector<std::string> captions;
        auto& dayCycle = run.DayCycle();
        const auto caption = [&dayCycle] {
            const auto* label = dayCycle.Settings().ObscurerText.Get();
            return label ? label->Text : std::string();
        };
        // The curtain's label keeps the last night's caption until this night writes its own.
        std::string shown = caption();
        dayCycle.EndOfDay();
        for (int frame = 0; frame < CampaignRun::MAX_FRAMES && dayCycle.NightRunning(); ++frame) {
            run.Step();
            if (caption() != shown) captions.push_back(shown = caption());
        }
        EXPECT_FALSE(dayCycle.NightRunning());
        run.Step();
        run.StepSeconds(0.2);
        station.Tap(BESIDE_WINDOWS);
        return captions;
    }

    bool OnDay(int day, const char* event) {
        for (const auto* scheduled : Calendar().Days())
            for (const auto& entry : scheduled->SurvivalEvents())
                if (scheduled->Day() == day && entry.Event == &run.Get<SurvivalEvent>(event)) return true;
        return false;
    }

    std::string EndDayHint() { return run.Get<TooltipTerm>("tooltip_term_end_day").Term().Term; }

    bool PropHintsFiltered() {
        return TooltipTagManager::Instance()->TagData()->IsFiltered(run.Get<TooltipTag>("tooltip_tag_props"));
    }

    float Food() { return run.Get<ConsumableRemedium>("item_asset_food").RuntimeData().Amount(); }
    bool Owned(const char* item) { return run.Get<Remedium>(item).RuntimeData().IsAvailable(); }

    // The station's pictures drawn now, of those the logbook events change.
    std::string Lit() {
        std::string drawn;
        for (const char* visual : {"GreenhouseSprouts", "GrowLampOn", "StarlogBook"})
            if (station.IsDrawn(visual)) drawn += (drawn.empty() ? "" : "+") + std::string(visual);
        return drawn.empty() ? "dark" : drawn;
    }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
    // An error another part of the game logs, left to that part's tests.
    const char* foreignError = nullptr;
};

std::string Answered(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Yes" : "No";
}

// The answer of the event under test: yes or no.
template <typename Base> class Answering : public Base, public ::testing::WithParamInterface<bool> {
protected:
    const char* Card() const { return GetParam() ? YES : NO; }
};

class RecyclerPledge : public LogbookEvents {
protected:
    RecyclerPledge() : LogbookEvents("event_recycler_pledge") {}

    Goal& Recycler() { return run.Get<Goal>("goal_recycler"); }
};

using RecyclerEvents = Answering<RecyclerPledge>;

// Pledged, the recycler is a goal with its reckoning three days on and its own end-of-day hint;
// the reckoning, kept or stalled, finishes the goal, counts a kept one towards the achievement
// and gives the hint back.
TEST_P(RecyclerEvents, APledgeIsAGoalThatTheReckoningFinishesAsKeptOrStalled) {
    auto& goals = GoalManager::Get();
    station.AnswerEvent(YES);
    Tomorrow("event_recycler_reckoning");
    EXPECT_FALSE(goals.IsGoalActive(Recycler())) << "nothing changes before the night";
    station.PlayNight();
    EXPECT_TRUE(goals.IsGoalActive(Recycler()));
    EXPECT_TRUE(OnDay(5, "event_recycler_reckoning")) << "three days after the pledge";
    EXPECT_EQ(EndDayHint(), "TT_END_DAY_RECYCLER");

    station.AnswerEvent(Card());
    station.PlayNight();
    EXPECT_FALSE(goals.IsGoalActive(Recycler()));
    EXPECT_EQ(goals.IsGoalAchieved(Recycler()), GetParam());
    EXPECT_EQ(goals.IsGoalFailed(Recycler()), !GetParam());
    EXPECT_EQ(run.Get<GlobalIntVariable>("var_recyclers_kept").Value, GetParam() ? 1 : 0);
    EXPECT_FALSE(run.Get<Achievement>("achievement_recycler_keeper").IsAchieved()) << "one of three";
    EXPECT_EQ(EndDayHint(), "TT_END_DAY_HINT");
}

INSTANTIATE_TEST_SUITE_P(Reckoning, RecyclerEvents, ::testing::Bool(), Answered);

// A pledge made and then dropped leaves no goal, and the next pledge day offers it again.
TEST_F(RecyclerPledge, ADroppedPledgeIsNoLongerAGoal) {
    auto& goals = GoalManager::Get();
    station.AnswerEvent(YES);
    Tomorrow("event_recycler_pledge");
    station.PlayNight();
    ASSERT_TRUE(goals.IsGoalActive(Recycler()));
    station.AnswerEvent(NO);
    station.PlayNight();
    EXPECT_FALSE(goals.IsGoalActive(Recycler()));
    EXPECT_FALSE(goals.IsGoalAchieved(Recycler()));
    EXPECT_FALSE(goals.IsGoalFailed(Recycler()));
    EXPECT_EQ(EndDayHint(), "TT_END_DAY_HINT");
}

// Dark Drift has the recycler for its silver medal: the goal is there from the first day, and
// kept, it earns the medal at once; a power cut sat out there sleeps through no day.
class DarkDrift : public LogbookEvents {
protected:
    DarkDrift() : LogbookEvents("event_recycler_reckoning", "ms_dark_drift") {}
};

TEST_F(DarkDrift, TheKeptRecyclerEarnsTheMissionsMedalAndNoDayIsSlept) {
    auto& goals = GoalManager::Get();
    auto& recycler = run.Get<Goal>("goal_recycler");
    auto& mission = run.Get<Mission>("ms_dark_drift");
    EXPECT_TRUE(goals.IsGoalActive(recycler)) << "a goal of the mission";
    EXPECT_EQ(mission.GetNumberOfAchievedMedals()["Silver"], 0);
    Tomorrow("event_blackout");
    station.AnswerEvent(YES);
    station.PlayNight();
    EXPECT_TRUE(goals.IsGoalAchieved(recycler));
    EXPECT_EQ(mission.GetNumberOfAchievedMedals()["Silver"], 1);
    station.AnswerEvent(YES);
    station.PlayNight();
    EXPECT_EQ(Day(), 4);
    EXPECT_EQ(Lit(), "dark");
}

class PowerCutDay : public LogbookEvents {
protected:
    PowerCutDay() : LogbookEvents("event_blackout") {}
};

using PowerCut = Answering<PowerCutDay>;

// Sat out, the cut darkens every station picture, spoils a tin and, outside a mission, sleeps
// through a day; rigged, only the tray goes dark and a medkit is spent. Either way its night is
// titled "The dark" and the prop hints go, and the lights' report of the next night gives the live
// members' corners back (the captain's log book, the lamp), captions its night and finds a ration
// and the tablets.
TEST_P(PowerCut, TheCutDarkensTheStationUntilTheLightsComeBack) {
    ASSERT_EQ(Lit(), "GreenhouseSprouts+GrowLampOn+StarlogBook");
    ASSERT_TRUE(Owned("item_asset_medkit"));
    const float food = Food();
    station.AnswerEvent(Card());
    EXPECT_THAT(NightCaptions(), ElementsAre(GetParam() ? "Day 4" : "Day 3", "The dark"));
    EXPECT_EQ(Day(), GetParam() ? 4 : 3);
    EXPECT_EQ(Lit(), GetParam() ? "dark" : "GrowLampOn+StarlogBook");
    EXPECT_FLOAT_EQ(Food(), GetParam() ? food - 1 : food);
    EXPECT_EQ(Owned("item_asset_medkit"), GetParam());
    EXPECT_TRUE(PropHintsFiltered());

    run.Get<Remedium>("item_asset_tablets").RuntimeData().SetIsAvailable(false);
    Tomorrow("event_quiet_day");
    station.AnswerEvent(YES);
    const auto captions = NightCaptions();
    EXPECT_THAT(captions, ElementsAre(GetParam() ? "Day 5, lights on" : "Day 4, lights on"));
    EXPECT_EQ(Lit(), "GrowLampOn+StarlogBook") << "the tray waits for the greenhouse";
    EXPECT_FLOAT_EQ(Food(), GetParam() ? food : food + 1);
    EXPECT_TRUE(Owned("item_asset_tablets"));
    EXPECT_FALSE(PropHintsFiltered());
}

INSTANTIATE_TEST_SUITE_P(Answers, PowerCut, ::testing::Bool(), Answered);

class CaptainsLogDay : public LogbookEvents {
protected:
    CaptainsLogDay() : LogbookEvents("event_captains_log_entry") {}
};

using CaptainsLog = Answering<CaptainsLogDay>;

// Written for the crew, the log adds the crew's page after their slides and keeps the slides;
// written for the captain, it becomes her fate and only her slide is left. The log's line of the
// ending and the captain's reading voice follow the answer.
TEST_P(CaptainsLog, TheLogsAnswerShapesTheEnding) {
    station.AnswerEvent(Card());
    station.PlayNight();
    const auto& ending = run.Get<EndGameData>("end_game_data").RuntimeData();
    if (GetParam()) {
        EXPECT_EQ(ending.AdditionalEndingSummary, &run.Get<EndGameCanvas>("ending_crew_log"));
        EXPECT_EQ(ending.AdditionalEndingSummaryOrder, EAdditionalSummaryOrder::AfterCharacterSlides);
        EXPECT_NE(ending.CaptainsFate, &run.Get<EndGameCanvas>("epilogue_captain_log"));
    } else {
        EXPECT_EQ(ending.CaptainsFate, &run.Get<EndGameCanvas>("epilogue_captain_log"));
        EXPECT_EQ(ending.AdditionalEndingSummary, nullptr);
    }
    for (const auto* member : run.Get<CharacterList>("crew_list").CharactersInGame())
        EXPECT_EQ(member->RuntimeData().ShowsEndOfGameSlide(),
                  GetParam() || member->RuntimeData().IsCaptain())
            << member->Name();
    EXPECT_EQ(run.Get<DynamicEndGameText>("endtext_log_line").RuntimeValue().Term,
              GetParam() ? "ENDTEXT_LOG_CREW" : "ENDTEXT_LOG_SELF");
    EXPECT_EQ(run.Get<SoundSlot>("sound_captain_voice").SoundEventName(),
              "event:/Survival/Voice/CaptainsLog");
}

INSTANTIATE_TEST_SUITE_P(Answers, CaptainsLog, ::testing::Bool(), Answered);

// The reading voice the log gives the captain is saved with the run: Continue brings it back,
// and a new game starts with the default voice.
TEST_F(CaptainsLogDay, TheCaptainsVoiceStaysWithTheRun) {
    // The continued run's goal list names a goal the reference list lacks; left to the goals' tests.
    foreignError = "The saved goal goal_first_week is no known goal";
    station.AnswerEvent(NO);
    station.PlayNight();
    auto& voice = run.Get<SoundSlot>("sound_captain_voice");
    ASSERT_EQ(voice.SoundEventName(), "event:/Survival/Voice/CaptainsLog");
    voice.ResetToDefaultState();
    run.Continue();
    EXPECT_EQ(voice.SoundEventName(), "event:/Survival/Voice/CaptainsLog");
    // What the menu's new game does to the run's records.
    run.Get<SaveEvent>("save_survival").ResetGame();
    EXPECT_EQ(voice.SoundEventName(), "event:/Survival/Voice/Captain");
}

// Won after the log: written for the crew, their page comes before the captain's usual slide;
// written for the captain, her own slide tells of the log, won or lost.
TEST_P(CaptainsLog, AWonRunShowsTheLogsSlides) {
    Tomorrow("event_distress_call");
    station.AnswerEvent(Card());
    station.PlayNight();
    Tomorrow("event_distress_reply");
    station.AnswerEvent(YES);
    station.PlayNight();
    station.AnswerEvent(YES);
    station.PlayNight();
    ASSERT_TRUE(run.Get<EndGameData>("end_game_data").ShouldEndGame());
    station.TapProp("StarlogComputer");
    station.TapWidget("StarlogWindow", "Close");
    run.StepSeconds(6);
    std::vector<std::string> titles;
    std::string captainsLog;
    const auto text = [this](const char* path) {
        const auto* label = dynamic_cast<const platform::Label*>(station.WindowWidget("EndingPanel", path));
        return label ? label->Text : std::string("<none>");
    };
    for (int slide = 0; slide < 8; ++slide) {
        titles.push_back(text("SlideText/SlideTitle"));
        if (titles.back() == "The captain's log") captainsLog = text("SlideText/SlideBody");
        const auto* next = station.WindowWidget("EndingPanel", "Next");
        if (!next || !next->IsVisibleInHierarchy()) break;
        station.TapWidget("EndingPanel", "Next");
        run.StepSeconds(2);
    }
    if (GetParam()) {
        EXPECT_THAT(titles, ElementsAre("The rescuers came", "The crew's pages", "The captain",
                                        "The last day aboard"));
    } else {
        EXPECT_THAT(titles, ElementsAre("The rescuers came", "The captain's log", "The last day aboard"));
        EXPECT_EQ(captainsLog, "Maren read the log aloud on the rescue ship. Nobody interrupted.");
    }
    // The shipped game has no image-host keys: the end scene's sharing says so, which is not the log's.
    foreignError = "You need a client ID to use the API!";
}

} // namespace

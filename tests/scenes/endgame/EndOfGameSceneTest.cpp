/*
 * Plays a short campaign to its end and checks what the end-of-game scene makes of it: summary,
 * slides, sharing and the way back to the menu. A scheduled report event decides the outcome
 * during the first night; closing the journal then starts the change of scene, and the tests step
 * simulated time and tap widgets by layer and path. The share tests paint known colours before the
 * day's grabs and wait for the encoded image, in one case in a real window with a fake server.
 * Node tests stop after the night and read the campaign data.
 */
#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/ScreenWidgets.h"
#include "graph/events/SingleGraphEvents.h"
#include "outcomes/achievements/Achievement.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManagerData.h"
#include "outcomes/stats/GlobalStats.h"
#include "platform/app/App.h"
#include "platform/files/Files.h"
#include "platform/input/HeadlessInput.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiLayer.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "sharing/keys/SharingKeys.h"
#include "sharing/share/GIFPreviewWindow.h"
#include "station/endgame/EndOfGameViewManager.h"
#include "station/props/StationScene.h"
#include "support/FakeHttpServer.h"
#include "support/PumpFrames.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::testing {
namespace {

using platform::LogLevel;
using ::testing::HasSubstr;

// The fixture campaign played to its end: a report event of the first night ends the run
// (the captain dies, or the beacon is heard), then the journal of the last day is read.
class EndOfGameSceneTest : public ::testing::Test {
protected:
    static constexpr double SCENE_CHANGE_SECONDS = 6;

    EndOfGameSceneTest() : run(folder.Path()), station(run) {}

    // Stops after the night, when the outcome is in the campaign data but the scene has not
    // changed yet. The event has to be scheduled after the game has started and before EndDay,
    // which plays the night.
    void PlayFirstNightWith(const std::string& reportEvent) {
        run.StartNewGame();
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<ReportEvent>(reportEvent), 0, 0, true);
        run.AcceptCard(0);
        run.EndDay();
    }

    void PlayFirstDayEndingWith(const std::string& reportEvent) {
        PlayFirstNightWith(reportEvent);
        // Checked before the taps, so that a night that did not end the run is reported here and
        // not later as a missing scene. A failed ASSERT leaves just this helper; the calling test
        // goes on.
        ASSERT_TRUE(run.Get<EndGameData>("end_game").ShouldEndGame());
        station.TapProp("StarlogComputer");
        ASSERT_EQ(station.OpenWindow(), "StarlogWindow");
        station.TapWidget("StarlogWindow", "Close");
        // The curtain, the music's fade and the scene's settling time.
        run.StepSeconds(SCENE_CHANGE_SECONDS);
    }

    // False also stands for a missing scene or an unknown panel, so a false answer says something
    // about the panel only once the scene is known to be there.
    static bool Active(const std::string& panel) {
        auto* view = EndOfGameViewManager::Get();
        if (!view) return false;
        for (const auto* object : view->Object().Children())
            if (object->Name() == panel) return object->ActiveInHierarchy();
        return false;
    }
    // A widget counts as shown only if its parents are visible too; a path that leads nowhere
    // counts as hidden.
    bool Shown(const std::string& layer, const std::string& path) const {
        const auto* widget = station.WindowWidget(layer, path);
        return widget && widget->IsVisibleInHierarchy();
    }
    std::string Text(const std::string& layer, const std::string& path) const {
        const auto* label = dynamic_cast<const platform::Label*>(station.WindowWidget(layer, path));
        // The placeholder keeps a missing label apart from an empty one. Checks that expect an
        // empty text depend on this, since a wrong path would otherwise pass them.
        return label ? label->Text : "<no label>";
    }
    std::string SlideTitle() const { return Text("EndingPanel", "SlideText/SlideTitle"); }

    // The order of these three matters: the campaign takes the folder's path and the station takes
    // the campaign. Destruction runs the other way round, so the folder outlasts both.
    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

TEST_F(EndOfGameSceneTest, ALostRunShowsTheLossSummaryAndTheMenuButtonLeadsBackToTheMenu) {
    PlayFirstDayEndingWith("ev_captain_lost");
    EXPECT_FALSE(run.Get<EndGameData>("end_game").IsGameWon());
    EXPECT_EQ(run.Get<GlobalStats>("global_stats").GetData(GlobalStats::DEAD_IN_SPACE), 1)
        << "the captain died in space";
    auto& scenes = platform::Engine::Current().Scenes();
    ASSERT_NE(scenes.FindScene("EndOfGame"), nullptr);
    EXPECT_TRUE(Active("LostPanel"));
    EXPECT_FALSE(Active("WinPanel"));
    EXPECT_FALSE(Active("EndingPanel")) << "a lost run shows no slides";
    EXPECT_TRUE(EndOfGameViewManager::Get()->SlideList().empty());
    EXPECT_EQ(Text("DayCountPanel", "DayCount"), "2");
    EXPECT_FALSE(Active("MedalPanel")) << "no mission is played";
    EXPECT_TRUE(Active("StatsPanel"));
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Saved global game data"));
    // The catcher has to have let go of the pointer by now, or it would stand in the way of the
    // tap on the menu button below.
    EXPECT_FALSE(run.Game().RaycastCatcher()->IsBlockingRaycasts());

    ASSERT_TRUE(Shown("SummaryButtons", "ExitToMenu"));
    station.TapWidget("SummaryButtons", "ExitToMenu");
    run.StepSeconds(SCENE_CHANGE_SECONDS);
    EXPECT_NE(scenes.FindScene("Menu"), nullptr);
    // The survival scene must be unloaded along with the summary, so that nothing of the finished
    // run stays loaded beside the menu.
    EXPECT_EQ(scenes.FindScene("Survival"), nullptr);
    EXPECT_EQ(scenes.FindScene("EndOfGame"), nullptr);
}

TEST_F(EndOfGameSceneTest, TheSummarysShareButtonOpensTheShareWindow) {
    PlayFirstDayEndingWith("ev_captain_lost");
    ASSERT_TRUE(Shown("SummaryButtons", "Share"));
    EXPECT_FALSE(Shown("ShareWindow", "Window")) << "hidden until asked for";
    station.TapWidget("SummaryButtons", "Share");
    run.Step();
    ASSERT_TRUE(Shown("ShareWindow", "Window"));
    // This run's day grabs drew nothing, so the image is still to come: the progress shows, the buttons wait.
    EXPECT_FALSE(run.Get<sharing::GrabRecorderDataSystem>("grab_data").IsReady());
    EXPECT_TRUE(Shown("ShareWindow", "Window/Progress"));
    // Seen but not pressable while the image is missing. The share tests check the same flag again
    // once the image is ready.
    EXPECT_FALSE(station.WindowWidget("ShareWindow", "Window/SaveButton")->Interactable);
    station.TapWidget("ShareWindow", "Window/Close");
    run.Step();
    EXPECT_FALSE(Shown("ShareWindow", "Window"));
}

// The run's image, grabbed from a frame painted red at the start and blue at the end of the day, made
// ready in the end-of-game scene and shown in its share window.
class EndOfGameShareTest : public EndOfGameSceneTest {
protected:
    EndOfGameShareTest() { platform::SetActiveRenderer(&run.renderer); }
    // The active renderer is global, while run.renderer belongs to the base class. This body runs
    // before the base members are destroyed, so the global pointer is cleared while the renderer
    // still exists.
    ~EndOfGameShareTest() override { platform::SetActiveRenderer(nullptr); }

    void Paint(std::uint8_t red, std::uint8_t blue) {
        // Four bytes a pixel, with green and alpha fixed, so the two pictures differ just in red
        // and blue.
        platform::PixelBuffer picture{64, 36, {}};
        for (int pixel = 0; pixel < 64 * 36; ++pixel)
            picture.Rgba.insert(picture.Rgba.end(), {red, 30, blue, 255});
        run.renderer.SetFramePicture(std::move(picture));
    }
    // The lost first night, the share window opened, and the image encoded on the workers.
    // The frame the next grab reads: red at the day's start, blue at its end.
    virtual void ShowFrame(bool dayStart) { dayStart ? Paint(220, 20) : Paint(20, 220); }
    // Repeats the steps of PlayFirstNightWith instead of calling it, because the frame has to
    // change in the middle: red must be showing when the game starts and blue before the day ends.
    void OpenWithTheImageReady() {
        ShowFrame(true);
        run.StartNewGame();
        ShowFrame(false);
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<ReportEvent>("ev_captain_lost"), 0, 0, true);
        run.AcceptCard(0);
        run.EndDay();
        station.TapProp("StarlogComputer");
        station.TapWidget("StarlogWindow", "Close");
        run.StepSeconds(SCENE_CHANGE_SECONDS);
        ASSERT_TRUE(Shown("SummaryButtons", "Share"));
        station.TapWidget("SummaryButtons", "Share");
        // Encoding runs on worker threads, so the number of frames until the image is ready
        // differs from run to run and a fixed number of simulated seconds would not do.
        ASSERT_TRUE(StepUntil([this] { return Data().IsReady(); }));
        ASSERT_FALSE(Data().Failed());
        run.Step();
        StepToTheCycleStart();
    }
    // The workers' ready flag can come some frames after the preview began to play: the tests
    // look at the frames from the next time the first one comes round.
    void StepToTheCycleStart() {
        ASSERT_FALSE(Data().Frames().empty());
        ASSERT_TRUE(Data().Frames().front());
        const auto first = Data().Frames().front()->Id();
        auto previous = Picture();
        for (int frame = 0; frame < 600; ++frame) {
            run.Step();
            const auto now = Picture();
            // Only the change to the first frame counts. If it is already showing when the loop
            // begins, it may be partly over, so the loop waits until it has gone and come round
            // again.
            if (now == first && previous != first) return;
            previous = now;
        }
        FAIL() << "the preview never came round to its first frame";
    }
    // Frames as the workers and the fake server allow: a deadline, not a frame count.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is two minutes of real time, whereas each pumped frame moves the game on by
        // the fixed FRAME.
        return PumpFramesUntil(run.engine, done, CampaignRun::FRAME, std::chrono::minutes(2));
    }
    sharing::GrabRecorderDataSystem& Data() const {
        return run.Get<sharing::GrabRecorderDataSystem>("grab_data");
    }
    // A missing widget, a hidden one and an image without a sprite all read as None. The ids can
    // be compared directly with those of the recorder's frames.
    platform::TextureId Picture() const {
        const auto* image =
            dynamic_cast<const platform::Image*>(station.WindowWidget("ShareWindow", "Window/RawImage"));
        return image && image->IsVisibleInHierarchy() && image->Sprite ? image->Sprite->Texture
                                                                       : platform::TextureId::None;
    }
    void LeaveToMenu() {
        // This button belongs to the summary, so callers close the share window before they come
        // here.
        station.TapWidget("SummaryButtons", "ExitToMenu");
        run.StepSeconds(SCENE_CHANGE_SECONDS);
        ASSERT_NE(platform::Engine::Current().Scenes().FindScene("Menu"), nullptr);
    }
    platform::ScopedAppState app;
};

TEST_F(EndOfGameShareTest, TheImagePlaysAndSavingKeepsItRevealsItsFolderAndUnlocksTheSelfie) {
    OpenWithTheImageReady();
    // Looked at midway through each frame's half second: the image's frames in turn, then the first again.
    std::vector<platform::TextureId> expected;
    // A frame without a texture becomes None, so it keeps its place and the order of the others
    // still matches.
    for (const auto& frame : Data().Frames())
        expected.push_back(frame ? frame->Id() : platform::TextureId::None);
    ASSERT_GE(expected.size(), 2u) << "the day's start and its end";
    ASSERT_NE(expected.front(), expected.back()) << "a red frame and a blue one";
    // The first frame is expected once more at the end, which shows that the preview starts over
    // instead of stopping at its last frame.
    expected.push_back(expected.front());
    // Shifts the looks to the middle of each frame, at 0.25 s, 0.75 s and so on, where a small
    // error in timing cannot land on a neighbour.
    run.StepSeconds(GIFPreviewWindow::FRAME_TIME / 2);
    std::vector<platform::TextureId> shown;
    for (size_t step = 0; step < expected.size(); ++step) {
        shown.push_back(Picture());
        run.StepSeconds(GIFPreviewWindow::FRAME_TIME);
    }
    EXPECT_EQ(shown, expected);

    const auto file = Data().Path();
    ASSERT_TRUE(std::filesystem::exists(file));
    auto& selfie = run.Get<Achievement>("achievement_space_selfie");
    ASSERT_FALSE(selfie.IsAchieved());
    ASSERT_TRUE(station.WindowWidget("ShareWindow", "Window/SaveButton")->Interactable);
    station.TapWidget("ShareWindow", "Window/SaveButton");
    EXPECT_TRUE(selfie.IsAchieved());
    // A second tap reveals the folder again, so the list of opened addresses holds it twice. The
    // achievement was checked after the first tap, so one save is enough for it.
    station.TapWidget("ShareWindow", "Window/SaveButton");
    EXPECT_EQ(platform::App::OpenedUrls(),
              (std::vector<std::string>{file.parent_path().string(), file.parent_path().string()}));
    station.TapWidget("ShareWindow", "Window/Close");
    // An unsaved image is deleted together with the scene, so the file has to be looked for after
    // leaving; before that it would exist in either case.
    LeaveToMenu();
    EXPECT_TRUE(std::filesystem::exists(file)) << "a saved image outlives the scene";
}

TEST_F(EndOfGameShareTest, ClosingWithoutSavingDeletesTheImageWithTheScene) {
    OpenWithTheImageReady();
    // The path is copied while the scene is still loaded, so the check after leaving does not
    // depend on what the data system holds by then.
    const auto file = Data().Path();
    ASSERT_TRUE(std::filesystem::exists(file));
    station.TapWidget("ShareWindow", "Window/Close");
    LeaveToMenu();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(run.Get<Achievement>("achievement_space_selfie").IsAchieved());
}

TEST_F(EndOfGameSceneTest, AWonRunShowsItsSlidesInOrderThenTheWinSummary) {
    PlayFirstDayEndingWith("ev_won");
    ASSERT_TRUE(run.Get<EndGameData>("end_game").IsGameWon());
    ASSERT_TRUE(Active("EndingPanel"));
    EXPECT_FALSE(Active("WinPanel")) << "the summary waits for the slides";

    // The quest slide fills both slots; its text shows once "Read" is tapped.
    EXPECT_EQ(SlideTitle(), "The beacon was heard");
    EXPECT_EQ(Text("EndingPanel", "SlideText/SlideBody"), "Rescue came after 7 days of silence.");
    const auto* text =
        dynamic_cast<const platform::FadedGroup*>(station.WindowWidget("EndingPanel", "SlideText"));
    ASSERT_NE(text, nullptr);
    // The labels above are filled already, but their group is fully transparent. Showing the text
    // is a fade to 1, which the second stepped below leaves time for.
    EXPECT_EQ(text->Alpha, 0);
    station.TapWidget("EndingPanel", "ShowText");
    run.StepSeconds(1);
    EXPECT_EQ(text->Alpha, 1);
    EXPECT_FALSE(Shown("EndingPanel", "Previous"));

    // With the quest slide in front these make four, so three taps on Next reach the last one.
    const std::vector<std::string> following{"Bo went home", "Ada kept the log", "The last day"};
    for (const auto& title : following) {
        ASSERT_TRUE(Shown("EndingPanel", "Next")) << title;
        // Looked at before each tap, so the button that ends the slideshow is shown to be absent
        // on the first three slides. On the fourth it takes the place of Next.
        EXPECT_FALSE(Shown("EndingPanel", "HideEnding")) << title;
        station.TapWidget("EndingPanel", "Next");
        run.StepSeconds(2);
        EXPECT_EQ(SlideTitle(), title);
        // The quest slide had a body text. These slides have none, so a text left over from it
        // would show up here.
        EXPECT_EQ(Text("EndingPanel", "SlideText/SlideBody"), "") << "each slide starts from empty slots";
        EXPECT_TRUE(Shown("EndingPanel", "Previous"));
    }
    EXPECT_FALSE(Shown("EndingPanel", "Next"));
    // One step back and one forward show that Previous works from the last slide, and they return
    // to it, since the slideshow can be ended just from there.
    station.TapWidget("EndingPanel", "Previous");
    run.StepSeconds(2);
    EXPECT_EQ(SlideTitle(), "Ada kept the log");
    station.TapWidget("EndingPanel", "Next");
    run.StepSeconds(2);

    ASSERT_TRUE(Shown("EndingPanel", "HideEnding"));
    station.TapWidget("EndingPanel", "HideEnding");
    run.StepSeconds(3);
    EXPECT_TRUE(Active("WinPanel"));
    EXPECT_FALSE(Active("EndingPanel"));
    EXPECT_EQ(Text("DayCountPanel", "DayCount"), "2");
    EXPECT_TRUE(Shown("SummaryButtons", "ExitToMenu"));
}

TEST_F(EndOfGameSceneTest, AFailingSlideIsLoggedAndTheSlideshowGoesOn) {
    PlayFirstDayEndingWith("ev_won");
    // The won event chose quest and session; the broken slide follows the quest.
    auto& data = run.Get<EndGameData>("end_game").RuntimeData();
    // The scene has already built its list at this point, so the additional summary enters it only
    // through the SetupSlideList call below.
    data.AdditionalEndingSummary = &run.Get<EndGameCanvas>("ending_broken");
    auto* view = EndOfGameViewManager::Get();
    ASSERT_NE(view, nullptr);
    view->SetupSlideList();
    // The four slides of a won run and the broken one.
    ASSERT_EQ(view->SlideList().size(), 5U);
    // The first slide is still the quest, so this tap leads to the broken one in second place and
    // the next tap to the third slide.
    station.TapWidget("EndingPanel", "Next");
    run.StepSeconds(2);
    EXPECT_EQ(SlideTitle(), "") << "the broken slide shows nothing";
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "ending_broken"));
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "needs a connection on its input \"Var 0\""));
    EXPECT_TRUE(Shown("EndingPanel", "Next")) << "the buttons were refreshed";
    station.TapWidget("EndingPanel", "Next");
    run.StepSeconds(2);
    EXPECT_EQ(SlideTitle(), "Bo went home") << "the curtain went up and the next tap was taken";
}

// The end-game node's "ignore the dead captain" setting against the night's captain check.
struct CaptainCase {
    const char* Event;
    bool Won;
};

class EndGameNodeCaptainTest : public EndOfGameSceneTest,
                               public ::testing::WithParamInterface<CaptainCase> {};

TEST_P(EndGameNodeCaptainTest, AWinStandsOverADeadCaptainOnlyWhenTheNodeIgnoresTheCheck) {
    PlayFirstNightWith(GetParam().Event);
    const auto& data = run.Get<EndGameData>("end_game");
    // The run ends in both cases, so the parameter decides just whether the end counts as a win.
    // In the losing case the night's captain check has turned a win into a loss.
    EXPECT_TRUE(data.ShouldEndGame());
    EXPECT_EQ(data.IsGameWon(), GetParam().Won);
}

INSTANTIATE_TEST_SUITE_P(Events, EndGameNodeCaptainTest,
                         ::testing::Values(CaptainCase{"ev_won_ignoring_captain", true},
                                           CaptainCase{"ev_won_then_captain_dies", false}));

// "Achieved" left open finishes the goal as achieved; connected to false, as failed.
struct GoalCase {
    const char* Event;
    bool Achieved;
};

class FinishGoalNodeTest : public EndOfGameSceneTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(FinishGoalNodeTest, FinishesTheGoalAsAchievedUnlessToldOtherwise) {
    PlayFirstNightWith(GetParam().Event);
    auto& goals = GoalManager::Get();
    const auto& goal = run.Get<Goal>("goal_campaign");
    // A finished goal is no longer active, whichever way it ended. Achieved and failed are then
    // asked separately and must be opposites, so a goal counted as both or as neither is caught.
    EXPECT_FALSE(goals.IsGoalActive(goal));
    EXPECT_EQ(goals.IsGoalAchieved(goal), GetParam().Achieved);
    EXPECT_EQ(goals.IsGoalFailed(goal), !GetParam().Achieved);
}

INSTANTIATE_TEST_SUITE_P(Events, FinishGoalNodeTest,
                         ::testing::Values(GoalCase{"ev_finish_goal", true},
                                           GoalCase{"ev_fail_goal", false}));

TEST_F(EndOfGameSceneTest, AnEndingIsListedOnceAndAKeyBeyondTheTableFailsTheNode) {
    PlayFirstNightWith("ev_ending_stats");
    EXPECT_EQ(run.Get<GlobalStats>("global_stats").GetData("SpaceEndings"), 1) << "the same ending twice";
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "GE_AddStatsNode: statistics key 7 is not 0 to 6"));
    // Counting an ending in the statistics does not end the run, and neither does the node that
    // failed on its key.
    EXPECT_FALSE(run.Get<EndGameData>("end_game").ShouldEndGame());
}

// Which graphs the slide list takes, and where the additional summary stands.
TEST_F(EndOfGameSceneTest, TheSlideListFollowsTheCrewTheCaptainAndTheAdditionalOrder) {
    PlayFirstDayEndingWith("ev_won");
    auto& data = run.Get<EndGameData>("end_game").RuntimeData();
    auto* view = EndOfGameViewManager::Get();
    ASSERT_NE(view, nullptr);
    auto& crew = run.Get<CharacterList>("crew_list");
    auto* bo = crew.CharactersInGame()[1];
    // Stays set for all four cases; what changes is its position in the list.
    data.AdditionalEndingSummary = &run.Get<EndGameCanvas>("ending_extra");
    struct Case {
        EAdditionalSummaryOrder Order;
        bool Fate;
        bool CaptainSlide;
        bool BoSlide;
        std::vector<std::string> Slides;
    };
    // The captain's slide is epilogue_ada, or ending_fate in its place when a fate is set, and it
    // stands after the other crew. Where the captain's slide is switched off, as in the last case,
    // the fate is left out with it.
    const std::vector<Case> cases{
        {EAdditionalSummaryOrder::AfterMainQuest,
         false,
         true,
         true,
         {"ending_quest", "ending_extra", "epilogue_bo", "epilogue_ada", "ending_session"}},
        {EAdditionalSummaryOrder::AfterCharacterSlides,
         true,
         true,
         true,
         {"ending_quest", "epilogue_bo", "ending_extra", "ending_fate", "ending_session"}},
        {EAdditionalSummaryOrder::AfterCaptainSlide,
         true,
         true,
         false,
         {"ending_quest", "ending_fate", "ending_extra", "ending_session"}},
        // Without the captain's slide the additional summary stands right before the session.
        {EAdditionalSummaryOrder::AfterCaptainSlide,
         true,
         false,
         true,
         {"ending_quest", "epilogue_bo", "ending_extra", "ending_session"}},
    };
    for (const auto& c : cases) {
        // Each case sets the order, the fate and both crew flags anew, with null for no fate, so
        // nothing carries over from the case before. The list is rebuilt after that.
        data.AdditionalEndingSummaryOrder = c.Order;
        data.CaptainsFate = c.Fate ? &run.Get<EndGameCanvas>("ending_fate") : nullptr;
        crew.GetCaptain()->RuntimeData().SetShowsEndOfGameSlide(c.CaptainSlide);
        bo->RuntimeData().SetShowsEndOfGameSlide(c.BoSlide);
        view->SetupSlideList();
        std::vector<std::string> names;
        for (const auto* slide : view->SlideList())
            names.push_back(slide->Guid());
        EXPECT_EQ(names, c.Slides) << static_cast<int>(c.Order) << " fate " << c.Fate;
    }
}

// The scene drawn by the SDL renderer; under a virtual display it shows on the screen.
class EndOfGameScreenTest : public EndOfGameSceneTest {
protected:
    void SetUp() override {
        // Open gives a reason when it fails and nothing when it works. Skipping in SetUp keeps the
        // test body from running, so a machine without video reports a skip and not a failure.
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    platform::PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }

    ScreenWindow window;
};

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(EndOfGameScreenTest, ShowsTheSlidesWithTheirTextsAndThenTheSummary) {
    // A mission run: the summary shows its medal and its statistics.
    run.Get<MissionManagerData>("mmd_campaign").SetCurrentMission(&run.Get<Mission>("ms_ending"));
    // The mission is set before the game starts. Without one the medal panel stays off, as the
    // lost run shows.
    PlayFirstDayEndingWith("ev_won");
    station.TapWidget("EndingPanel", "ShowText");
    run.StepSeconds(1);
    const auto slide = DrawFrame("endgame-slide.png");
    const auto next = station.WindowWidget("EndingPanel", "Next")->ScreenRect();
    // Reads one pixel four pixels in from the button's top left corner, so the check covers both
    // that the button was drawn and that it was drawn where its rectangle says.
    EXPECT_EQ(slide.At(static_cast<int>(next.X + 4), static_cast<int>(next.Y + 4)), BUTTON_COLOR);
    // Three taps lead from the first of four slides to the last, where the slideshow can be ended.
    for (int tap = 0; tap < 3; ++tap) {
        station.TapWidget("EndingPanel", "Next");
        run.StepSeconds(2);
    }
    DrawFrame("endgame-last-slide.png");
    station.TapWidget("EndingPanel", "HideEnding");
    run.StepSeconds(3);
    const auto summary = DrawFrame("endgame.png");
    EXPECT_TRUE(Active("MedalPanel"));
    EXPECT_EQ(Text("StatsPanel", "StatName0"), "Days survived");
    EXPECT_EQ(Text("StatsPanel", "StatValue0"), "2");
    const auto exit = station.WindowWidget("SummaryButtons", "ExitToMenu")->ScreenRect();
    EXPECT_EQ(summary.At(static_cast<int>(exit.X + 4), static_cast<int>(exit.Y + 4)), BUTTON_COLOR);
    station.TapWidget("SummaryButtons", "Share");
    run.Step();
    const auto share = DrawFrame("share.png");
    const auto close = station.WindowWidget("ShareWindow", "Window/Close")->ScreenRect();
    EXPECT_EQ(share.At(static_cast<int>(close.X + 4), static_cast<int>(close.Y + 4)), BUTTON_COLOR);
}

// The share window of the run's ending in a real window, against a fake server of the two services on
// this machine: the image host's upload, then the microblog's PIN link, chunked upload and post.
class EndOfGameShareWindowTest : public EndOfGameShareTest {
protected:
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
        // Replaces the renderer that the base constructor made active, so the day's grabs read
        // what is drawn in the window and not a prepared picture.
        platform::SetActiveRenderer(&window.Renderer());
        const std::string url = server.BaseUrl();
        // Written before the test body starts the campaign. The three service addresses in the
        // file lead to the same fake server, so its request list holds the whole exchange in one
        // order.
        ASSERT_TRUE(platform::files::WriteFileReplacing(
            folder / SharingKeys::FILE_NAME,
            R"({"MicroblogConsumerKey": "ck1", "MicroblogConsumerSecret": "cs1", "MicroblogApiHost": ")" +
                url + R"(", "MicroblogUploadHost": ")" + url +
                R"(", "ImageHostClientId": "0123456789abcde", )" +
                R"("ImageHostGatewayKey": "gateway", "ImageHostBaseAddress": ")" + url + R"("})"));
    }

    platform::PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }
    // The grabs draw the station and its own layers: here a layer of the survival scene in the
    // test's red or blue, over the station and under its windows, that lets taps through to the props.
    void ShowFrame(bool dayStart) override {
        // The colour is stored as well as applied, because the first call comes before the game
        // has started, when the survival scene and its paint layer are not there yet. The layer
        // takes the stored colour when it is created.
        paintColor = dayStart ? platform::Color{220, 30, 20, 255} : platform::Color{20, 30, 220, 255};
        // The reference is weak: it is empty until the scene has loaded, and the image belongs to
        // the scene.
        if (auto* image = paint.Get()) image->Color = paintColor;
    }
    platform::Color paintColor;
    platform::Weak<platform::Image> paint;
    // Runs when the survival scene loads and uses paintColor and paint, so it is declared after
    // them. One layer below the windows, the paint covers the station but leaves the journal in
    // view.
    OnSurvivalSceneLoaded addPaint{
        run.engine.Scenes(), [this](platform::Scene& scene) {
            auto& image = scene.CreateObject("Paint")
                              .AddComponent<platform::UiLayer>("Paint", ScreenLayers::WINDOWS - 1)
                              .Root()
                              .AddChild<platform::Image>("Paint", platform::Rect{0, 0, 1920, 1080});
            // The image covers the whole screen, so if it took the pointer the tap on the computer
            // could not get through to the prop.
            image.BlocksPointer = false;
            image.Color = paintColor;
            paint = &image;
        }};
    void Tap(const std::string& path) {
        ASSERT_TRUE(Shown("ShareWindow", "Window/" + path)) << path;
        station.TapWidget("ShareWindow", "Window/" + path);
    }
    // Dereferences the lookup without a check, so the path has to exist in the share window.
    platform::Widget& Widget(const std::string& path) const {
        return *station.WindowWidget("ShareWindow", "Window/" + path);
    }
    // Plays a script of taps, typing and keys through the interface's input router, a frame each.
    void Play(std::string_view script) {
        const auto parsed = platform::ParseInputScript(script);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error;
        int frames = 0;
        for (const auto& each : parsed.Inputs)
            frames = std::max(frames, each.Frame + 2);
        platform::HeadlessInput input(parsed.Inputs);
        platform::UiInputRouter router;
        for (int frame = 0; frame < frames; ++frame) {
            // The inputs of a frame are taken up and routed before the game steps, so the widgets
            // react to them in that same frame.
            input.BeginFrame();
            router.Route(input, run.screen);
            run.Step();
        }
    }
    const std::string& Typed(const std::string& path) const {
        // Casting to a reference throws if the widget is not a text field, so a wrong path to
        // another kind of widget fails at once.
        return dynamic_cast<const platform::TextField&>(Widget(path)).Text;
    }

    ScreenWindow window;
    FakeHttpServer server;
};

// Writes the colours into the failure message as red, green and blue; alpha is left out.
std::string Describe(const std::vector<platform::Color>& colours) {
    std::string text;
    for (const auto& c : colours)
        text += "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ") ";
    return text;
}

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(EndOfGameShareWindowTest, PostsToTheImageHostThenLinksByPinUploadsInChunksAndPosts) {
    server.Expect("POST", "/3/image?gamegif",
                  {200, R"({"data":{"link":"https://i.example.test/run.gif"},"success":true,"status":200})"});
    server.Expect("POST", "/oauth/request_token", {200, "oauth_token=rt&oauth_token_secret=rs", "text/html"});
    server.Expect("POST", "/oauth/access_token",
                  {200, "oauth_token=at&oauth_token_secret=as&user_id=42&screen_name=captain", "text/html"});
    // Three answers for the same address, used up in turn by the upload's steps. The first gives
    // the media id that the post must name later, the second is empty, and the third closes the
    // upload.
    server.Expect("POST", "/1.1/media/upload.json", {200, R"({"media_id_string":"M1"})"});
    server.Expect("POST", "/1.1/media/upload.json", {204, ""});
    server.Expect("POST", "/1.1/media/upload.json", {200, R"({"media_id_string":"M1"})"});
    server.Expect("POST", "/1.1/statuses/update.json", {200, "{}"});
    OpenWithTheImageReady();
    // The image's frames are the run's red and blue, in the picture area, in turn.
    const auto picture = Widget("RawImage").ScreenRect();
    // Samples the middle column 60 pixels below the picture's top edge, not its vertical centre.
    const auto centre = [&picture](const platform::PixelBuffer& frame) {
        return frame.At(static_cast<int>(picture.X + picture.Width / 2), static_cast<int>(picture.Y + 60));
    };
    std::vector<platform::Color> shown;
    run.StepSeconds(GIFPreviewWindow::FRAME_TIME / 2);
    // Three looks, each in the middle of a frame. The first grab was taken under the red layer,
    // the next two under the blue one.
    for (int step = 0; step < 3; ++step) {
        shown.push_back(centre(DrawFrame("share-ready-" + std::to_string(step) + ".png")));
        run.StepSeconds(GIFPreviewWindow::FRAME_TIME);
    }
    // The painted values are 220 and 20. Wide bounds tell them apart even if encoding and scaling
    // shift them a little, which an exact comparison would not allow.
    const auto reddish = [](platform::Color c) { return c.R > 150 && c.B < 80; };
    const auto bluish = [](platform::Color c) { return c.B > 150 && c.R < 80; };
    EXPECT_TRUE(reddish(shown[0]) && bluish(shown[1]) && bluish(shown[2]))
        << "red, then the blue of the grabs after the day; shown " << Describe(shown);

    Tap("FacebookButton");
    ASSERT_TRUE(StepUntil([this] {
        // The list is empty until the upload has been answered, so it is tested before back() is
        // called.
        return !platform::App::OpenedUrls().empty() &&
               platform::App::OpenedUrls().back() == "https://i.example.test/run.gif";
    })) << "the uploaded link opens";
    DrawFrame("share-imagehost.png");
    // Read for the comparison with the chunked upload below, which has to carry these same bytes.
    const auto gif = platform::files::ReadFile(Data().Path());
    ASSERT_TRUE(gif);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Client-ID 0123456789abcde");

    Tap("TwitterButton");
    ASSERT_TRUE(StepUntil([this] { return Widget("TwitterPinMenu").Visible; })) << "the PIN is asked for";
    DrawFrame("share-pin.png");
    ASSERT_FALSE(platform::App::OpenedUrls().empty());
    // The token rt comes from the server's first answer, so this shows that the answer was read
    // and passed on.
    EXPECT_EQ(platform::App::OpenedUrls().back(), server.BaseUrl() + "/oauth/authenticate?oauth_token=rt");
    // The PIN typed with a slip mended, and confirmed by Return.
    const auto pin = Widget("TwitterPinMenu/TwitterPin").ScreenRect();
    // Typing 98 and 77 gives 9877, Backspace leaves 987 and the 6 makes 9876. The click on the
    // field comes first, so that the typing has somewhere to go.
    Play("click:" + std::to_string(static_cast<int>(pin.X + 20)) + "x" +
         std::to_string(static_cast<int>(pin.Y + 20)) +
         "@0,type:98@2,type:77@3,key:Backspace@4,type:6@5,key:Return@6");
    EXPECT_FALSE(Widget("TwitterPinMenu").Visible) << "Return confirmed the PIN";
    ASSERT_TRUE(StepUntil([this] { return Widget("TwitterTextMenu").Visible; })) << "then the text";
    // The text arrives in two pieces on separate frames, with a space at the start of the second,
    // so the field has to append and keep the space.
    Play("tap:TwitterTextMenu/TweetText@0,type:Made@1,type: it@2");
    EXPECT_EQ(Typed("TwitterTextMenu/TweetText"), "Made it");
    DrawFrame("share-typing.png");
    Tap("TwitterTextMenu/TextConfirm");
    // One image upload, two token requests, three upload steps and one post make seven.
    ASSERT_TRUE(StepUntil([this] { return server.Requests().size() == 7; }));
    ASSERT_TRUE(StepUntil([this] { return Widget("TwitterButton").Interactable; })) << "the flow ends";
    DrawFrame("share-posted.png");

    // Indexed in order of arrival: 0 is the image host, 1 and 2 the tokens, 3 to 5 the upload's
    // steps and 6 the post.
    const auto requests = server.Requests();
    EXPECT_THAT(requests[2].Head, HasSubstr("oauth_verifier=\"9876\""));
    EXPECT_THAT(requests[3].Body, HasSubstr("command=INIT"));
    EXPECT_THAT(requests[3].Body, HasSubstr("total_bytes=" + std::to_string(gif->size())));
    EXPECT_THAT(requests[4].Body, HasSubstr("APPEND"));
    // Searched as a string with its own length, so zero bytes inside the image do not cut the
    // comparison short.
    EXPECT_NE(requests[4].Body.find(*gif), std::string::npos) << "the whole file in its one segment";
    EXPECT_THAT(requests[5].Body, HasSubstr("command=FINALIZE"));
    // The space is sent as %20, and M1 is the id that the upload returned.
    EXPECT_EQ(requests[6].Body, "status=Made%20it&media_ids=M1");
    EXPECT_TRUE(run.Get<Achievement>("achievement_space_selfie").IsAchieved());
}

} // namespace
} // namespace quelvar::testing

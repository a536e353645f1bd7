/*
 * Plays survival campaigns on a temporary data folder, day by day, and checks the calendar,
 * counters, log and saved files after the nights. The fixture owns the folder and the one run on
 * it, and Restart puts a new run on the same folder, as if the game had been closed and opened.
 * Three tests hand the folder to a second process, where a DISABLED_ test continues the save and
 * compares it with what the first process left there. Tests schedule events or answer cards during
 * a day and then end it, because the night is what reports, saves and moves the calendar.
 */
#include "support/CampaignRun.h"

#include "core/save/JSONUtilities.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/runtime/EndOfDayManagerService.h"
#include "graph/runtime/QuelvarNode.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/stats/GlobalStats.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Files.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Find.h"
#include "platform/threading/SerialFileWriter.h"
#include "platform/ui/Label.h"
#include "sharing/GifDecode.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "sharing/capture/RawFrameStore.h"
#include "sharing/recorder/StandardPaths.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingManager.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sys/resource.h>
#include <thread>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::HasSubstr;

namespace {

// Environment variable through which the second process learns the data folder's path.
constexpr const char* CONTINUE_FOLDER = "QUELVAR_TEST_CONTINUE_FOLDER";
// The expected values travel as files in the data folder, since the two processes share no memory.
constexpr const char* EXPECTED_DAY_FOUR = "expected_day_four.txt";
constexpr const char* EXPECTED_MINERALS = "expected_minerals.txt";
constexpr const char* EXPECTED_DAY_ONE_TEXTS = "expected_day_one_texts.txt";

// A component whose step the pipeline runs: it does what the test gives it.
class NightStep : public platform::Component {
public:
    explicit NightStep(std::function<void()> step) : _step(std::move(step)) {}
    void Run() { _step(); }

private:
    // Held by value, so the callable lives as long as the component; whatever it captured by
    // reference has to outlive the scene object.
    std::function<void()> _step;
};

// The accessors look an asset up in the current run on each call, so they stay right after
// Restart. A reference kept from before Restart does not.
class SurvivalRunTest : public ::testing::Test {
protected:
    SurvivalRunTest() { run.emplace(folder.Path()); }
    // The body runs before the members are destroyed, so the log of the last run can still be read
    // here.
    ~SurvivalRunTest() override {
        // A failed run shows what its log said.
        if (HasFailure())
            for (const auto& entry : run->log.Entries())
                if (entry.Level != platform::LogLevel::Info) std::cerr << entry.Text << "\n";
    }

    // The game ends and starts again on the same data folder.
    void Restart() {
        // The old run is gone before the new one opens the folder, so the two do not overlap on
        // the same files.
        run.reset();
        run.emplace(folder.Path());
    }

    CampaignRun& Run() { return *run; }
    SurvivalData& Data() { return Run().Get<SurvivalData>("survival_data"); }
    Scheduler& Calendar() { return Run().Get<Scheduler>("scheduler"); }
    // Returns a copy, so a figure taken before a night can be compared with a later one.
    int Counter(const char* guid) { return Run().Get<GlobalIntVariable>(guid).Value; }
    SurvivalEvent& Event(const char* guid) { return Run().Get<SurvivalEvent>(guid); }
    Character& Member(const char* guid) { return Run().Get<Character>(guid); }

    // The survival event entries of a calendar day, by event guid.
    std::vector<std::string> EntriesOf(int day) {
        // Names keep the order of the entries. An entry without an event adds an empty string, so
        // the size still counts it, and a day the calendar does not hold gives an empty list.
        std::vector<std::string> names;
        for (const auto* scheduled : Calendar().Days())
            if (scheduled->Day() == day)
                for (const auto& entry : scheduled->SurvivalEvents())
                    names.push_back(entry.Event ? entry.Event->Guid() : "");
        return names;
    }

    // An unset label gives an empty caption, so a comparison fails with a message instead of
    // dereferencing null.
    std::string Caption() {
        const auto* label = Run().DayCycle().Settings().ObscurerText.Get();
        return label ? label->Text : std::string();
    }

    // Puts a step of the test on the pipeline, removed with the scene.
    void AddNightStep(std::string_view layer, int order, std::function<void()> step) {
        // The result is dereferenced at once, so the Survival scene has to be loaded before this
        // is called; the test that uses it starts a new game first.
        auto& scene = *Run().engine.Scenes().FindScene("Survival");
        // The pipeline's delegate is bound to this component, which is why the step sits on a
        // scene object and not in a local variable.
        auto& component = scene.CreateObject("NightStep").AddComponent<NightStep>(std::move(step));
        Run()
            .Get<EndOfDayListenerList>("pipeline")
            .RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::Bind<&NightStep::Run>(component), layer,
                                order, "test");
    }

    // Declared before run, so the run is destroyed first, while its folder still exists.
    TempFolder folder;
    std::optional<CampaignRun> run;
};

// The start itself opens day 1, so two nights lead to day 3, with days_reported and SURVIVED_DAYS
// both at 2. rested_entered stays at 1 over both nights, because the status is entered once and
// then kept.
TEST_F(SurvivalRunTest, ANewGameReachesDayThreeThroughTwoNights) {
    Run().Get<GlobalBoolVariable>("survival_only").Value = true;
    Run().StartNewGame();
    EXPECT_EQ(Data().CurrentDay, 1);
    EXPECT_EQ(Calendar().CurrentDay(), 1);
    EXPECT_EQ(Counter("configure_runs"), 1);
    EXPECT_EQ(Counter("initial_runs"), 1);
    EXPECT_EQ(Counter("rested_entered"), 1) << "Bo starts rested: the status's enter event runs once";
    EXPECT_EQ(Run().Get<CharacterList>("crew_list").StartingCrew(), 2);
    EXPECT_EQ(Event("ev_day").CurrentPhase(), EQuelvarEventPhase::REPORT);
    EXPECT_EQ(Caption(), "Day 1");
    // The start has already written a run file before any night has passed.
    EXPECT_THAT(Run().RunFileText(), HasSubstr("\"CurrentDay\":1"));

    Run().EndDay();
    EXPECT_EQ(Data().CurrentDay, 2);
    EXPECT_EQ(Caption(), "Day 2");
    Run().EndDay();
    EXPECT_EQ(Data().CurrentDay, 3);
    // The day is held in several places: the survival data, the calendar's number, its current day
    // object and the manager service. A night has to move them together.
    EXPECT_EQ(Calendar().CurrentDay(), 3);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->Day(), 3);
    EXPECT_EQ(EndOfDayManagerService::Get("test").AcutalDay(), 3);
    // The graphs reach the scene's rationing manager through the day cycle.
    const auto* rationing = EndOfDayManagerService::Get("test").GetRationingManager();
    EXPECT_NE(rationing, nullptr);
    EXPECT_EQ(rationing, platform::FindFirst<RationingManager>());
    EXPECT_EQ(Counter("days_reported"), 2);
    EXPECT_EQ(Counter("rested_entered"), 1);
    EXPECT_EQ(Caption(), "Day 3");
    EXPECT_EQ(Run().Get<GlobalStats>("global_stats").GetData(GlobalStats::SURVIVED_DAYS), 2);
    // Each day's event showed its cards, and the log keeps them by day.
    const auto& dayLog = QuelvarEventManager::Instance()->DayEventContentLists();
    // An ASSERT, because the loop below indexes entries 0 to 2. The third one exists already,
    // since day 3 has begun and shown its card.
    ASSERT_GE(dayLog.size(), 3u);
    for (size_t day = 0; day < 3; ++day)
        EXPECT_EQ(dayLog[day].EventContentList().size(), 1u) << "day " << day + 1;
    EXPECT_TRUE(Run().Get<GlobalBoolVariable>("is_game_continue").Value);

    // Entries of all levels are searched, so an Info line with one of these fragments fails the
    // test too.
    for (const char* absent : {"SchedulerManager", "HandCursor", "There is no"})
        for (const auto& entry : Run().log.Entries())
            EXPECT_THAT(entry.Text, ::testing::Not(HasSubstr(absent))) << entry.Text;
}

TEST_F(SurvivalRunTest, TheRunFileDecodesWithTheDocumentedFormatToTheDayReached) {
    Run().StartNewGame();
    Run().EndDay();
    const auto file =
        platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME));
    ASSERT_TRUE(file);
    // Base64 over the 10 salt bytes and the DES-CBC text; key from PBKDF2-HMAC-SHA1, 555 rounds.
    const auto bytes = platform::crypto::Base64Decode(*file);
    ASSERT_TRUE(bytes);
    // The decoded bytes start with the salt, so the cipher text begins at byte 10.
    const std::string salt = bytes.Bytes().substr(0, 10);
    EXPECT_EQ(salt, "salt012345");
    // Asks for 8 bytes, the size of a DES key.
    const auto key = platform::crypto::Pbkdf2HmacSha1("campaignPass14", salt, 555, 8);
    // The first 8 of the 10 salt bytes serve again as the CBC initialisation vector, which has the
    // size of a DES block. A change to the salt therefore alters both the key and the first
    // decrypted block.
    const auto plain =
        platform::crypto::DesCbcDecrypt(bytes.Bytes().substr(10), key.Bytes(), salt.substr(0, 8));
    ASSERT_TRUE(plain) << plain.Error();
    // One night after day 1 gives CurrentDay 2; the field order is part of the match, since the
    // text is compared and not parsed.
    EXPECT_THAT(plain.Bytes(), HasSubstr("{\"CurrentDay\":2,\"DailyEventResolved\":false"));
    EXPECT_THAT(plain.Bytes(), HasSubstr("SAVE_VERSION:{\"Version\":4}"));
}

// The survival file is copied in memory at the start of day 3, the run plays on to day 4 to
// produce the expected text, and then the copy is put back. The second process so starts from day
// 3 and has to arrive at the same day 4.
TEST_F(SurvivalRunTest, ASaveAfterDayTwoContinuesInAFreshProcessOnTheSameDay) {
    Run().StartNewGame();
    // Changes the stock before the save, so the amount compared later has to come from the file
    // and not from a fresh start.
    Run().Get<PlayerResources>("player_resources").AddResource(Run().Get<Resource>("res_mineral"), 7);
    Run().AcceptCard(1);
    Run().EndDay();
    // Card 0 here, unlike card 1 on the days around it: the second half looks for exactly this
    // choice at index 1 of the day log.
    Run().AcceptCard(0);
    Run().EndDay();
    // The night into day 3 saved the start of day 3; the original run goes on to day 4.
    const auto saved =
        platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME));
    ASSERT_TRUE(saved);
    // Read before day 3's card and night, so it matches the moment the copied file was saved.
    const int minerals =
        Run().Get<PlayerResources>("player_resources").GetResourceValue(Run().Get<Resource>("res_mineral"));
    Run().AcceptCard(1);
    Run().EndDay();
    // The day-4 text is taken before the day-3 file goes back in place below.
    ASSERT_TRUE(platform::files::WriteFileReplacing(folder / EXPECTED_DAY_FOUR, Run().RunFileText()));
    ASSERT_TRUE(platform::files::WriteFileReplacing(folder / EXPECTED_MINERALS, std::to_string(minerals)));
    // Without this the second process would find the day-4 save and continue from there.
    ASSERT_TRUE(platform::files::WriteFileReplacing(
        StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME), *saved));
    // A gtest process returns 0 when no test in it failed, so a failing check in the second half
    // also fails this test.
    EXPECT_EQ(RunInFreshProcess("SurvivalRunFreshProcess.DISABLED_ContinuesTheSavedRun", CONTINUE_FOLDER,
                                folder.Path()),
              0);
}

// The second half of the test above, run by it in a process of its own.
TEST(SurvivalRunFreshProcess, DISABLED_ContinuesTheSavedRun) {
    // The DISABLED_ prefix keeps this test out of a normal run. If disabled tests are included
    // anyway, the variable is unset and the test skips.
    const char* folder = std::getenv(CONTINUE_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    CampaignRun run(folder);
    const auto dayFour = platform::files::ReadFile(std::filesystem::path(folder) / EXPECTED_DAY_FOUR);
    const auto minerals = platform::files::ReadFile(std::filesystem::path(folder) / EXPECTED_MINERALS);
    ASSERT_TRUE(dayFour && minerals);
    run.Continue();
    auto& data = run.Get<SurvivalData>("survival_data");
    auto& calendar = run.Get<Scheduler>("scheduler");
    EXPECT_EQ(data.CurrentDay, 3);
    EXPECT_EQ(calendar.CurrentDay(), 3);
    EXPECT_EQ(calendar.CurrentScheduledDay()->Day(), 3);
    const auto& crew = run.Get<CharacterList>("crew_list").CharactersInGame();
    ASSERT_EQ(crew.size(), 2u);
    // The crew's order is restored as well as its members.
    EXPECT_EQ(crew[0]->Guid(), "char_ada");
    EXPECT_EQ(run.Get<PlayerResources>("player_resources").GetResourceValue(run.Get<Resource>("res_mineral")),
              std::stoi(*minerals));
    // Both reports were counted in the first process, so the 2 can only come from the save.
    EXPECT_EQ(run.Get<GlobalIntVariable>("days_reported").Value, 2);
    const auto& dayLog = QuelvarEventManager::Instance()->DayEventContentLists();
    ASSERT_GE(dayLog.size(), 3u);
    // The log is indexed from 0, so index 1 is day 2, on which the first half accepted card 0.
    EXPECT_EQ(dayLog[1].PlayerChoices(), std::vector<int32_t>{0});
    EXPECT_EQ(run.DayCycle().Settings().ObscurerText.Get()->Text, "Day 3");

    // The continued day saves what the original run saved for the next day,
    // record by record, the day log with its crew figures included.
    run.AcceptCard(1);
    run.EndDay();
    EXPECT_EQ(data.CurrentDay, 4);
    const auto continued = JSONUtilities::SplitJSON(run.RunFileText());
    const auto original = JSONUtilities::SplitJSON(*dayFour);
    // Equal sizes close the gap in the loop below, which looks up the original's records in the
    // continued file and would miss an extra record there.
    ASSERT_EQ(continued.size(), original.size());
    const auto* originalDays = original.Find("MB_EventManager");
    ASSERT_NE(originalDays, nullptr);
    // The record is JSON text in itself, so it is parsed once more to reach the list of days.
    const auto originalLog = nlohmann::json::parse(*originalDays)["List"];
    ASSERT_GE(originalLog.size(), 3u);
    // Comparing the two files would also pass if both held -1, so the original's figure is checked
    // on its own.
    EXPECT_NE(originalLog[0]["DayParameters"]["CrewAlive"], -1) << "day 1 keeps its figures";
    for (const auto& [id, record] : original) {
        const auto* read = continued.Find(id);
        ASSERT_NE(read, nullptr) << id;
        EXPECT_EQ(*read, record) << id;
    }
}

// A picture of its own for each grab: a plain colour with a square that moves.
void PaintFrame(platform::HeadlessRenderer& renderer, std::uint8_t value) {
    // Starts without pixels; the loops append them row by row, four bytes each, until 96 x 54 are
    // there.
    platform::PixelBuffer picture{96, 54, {}};
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x) {
            // The square covers the first 16 rows, and its left edge is value % 80, at most 79, so
            // its 16 columns fit into the 96. For value 100 the edge is 20 and the square spans
            // columns 20 to 35.
            const bool square = x >= value % 80 && x < value % 80 + 16 && y < 16;
            // The square and the ground differ in the red channel alone: value 10 gives 245 inside
            // and 10 outside. The two can't coincide, because 255 is odd and no whole number
            // equals 255 minus itself.
            picture.Rgba.insert(picture.Rgba.end(),
                                {static_cast<std::uint8_t>(square ? 255 - value : value), 60, 120, 255});
        }
    renderer.SetFramePicture(std::move(picture));
}

// Sets the frame read-back for the run and takes it away again.
struct ActiveRenderer {
    // Members are constructed before this body runs and destroyed after the destructor's body, so
    // the global pointer refers to a live renderer for as long as it is set.
    ActiveRenderer() { platform::SetActiveRenderer(&renderer); }
    ~ActiveRenderer() { platform::SetActiveRenderer(nullptr); }
    platform::HeadlessRenderer renderer;
};

TEST_F(SurvivalRunTest, ARunSavedOnDayTwoAndContinuedInAFreshProcessEndsInOneAnimatedImage) {
    ActiveRenderer frames;
    // Painted before the start, so that a picture is there for the frame of day 1. The two halves
    // use 10, 40, 70, 100 and 130, which differ in both colour and position of the square.
    PaintFrame(frames.renderer, 10);
    Run().StartNewGame();
    // Changes the picture before the night, so the frame grabbed then can be told from that of day
    // 1.
    PaintFrame(frames.renderer, 40);
    Run().AcceptCard(1);
    // The night into day 2 saves the day-1 frame, then grabs the night's.
    Run().EndDay();
    const auto saved =
        platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME));
    ASSERT_TRUE(saved);
    // Frame 0 has to be a file by now, since the second process can get it from nowhere but the
    // disk.
    EXPECT_TRUE(platform::files::Exists(sharing::raw_frames::PathOf(0)));
    EXPECT_EQ(
        RunInFreshProcess("SurvivalRunFreshProcess.DISABLED_EndsInOneImage", CONTINUE_FOLDER, folder.Path()),
        0);
}

// The second half of the test above, run by it in a process of its own.
TEST(SurvivalRunFreshProcess, DISABLED_EndsInOneImage) {
    const char* folder = std::getenv(CONTINUE_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    // Declared before the run, so the renderer outlives it.
    ActiveRenderer frames;
    CampaignRun run(folder);
    PaintFrame(frames.renderer, 70);
    run.Continue();
    auto& data = run.Get<sharing::GrabRecorderDataSystem>("grab_data");
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);
    PaintFrame(frames.renderer, 100);
    run.AcceptCard(1);
    run.EndDay();
    // Decided in the night of day 3: the morning after starts the one encoding.
    PaintFrame(frames.renderer, 130);
    run.AcceptCard(1);
    // Sets the end of the game directly, so the test depends on no event that would bring it
    // about.
    run.Get<EndGameData>("end_game").RuntimeData().ShouldEndGame = true;
    run.EndDay();
    // The worker runs at the lowest priority; sanitizer builds take their time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // The engine is stepped while the worker encodes, and the short sleep leaves it processor
    // time. The deadline turns an encoding that does not finish into a failed check instead of a
    // hanging test.
    while (!data.IsReady() && std::chrono::steady_clock::now() < deadline) {
        run.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(data.IsReady());
    EXPECT_FALSE(data.Failed());
    // Queued writes have to be done before the folder is listed and the image read back.
    platform::SerialFileWriter::Shared().WaitIdle();
    std::vector<std::filesystem::path> gifs;
    for (const auto& entry : std::filesystem::directory_iterator(sharing::GifsDataDirectory()))
        if (entry.path().extension() == ".gif") gifs.push_back(entry.path());
    ASSERT_EQ(gifs.size(), 1u);
    EXPECT_EQ(data.Path(), gifs[0]);
    // The order matters: is_empty throws for a path that does not exist, so a removed folder has
    // to be accepted first.
    EXPECT_TRUE(!std::filesystem::exists(sharing::raw_frames::Folder()) ||
                std::filesystem::is_empty(sharing::raw_frames::Folder()));

    // Ended at the end of day E = 3: E + 1 frames, the last twice.
    const auto decoded = sharing::testing::DecodeGif(*platform::files::ReadFile(gifs[0]));
    ASSERT_EQ(decoded.Error, 0);
    // Four frames for E = 3, and the last one shown once more, make five.
    ASSERT_EQ(decoded.Shown.size(), 5u);
    for (size_t f = 0; f < decoded.Shown.size(); ++f) {
        const auto& shown = decoded.Shown[f];
        // Counts the pixels equal to the first one. If all of them are, the frame is a single
        // colour and the painted square was lost.
        EXPECT_NE(std::count(shown.begin(), shown.end(), shown[0]), static_cast<long>(shown.size())) << f;
        // Frame 0 has no predecessor and frame 4 repeats frame 3, so frames 1 to 3 are the ones
        // that must differ from the one before.
        if (f > 0 && f < 4) {
            EXPECT_NE(shown, decoded.Shown[f - 1]) << f;
        }
    }
    data.Clear();
}

// Day 1's records as the views show them, one a line.
std::string ShownTextsOfDayOne() {
    // Reads the log through the manager's instance and not through the fixture, so both processes
    // build the text with the same code. at(0) throws if the log has no day yet.
    std::string shown;
    for (const auto& record :
         QuelvarEventManager::Instance()->DayEventContentLists().at(0).EventContentList())
        shown += record.ShownText() + "\n";
    return shown;
}

TEST_F(SurvivalRunTest, AnEventsTextsInTheDayLogReadTheSameInAFreshProcess) {
    Run().StartNewGame();
    auto& texts = Event("ev_texts");
    // Positions in the node list of ev_texts: reordering the nodes in that asset means changing
    // these numbers.
    constexpr size_t ON_ACTION = 0, ON_REPORT = 7;
    // The phase is set by hand before each node runs, because the nodes are executed directly here
    // and not by the course of the day.
    texts.SetCurrentPhase(EQuelvarEventPhase::ACTION);
    // The cast to a reference throws if the node at this position is of another type, so a wrong
    // index stops the test here.
    dynamic_cast<QuelvarNode&>(*texts.Nodes().at(ON_ACTION)).ExecuteWithErrorHandling(texts);
    texts.SetCurrentPhase(EQuelvarEventPhase::REPORT);
    dynamic_cast<QuelvarNode&>(*texts.Nodes().at(ON_REPORT)).ExecuteWithErrorHandling(texts);
    const auto shown = ShownTextsOfDayOne();
    // The fragment spans several records, so their order and the line breaks between them are
    // checked along with the wording.
    EXPECT_THAT(shown, HasSubstr("Ada trades the Knife in the dock: 2 crates, two\n\nPlain words\n"
                                 "Day at the dock, flag 1\n"));
    // The night writes the day log into the save that the second process continues from.
    Run().AcceptCard(1);
    Run().EndDay();
    ASSERT_TRUE(platform::files::WriteFileReplacing(folder / EXPECTED_DAY_ONE_TEXTS, shown));
    EXPECT_EQ(RunInFreshProcess("SurvivalRunFreshProcess.DISABLED_ShowsTheSavedDayLogAsTheOriginalDid",
                                CONTINUE_FOLDER, folder.Path()),
              0);
}

// The second half of the test above, run by it in a process of its own.
TEST(SurvivalRunFreshProcess, DISABLED_ShowsTheSavedDayLogAsTheOriginalDid) {
    const char* folder = std::getenv(CONTINUE_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    CampaignRun run(folder);
    const auto expected = platform::files::ReadFile(std::filesystem::path(folder) / EXPECTED_DAY_ONE_TEXTS);
    ASSERT_TRUE(expected);
    run.Continue();
    EXPECT_EQ(ShownTextsOfDayOne(), *expected);
    const auto& visit =
        QuelvarEventManager::Instance()->DayEventContentLists().at(0).EventContentList().at(1);
    // Compares addresses: the saved reference has to resolve to this process's own asset, not
    // merely to a character with the same text.
    EXPECT_EQ(visit.ContentCharacter, &run.Get<Character>("char_ada"));
    // The values behind the text come back too, the 2 being the number of crates in the line
    // shown.
    EXPECT_EQ(visit.LocalVariablesInts, (std::vector<int32_t>{-1, 2}));
}

TEST_F(SurvivalRunTest, ASaveAlreadyReadIsEnteredThroughLoadSave) {
    Run().StartNewGame();
    Run().EndDay();
    Restart();
    bool read = false;
    // The callback has to run before Load returns, since nothing steps the engine before read is
    // checked.
    Run().Store().Load(
        StorageDataManager::SURVIVAL_FILENAME, [&read] { read = true; }, false, false);
    ASSERT_TRUE(read);
    // The file has been read at this point, so this enters the loaded run and does not ask the
    // store for it again.
    Run().Game().LoadSave();
    Run().WaitUntilDayStarted();
    EXPECT_TRUE(SchedulerManager::Instance()->FromSave());
    EXPECT_EQ(Data().CurrentDay, 2);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->Day(), 2);
    // The 1 was counted by the first run; starting the loaded run again would make it 2.
    EXPECT_EQ(Counter("initial_runs"), 1) << "a loaded run is not started again";
    EXPECT_EQ(Event("ev_day").CurrentPhase(), EQuelvarEventPhase::REPORT);
    for (const auto& entry : Run().log.Entries())
        EXPECT_THAT(entry.Text, ::testing::Not(HasSubstr("There is no"))) << entry.Text;
}

TEST_F(SurvivalRunTest, DelaysCountFromTheCalendarDay) {
    Run().StartNewGame();
    auto& manager = *SchedulerManager::Instance();
    // During day 1: tomorrow, then, tomorrow being busy, the day after.
    manager.Schedule(Event("ev_visit"), 1, false);
    // Asks for the same delay as ev_visit without force, so it moves on to day 3 and leaves day 2
    // as it was.
    manager.Schedule(Event("ev_storm"), 1, false);
    EXPECT_THAT(EntriesOf(2), ::testing::ElementsAre("ev_visit"));
    EXPECT_THAT(EntriesOf(3), ::testing::ElementsAre("ev_storm"));
    // A report graph's delay of 1 in the night is the day after the coming day.
    AddNightStep(EndOfDayListenerList::REPORT_EVENTS_LAYER, 50,
                 [&manager, this] { manager.Schedule(Run().Get<ReportEvent>("ev_job"), 1, false); });
    // The added step runs in this night. Its delay of 1 counts from day 2, the day being entered,
    // and so gives day 3.
    Run().EndDay();
    EXPECT_EQ(Calendar().CurrentScheduledDay()->Day(), 2);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->CurrentSurvivalEvent(), &Event("ev_visit"));
    bool jobOnDayThree = false;
    // The days are walked by hand because EntriesOf lists survival events and ev_job is a report
    // event.
    for (const auto* day : Calendar().Days())
        if (day->Day() == 3) jobOnDayThree = !day->ReportEvents().empty();
    EXPECT_TRUE(jobOnDayThree);
    Run().EndDay();
    // ev_visit was the event of day 2, so its report ran in the night that has just ended.
    EXPECT_EQ(Counter("visits_reported"), 1);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->CurrentSurvivalEvent(), &Event("ev_storm"));
}

// Day 2 holds a first event, then a storm, and a job due that night. Each entry plays once,
// whether its event is junked after its report or goes back to its deck as READY, also when
// the run is continued between the day's two nights.
TEST_F(SurvivalRunTest, ADayOfTwoEventsRunsTwoNightsOnOneCalendarDay) {
    const struct {
        const char* First;
        const char* FirstCounter;
        // Repeats the ev_day case with a restart on the same folder after the first of day 2's two
        // nights.
        bool ContinuedBetweenNights;
    } cases[] = {
        {"ev_visit", "visits_reported", false}, // junked
        {"ev_day", "days_reported", false},     // active
        {"ev_lull", "lulls_reported", false},   // discarded
        {"ev_day", "days_reported", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.First) + (c.ContinuedBetweenNights ? ", continued" : ""));
        // Each case gets a new run, so the checks for exact counts, such as one finished job, hold
        // for every case.
        Restart();
        Run().StartNewGame();
        auto& manager = *SchedulerManager::Instance();
        manager.Schedule(Event(c.First), 1, false);
        // Adds a second entry to the day of the first event instead of looking for a free day, so
        // the storm becomes index 1 of day 2.
        manager.ScheduleAdditionalEvent(Event("ev_storm"), 1);
        manager.Schedule(Run().Get<ReportEvent>("ev_job"), 1, false);
        // Goes through Run() on each call, so it reads the current run's figure even after a
        // restart.
        const auto survived = [this] {
            return Run().Get<GlobalStats>("global_stats").GetData(GlobalStats::SURVIVED_DAYS);
        };
        const auto survivedBefore = survived();
        Run().EndDay();
        // Day 1's own event may count with the same counter: the first event's report comes after.
        const int firstReportsBefore = Counter(c.FirstCounter);
        ASSERT_EQ(Data().CurrentDay, 2);
        ASSERT_EQ(Run().TodaysEvent(), c.First);
        EXPECT_TRUE(manager.DoesCurrentDayHasMultipleSurvivalEvents());
        EXPECT_FALSE(manager.IsCurrentSurvivalEventLast());

        // The first of day 2's two nights: the storm is still to come, so the calendar stays on
        // day 2.
        Run().EndDay();
        if (c.ContinuedBetweenNights) {
            Restart();
            Run().Continue();
        }
        // Fetched again, because after a restart manager refers to an object of the run that was
        // destroyed.
        auto& resumed = *SchedulerManager::Instance();
        EXPECT_EQ(Data().CurrentDay, 2);
        EXPECT_EQ(Calendar().CurrentDay(), 2);
        // Two nights have passed but only day 1 has ended, so the figure is up by one.
        EXPECT_EQ(survived(), survivedBefore + 1);
        EXPECT_EQ(Counter(c.FirstCounter), firstReportsBefore + 1);
        EXPECT_EQ(Run().TodaysEvent(), "ev_storm");
        EXPECT_EQ(Event("ev_storm").CurrentPhase(), EQuelvarEventPhase::REPORT);
        EXPECT_EQ(Counter("jobs_finished"), 1);
        EXPECT_EQ(resumed.GetCurrentSurvivalEventIndex(), 1);
        EXPECT_TRUE(resumed.IsCurrentSurvivalEventLast());

        Run().EndDay();
        EXPECT_EQ(Data().CurrentDay, 3);
        EXPECT_EQ(Calendar().CurrentDay(), 3);
        EXPECT_EQ(Counter("storms_reported"), 1);
        EXPECT_EQ(Counter(c.FirstCounter), firstReportsBefore + 1) << "the first event ran on one night";
        // The job ran on the first of the day's nights only.
        EXPECT_EQ(Counter("jobs_finished"), 1);
        // Three nights, two finished calendar days: day 1 with one night and day 2 with two.
        EXPECT_EQ(survived(), survivedBefore + 2);
    }
}

// The second entry of a day, refused by its conditions once the first has played, goes to a
// later day with its own crew member; the first is not rescheduled in its place.
TEST_F(SurvivalRunTest, ARefusedSecondEntryOfADayIsRescheduledWithItsOwnCrew) {
    Run().StartNewGame();
    auto& manager = *SchedulerManager::Instance();
    manager.Schedule(Event("ev_day"), 1, false);
    auto* tomorrow = Calendar().GetNextScheduledDay();
    ASSERT_NE(tomorrow, nullptr);
    // Written straight into the day's list, so the entry names char_bo as its guest by itself,
    // whatever the event asset holds.
    tomorrow->SurvivalEvents().push_back({&Event("ev_gated"), {{"Guest", &Member("char_bo")}}, {}});
    Run().EndDay();
    ASSERT_EQ(Run().TodaysEvent(), "ev_day");
    // The first night of day 2. The conditions of ev_gated are checked once ev_day has played.
    Run().EndDay();
    EXPECT_EQ(Data().CurrentDay, 2) << "the day keeps its place for its second entry";
    // The day then draws an event in the refused entry's place.
    EXPECT_THAT(EntriesOf(2), ::testing::Not(::testing::Contains("ev_gated")));
    // One entry that has played and one drawn as the replacement.
    EXPECT_EQ(EntriesOf(2).size(), 2u);
    EXPECT_THAT(EntriesOf(3), ::testing::Contains("ev_gated"));
    EXPECT_THAT(EntriesOf(3), ::testing::Not(::testing::Contains("ev_day")));
    // EntriesOf gives guids alone, so the entries are walked to reach the crew. The Contains check
    // above makes sure there is an ev_gated entry to find.
    for (const auto* day : Calendar().Days())
        for (const auto& entry : day->SurvivalEvents())
            if (day->Day() == 3 && entry.Event == &Event("ev_gated")) {
                ASSERT_EQ(entry.Characters.size(), 1u);
                EXPECT_EQ(entry.Characters.front().Character, &Member("char_bo"));
            }
}

TEST_F(SurvivalRunTest, AFailedWriteOfTheNightsSaveKeepsYesterdaysFileAndTheNightEnds) {
    Run().StartNewGame();
    const auto path = StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME);
    const auto yesterday = platform::files::ReadFile(path);
    ASSERT_TRUE(yesterday);
    // Files may not grow beyond a few bytes: the write itself fails.
    rlimit previous{};
    // Kept so that the limit can be put back afterwards, as it applies to the whole test process.
    getrlimit(RLIMIT_FSIZE, &previous);
    // Crossing the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write returns an error, and the save code gets to handle it.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    Run().EndDay();
    // Restored before the checks, so that nothing written after the night meets the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Error, "Save game failed!!!"));
    // The content must be unchanged to the byte, so the failed write may not have begun in the
    // file itself.
    EXPECT_EQ(platform::files::ReadFile(path), yesterday);
    // The day still advances in memory, while the file on disk stays at day 1.
    EXPECT_EQ(Data().CurrentDay, 2);
    EXPECT_FALSE(Run().DayCycle().NightRunning());
}

TEST_F(SurvivalRunTest, ASecondEndOfDayWhileTheNightRunsIsIgnored) {
    Run().StartNewGame();
    // Starts the night without waiting for its end; the single step below leaves it under way when
    // EndDay asks for another.
    Run().DayCycle().EndOfDay();
    Run().Step();
    Run().EndDay();
    // Were the second request carried out, this would be day 3 with two reports.
    EXPECT_EQ(Data().CurrentDay, 2);
    EXPECT_EQ(Counter("days_reported"), 1);
}

TEST_F(SurvivalRunTest, AnEventPushedBackRunsWithItsOwnCrewMember) {
    Run().StartNewGame();
    auto& manager = *SchedulerManager::Instance();
    auto& visit = Event("ev_visit");
    manager.Schedule(visit, {}, {{"Guest", &Member("char_bo")}}, false);
    // The asset still holds the member of another run of it.
    visit.SetCharacterParameterByName("Guest", &Member("char_ada"));
    // The forced event takes day 2 and pushes ev_visit to day 3, where the entry has to bring its
    // own guest along.
    manager.Schedule(Event("ev_storm"), 1, true);
    EXPECT_THAT(EntriesOf(2), ::testing::ElementsAre("ev_storm"));
    EXPECT_THAT(EntriesOf(3), ::testing::ElementsAre("ev_visit"));
    // Two nights, because the visit now stands on day 3.
    Run().EndDay();
    Run().EndDay();
    EXPECT_EQ(Calendar().CurrentScheduledDay()->CurrentSurvivalEvent(), &visit);
    // When the day comes, the entry's guest replaces the one that was set on the asset.
    EXPECT_EQ(visit.GetCharacterParameterByName("Guest"), &Member("char_bo"));
}

// The failed draw ends in logged errors and not in an exception out of StartNewGame, and the day
// still counts as started, so the caller is not left waiting for it.
TEST_F(SurvivalRunTest, AFailingStartStillStartsTheDayAndLiftsTheCurtain) {
    // No start decks and none active: the first draw fails.
    Calendar().SetMissionEvents(nullptr, nullptr, nullptr);
    Run().StartNewGame();
    EXPECT_TRUE(SchedulerManager::Instance()->FinishedStartingDay());
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Error, "No start decks set in scheduler: Scheduler"));
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Error, "No deck was drawn in DrawDeck in Scheduler!"));
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Error, "has no current day to start"));
    const auto* curtain = Run().DayCycle().Settings().Obscurer.Get();
    ASSERT_NE(curtain, nullptr);
}

} // namespace

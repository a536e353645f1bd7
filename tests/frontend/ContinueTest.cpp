// Continue through the real menu on a run file damaged or from another
// content version: a playable run goes on and only what could not be read is
// lost (the file is kept first); anything else leaves the player in the menu,
// told which file, what was wrong and where it was kept.
#include "core/save/JSONUtilities.h"
#include "frontend/menu/IconManager.h"
#include "frontend/menu/MenuManager.h"
#include "frontend/menu/SaveNoticePanel.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/files/Backups.h"
#include "platform/files/Files.h"
#include "platform/scene/Find.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace quelvar {
namespace {

using platform::LogLevel;
using testing::CampaignRun;

// Copied into a std::string so that Backups can append the backup mark to it with +.
const std::string RUN_FILE = StorageDataManager::SURVIVAL_FILENAME;

// The save text with one record replaced (none removes it).
std::string WithRecord(const std::string& text, const std::string& key, std::optional<std::string> record) {
    // Keys go back as SplitJSON gives them, without added quotes. The comma test looks for text
    // after the opening brace, so removing the first record leaves no stray comma. A key that is
    // not in the text changes nothing and raises no error.
    std::string rebuilt = "{";
    for (const auto& [entry, value] : JSONUtilities::SplitJSON(text)) {
        if (entry == key && !record) continue;
        if (rebuilt.size() > 1) rebuilt += ',';
        rebuilt += entry + ":" + (entry == key ? *record : value);
    }
    return rebuilt + "}";
}

// What the run logged, for a failure's message.
std::string LogText(const platform::CapturingLogSink& log) {
    std::string text;
    for (const auto& entry : log.Entries())
        text += entry.Text + "\n";
    return text;
}

// Changes the first match only. It throws when there is none, so a changed save format stops the
// test instead of letting it run on undamaged text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw platform::EngineException("the save text holds no " + from);
    return text.replace(at, from.size(), to);
}

// A run of the fixture campaign saved at the start of day 2, then the menu.
class ContinueTest : public ::testing::Test {
protected:
    // Plays day 1 to its end so that the game itself writes the run file, then keeps its text as
    // the base for each damaged file. Setup faults throw because gtest's fatal assertions cannot
    // be used in a constructor or in a function that returns a value.
    ContinueTest() {
        Menu().StartSurvival();
        run.WaitUntilDayStarted();
        run.AcceptCard(0);
        run.EndDay();
        run.Game().LoadMenu();
        StepUntilMenu();
        runText = run.RunFileText();
        if (runText.find("\"CurrentDay\":2") == std::string::npos)
            throw platform::EngineException("the run was not saved on day 2");
    }

    // Looks the manager up on each call, because leaving the menu and coming back can replace the
    // object. Do not keep the reference across a scene change.
    MenuManager& Menu() {
        auto* menu = platform::FindFirst<MenuManager>();
        if (!menu) throw platform::EngineException("no menu");
        return *menu;
    }

    // Steps at least one frame before it looks. The scene alone is not enough: the loading manager
    // must be done too, or a test could act in the middle of a transition. The frame limit turns a
    // hang into a failure.
    void StepUntilMenu() {
        for (int frame = 0; frame < CampaignRun::MAX_FRAMES; ++frame) {
            run.Step();
            if (run.engine.Scenes().FindScene("Menu") && !run.Game().LoadingManager()->CurrentlyLoading())
                return;
        }
        throw platform::EngineException("the menu never came");
    }

    std::filesystem::path RunPath() const { return StorageDataManager::PathOf(RUN_FILE); }

    // Matches the run file's name followed by the backup mark, so the run file itself and backups
    // of other files do not count. Directory order is unspecified, hence the sort.
    std::vector<std::filesystem::path> Backups() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with(RUN_FILE + platform::files::BACKUP_MARK))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    // Returns the child that is shown and hidden, not the object that carries the component. Null
    // means that either the notice or its "Panel" child does not exist.
    platform::SceneObject* NoticePanel() {
        auto* notice = platform::FindFirst<SaveNoticePanel>();
        if (!notice) return nullptr;
        for (auto* child : notice->Object().Children())
            if (child->Name() == "Panel") return child;
        return nullptr;
    }

    // Must stay above run, which is built with this folder's path. Members are destroyed in
    // reverse order, so the run also ends before its folder goes.
    TempFolder folder;
    CampaignRun run{folder.Path(), CampaignRun::WITH_MENU};
    std::string runText;
};

// One damaged file that Continue must refuse. Bytes gets the store because most cases damage the
// plain text and then encrypt it, while others damage the final bytes.
struct RefusedRun {
    const char* Name;
    // From the run's text to the bytes on disk.
    std::function<std::string(const std::string& text, const StorageDataManager& store)> Bytes;
    // Part of the message to look for among the warnings and errors.
    const char* Fault;
};

class RefusedContinue : public ContinueTest, public ::testing::WithParamInterface<RefusedRun> {};

// The full path of a refusal: the scene does not change, the file moves to a backup, the log names
// it, and the menu shows the notice with Continue switched off.
TEST_P(RefusedContinue, LeavesThePlayerInTheMenuToldWithTheFileKeptAndNothingWritten) {
    const auto& c = GetParam();
    const auto bytes = c.Bytes(runText, run.Store());
    ASSERT_TRUE(platform::files::WriteFileReplacing(RunPath(), bytes));
    // Drops what the setup logged, so that the count of errors below covers this Continue alone.
    run.log.Clear();

    Menu().ContinueGame();
    // Gives a wrongly started transition time to show up before the scenes are checked.
    run.StepSeconds(3);
    EXPECT_EQ(run.engine.Scenes().FindScene("Survival"), nullptr);
    ASSERT_NE(run.engine.Scenes().FindScene("Menu"), nullptr);

    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    // Compares with the bytes as written, so a backup that was decrypted or saved again would
    // fail.
    EXPECT_EQ(platform::files::ReadFile(backups.front()), bytes) << "kept byte for byte";
    EXPECT_FALSE(platform::files::Exists(RunPath())) << "nothing was written in its place";
    const auto entries = run.log.Entries();
    // Counts errors that hold the full path. Exactly one is allowed, so the same fault must not be
    // reported again by a second layer. The fault text may stand in another entry and is looked
    // for separately below.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [&](const auto& entry) {
                                return entry.Level == LogLevel::Error &&
                                       entry.Text.find(RunPath().string()) != std::string::npos;
                            }),
              1)
        << "one error names the file\n"
        << LogText(run.log);

    auto* panel = NoticePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    // Both the button and the variable behind it must be off, or the menu would still offer a run
    // whose file has been moved away.
    EXPECT_FALSE(Menu().continueIconManager->isInteractable);
    EXPECT_FALSE(run.Get<GlobalBoolVariable>("is_game_continue").Value);
    EXPECT_TRUE(run.log.Contains(LogLevel::Warning, c.Fault) || run.log.Contains(LogLevel::Error, c.Fault))
        << c.Fault << "\n"
        << LogText(run.log);
}

// Encrypt is not a const method, but the cases receive a const store. The cast is legal because
// the test passes run.Store(), which is not a const object.
std::string Encrypt(const StorageDataManager& store, const std::string& text) {
    return const_cast<StorageDataManager&>(store).Encrypt(text);
}

// The day goes in as raw JSON, so the caller decides its type: "10001" gives a number, while
// "\"six\"" with its inner quotes gives a string.
std::string WithDay(const std::string& text, const std::string& day) {
    return Replaced(text, "\"CurrentDay\":2", "\"CurrentDay\":" + day);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedContinue,
    ::testing::Values(RefusedRun{"Cut",
                                 [](const std::string& text, const StorageDataManager& store) {
                                     // Encrypts first and cuts afterwards, so the fault lies in
                                     // the stored bytes and not in the text. Half of 1001 bytes is
                                     // 500, as the division rounds down.
                                     const auto bytes = Encrypt(store, text);
                                     return bytes.substr(0, bytes.size() / 2);
                                 },
                                 "Save text"},
                      RefusedRun{"Empty",
                                 [](const std::string&, const StorageDataManager&) { return std::string(); },
                                 "the day is missing"},
                      RefusedRun{"CrewMissing",
                                 [](const std::string& text, const StorageDataManager& store) {
                                     // The text stays well formed and decrypts as usual; it just
                                     // has no crew_list record. This reaches the check for needed
                                     // records, not the parser's.
                                     return Encrypt(store, WithRecord(text, "crew_list", std::nullopt));
                                 },
                                 "the crew is missing"},
                      RefusedRun{"DaySix",
                                 [](const std::string& text, const StorageDataManager& store) {
                                     // A string where a number belongs.
                                     return Encrypt(store, WithDay(text, "\"six\""));
                                 },
                                 "Field CurrentDay"},
                      RefusedRun{"DayPastTheLast",
                                 [](const std::string& text, const StorageDataManager& store) {
                                     // The first value past the upper limit of 10000, so a limit
                                     // that is off by one would let it through.
                                     return Encrypt(store, WithDay(text, "10001"));
                                 },
                                 "Field CurrentDay must be a day from 1 to 10000, not 10001"},
                      RefusedRun{"DayAtTheIntLimit",
                                 [](const std::string& text, const StorageDataManager& store) {
                                     // The largest 32-bit int. It converts without loss, so only a
                                     // range check can refuse it, and that has to happen before
                                     // anything adds one to the day and overflows.
                                     return Encrypt(store, WithDay(text, "2147483647"));
                                 },
                                 "not 2147483647"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ContinueTest, TheNoticeNamesTheFileTheFaultAndTheBackupAndOkClosesIt) {
    // These three bytes are written as they stand, without Encrypt.
    ASSERT_TRUE(platform::files::WriteFileReplacing(RunPath(), "cut"));
    Menu().ContinueGame();
    run.Step();
    auto* panel = NoticePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->ActiveSelf());
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    // The cast gives null both when no node has this path and when the node is not a label, so one
    // check covers the two.
    const auto* text = dynamic_cast<const platform::Label*>(
        panel->GetComponent<platform::UiLayer>()->Root().Find("Frame/Text"));
    ASSERT_NE(text, nullptr);
    // The notice shows the run file with its full path but the backup by file name alone, which is
    // enough as the backup lies in the same folder.
    EXPECT_NE(text->Text.find(RunPath().string()), std::string::npos) << text->Text;
    EXPECT_NE(text->Text.find(backups.front().filename().string()), std::string::npos) << text->Text;
    platform::FindFirst<SaveNoticePanel>()->OnClickOk();
    // Lets a frame pass before the panel is checked, so closing may take effect in that frame.
    run.Step();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ContinueTest, ATransitionThatCannotUseItsSaveEndsInTheMenuWithTheNotice) {
    ASSERT_TRUE(platform::files::WriteFileReplacing(RunPath(), "cut"));
    // Starts the run directly instead of through ContinueGame, so the bad file is met during the
    // scene change and the game has to find its way back.
    run.Game().StartSurvival(RUN_FILE);
    // The old menu is still there at this point. Without time for the transition to begin,
    // StepUntilMenu could take that menu for the one it should wait for.
    run.Step();
    StepUntilMenu();
    run.StepSeconds(1);
    EXPECT_EQ(run.engine.Scenes().FindScene("Survival"), nullptr);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Loading Survival from Menu failed"));
    auto* panel = NoticePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(ContinueTest, AGlobalGameDataCutBesideAnIntactRunStillOffersContinueAndTheDayGoesOn) {
    const auto globalData = StorageDataManager::PathOf(StorageDataManager::STATS_FILENAME);
    // Only the global data file is damaged; the run file from the setup stays as it was.
    ASSERT_TRUE(platform::files::WriteFileReplacing(globalData, "{cut"));
    run.Get<SaveEvent>("save_global").ResetGame();
    run.Store().Initialize(ConsoleUser(-1), nullptr);
    // Cleared by hand, so that the true expected below can come only from the new load and not
    // from the setup.
    run.Get<GlobalBoolVariable>("is_game_continue").Value = false;
    run.Game().LoadMenu();
    StepUntilMenu();
    EXPECT_TRUE(run.Get<GlobalBoolVariable>("is_game_continue").Value);
    EXPECT_TRUE(Menu().continueIconManager->isInteractable);
    Menu().ContinueGame();
    run.WaitUntilDayStarted();
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);
}

// One run with a single bad entry that must still be playable. Change returns plain text and the
// test encrypts it, unlike RefusedRun::Bytes, which returns the final bytes. Check looks at the
// loaded game once the day has started.
struct LossyRun {
    const char* Name;
    std::function<std::string(const std::string& text)> Change;
    const char* Warning;
    std::function<void(CampaignRun& run)> Check;
};

class LossyContinue : public ContinueTest, public ::testing::WithParamInterface<LossyRun> {};

// The order matters: the bad entry is dropped on loading, and the next save would then write the
// run without it. The copy must therefore hold the file as it was before that save.
TEST_P(LossyContinue, PlaysTheRunLosingOnlyTheBadEntryAndKeepsTheFileBeforeTheNextSave) {
    const auto& c = GetParam();
    const auto bytes = run.Store().Encrypt(c.Change(runText));
    ASSERT_TRUE(platform::files::WriteFileReplacing(RunPath(), bytes));
    run.log.Clear();
    Menu().ContinueGame();
    run.WaitUntilDayStarted();
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);
    EXPECT_TRUE(run.log.Contains(LogLevel::Warning, c.Warning) ||
                run.log.Contains(LogLevel::Error, c.Warning))
        << c.Warning;
    c.Check(run);

    run.AcceptCard(0);
    // Ending day 2 leads to the next save. One backup is expected even so, and the day moves on to
    // 3.
    run.EndDay();
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(platform::files::ReadFile(backups.front()), bytes);
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LossyContinue,
    ::testing::Values(
        LossyRun{"UnknownItem",
                 [](const std::string& text) {
                     // The unknown id goes in front of the real ones, so a reader that gave up at
                     // the first bad id would leave the list empty and fail the check.
                     return Replaced(text, "\"ItemsIDs\":[", "\"ItemsIDs\":[\"item_of_another_version\",");
                 },
                 "There is no item_of_another_version in dictionary",
                 [](CampaignRun& run) { EXPECT_FALSE(run.Get<ItemList>("item_list").Items.empty()); }},
        LossyRun{"UnknownResource",
                 [](const std::string& text) {
                     // Ids and amounts are parallel lists, so both get a new first entry. A reader
                     // that dropped the unknown id but kept its 3 would shift the amounts by one
                     // place, and a resource would get its neighbour's value.
                     return Replaced(Replaced(text, "\"ResourceID\":[",
                                              "\"ResourceID\":[\"resource_of_another_version\","),
                                     "\"ResourceAmount\":[", "\"ResourceAmount\":[3,");
                 },
                 "There is no resource_of_another_version in dictionary",
                 [](CampaignRun& run) {
                     // The amount res_power must still have, which shows that the two lists stayed
                     // in step.
                     EXPECT_EQ(run.Get<PlayerResources>("player_resources")
                                   .GetResourceValue(run.Get<Resource>("res_power")),
                               10);
                 }},
        LossyRun{"UnknownEvent",
                 [](const std::string& text) {
                     // Relies on the saved run having no report events; otherwise Replaced throws.
                     // The warning and the playable day are the whole check here.
                     return Replaced(text, "\"ReportEvent\":[]",
                                     "\"ReportEvent\":[{\"EventName\":\"event_of_another_version\"}]");
                 },
                 "There is no event_of_another_version in dictionary", [](CampaignRun&) {}},
        LossyRun{"NeedBeyondEveryFloat",
                 [](const std::string& text) {
                     // The long prefix ties the change to the captain's record and to the need
                     // with status 2, as a bare "Value" would match whichever need comes first.
                     const std::string captain =
                         "\"IsCaptain\":true,\"CurrentStatusesID\":[],"
                         "\"PreviousStatusesID\":[],\"Needs\":[{\"NeedStatus\":2,\"Value\":";
                     // A float ends near 3.4e38, while a double holds 1e39 easily. The number
                     // therefore parses and has to be refused before it is narrowed to float.
                     return Replaced(text, captain + "0.5}", captain + "1e39}");
                 },
                 "Field Value must be a number in range, not 1e+39",
                 [](CampaignRun& run) {
                     // The captain flag sits in the same record as the bad need, so it shows that
                     // one refused field does not discard the character.
                     EXPECT_TRUE(run.Get<Character>("char_cy").RuntimeData().IsCaptain())
                         << "the rest of the record stays";
                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quelvar

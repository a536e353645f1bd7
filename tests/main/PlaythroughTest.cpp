// The game's playthrough: seeded survival-only runs of the content under
// content/, headless, for 60 days or until the run ends; one run is lost, one is won.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/FreshProcess.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"
#include "support/WholeRecordText.h"

#include "core/content/ContentManager.h"
#include "core/save/JSONUtilities.h"
#include "core/save/SaveEvent.h"
#include "frontend/menu/CadetPickers.h"
#include "frontend/menu/IconManager.h"
#include "frontend/menu/MenuManager.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "survival/items/ItemList.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

constexpr int DAYS = 60;
// A seeded run under one of the menu's captains: the first shown, or the one ">" picks.
struct Seeded {
    int Seed;
    bool NextCaptain;
};
// Seeded runs of the whole game, each captain leading one at least.
constexpr std::array SEEDS{Seeded{1, false}, Seeded{7, true}, Seeded{13, false}};
// Where the second half of a test, in a process of its own, finds its files.
constexpr const char* FRESH_FOLDER = "QUELVAR_PLAYTHROUGH_FOLDER";
constexpr const char* NIGHT_SAVE = "night.save";
constexpr const char* NIGHT_DAY = "night.day";

// How the autopilot plays a run.
struct RunRule {
    int Seed = 1;
    bool FeedsCaptain = true;
    // Day one's event, else the first day is drawn.
    std::string FirstDay;
    std::set<std::string> AnswerYes;
    // The captain '>' picks on the menu, not the first shown.
    bool NextCaptain = false;
};

struct NightSave {
    int Day = 0;
    std::string Text;
    // The night ended the run: the menu offers no continue from this save.
    bool Ended = false;
};

struct RunOutcome {
    bool ContinueOffered = true;
    bool Ended = false;
    int LastDay = 0;
    // The global-data file's text once the run is over.
    std::string GlobalData;
    bool EndOfGameOpened = false;
    bool CaptainAlive = true;
    std::vector<NightSave> Saves;
    std::vector<std::string> Errors;
    // The station reached a planet and landed on it.
    bool Landed = false;
};

// The shipped game has no image-host keys: the ending's sharing says so, which is no fault of the run.
constexpr std::string_view NO_IMAGE_HOST_KEYS = "You need a client ID to use the API!";

std::vector<std::string> ErrorsOf(const CampaignRun& run) {
    std::vector<std::string> errors;
    for (const auto& entry : run.log.Entries())
        if (entry.Level == platform::LogLevel::Error && !entry.Text.starts_with(NO_IMAGE_HOST_KEYS))
            errors.push_back(entry.Text);
    return errors;
}

// The menu's survival-only start, then the days: the autopilot plays each
// day by taps, and each night's save is kept.
RunOutcome Play(const RunRule& rule, const std::filesystem::path& folder, bool keepSaves) {
    RunOutcome outcome;
    platform::Random::Seed(TestSeed(rule.Seed));
    CampaignRun run(folder, GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    // So that the workshop's fire, count and strip-down find jobs done and under way.
    pilot.CraftWhenIdle("ITEM_PATCH_KIT");
    // The expedition events are reached only by members sent out.
    pilot.SetSendsExpeditions(true);
    pilot.SetFeedsCaptain(rule.FeedsCaptain);
    pilot.AnswerYesTo(rule.AnswerYes);
    if (rule.FirstDay.empty()) {
        pilot.StartSurvivalFromMenu(rule.NextCaptain);
    } else {
        StartWithFirstDay(
            run, [&pilot, &rule] { pilot.StartSurvivalFromMenu(rule.NextCaptain); }, rule.FirstDay);
    }
    const auto& data = run.Get<SurvivalData>("survival_data");
    const auto& ending = run.Get<EndGameData>("end_game_data");
    for (int day = 1; day <= DAYS && !ending.ShouldEndGame(); ++day) {
        outcome.LastDay = data.CurrentDay;
        pilot.PlayDay();
        pilot.EndDay();
        outcome.Landed = outcome.Landed || data.LandedOnPlanet;
        if (keepSaves) {
            outcome.Saves.push_back({data.CurrentDay, run.RunFileText(), ending.ShouldEndGame()});
            // The run's file text splices the texts the members kept; they must read as the whole record.
            const auto& events = run.Store().SaveEventList();
            const auto survival = std::ranges::find_if(events, [](const SaveEvent* event) {
                return event->DataTag() == StorageDataManager::SURVIVAL_FILENAME;
            });
            const auto records =
                JSONUtilities::SplitJSON(survival == events.end() ? "{}" : (*survival)->CollectData());
            const auto inFile = [&records](const ISaveable& member) {
                const auto* record = records.Find(member.ID());
                return record ? *record : std::string("(not in the file)");
            };
            if (const auto* log = QuelvarEventManager::Instance()) {
                EXPECT_EQ(inFile(*log), WholeRecordText(*log)) << "day log, day " << data.CurrentDay;
            }
            if (const auto* journal = StatsManager::Instance()) {
                EXPECT_EQ(inFile(*journal), WholeRecordText(*journal)) << "journal, day " << data.CurrentDay;
            }
        }
        if (ending.ShouldEndGame())
            outcome.ContinueOffered = run.Get<GlobalBoolVariable>("var_is_game_continue").Value;
    }
    outcome.Ended = ending.ShouldEndGame();
    outcome.CaptainAlive = run.Get<CharacterList>("crew_list").GetCaptain()->RuntimeData().IsAlive();
    if (outcome.Ended) {
        const auto global = platform::files::ReadFile(StorageDataManager::PathOf("GlobalGameData"));
        outcome.GlobalData = global ? run.Store().Decrypt(*global) : std::string();
        // The night's journal page, closed, gives way to the ending.
        if (StationScene::OpenWindow() != "StarlogWindow") pilot.TapProp("StarlogComputer");
        pilot.TapWidget("StarlogWindow", "Close");
        run.StepSeconds(8);
        outcome.EndOfGameOpened = run.engine.Scenes().FindScene("EndOfGame") != nullptr;
    }
    outcome.Errors = ErrorsOf(run);
    return outcome;
}

// Saves the run's file as soon as the loaded survival scene has started, before its day does.
class WriteBackOnStart : public platform::Component {
public:
    explicit WriteBackOnStart(std::optional<std::string>& written) : _written(&written) {}

protected:
    void Start() override {
        auto& store = *StorageDataManager::TheInstance();
        store.Save(
            std::string(StorageDataManager::SURVIVAL_FILENAME), [] {}, [] {}, false, false);
        const auto bytes =
            platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME));
        *_written = bytes ? store.Decrypt(*bytes) : std::string();
    }

private:
    std::optional<std::string>* _written;
};

// A fresh game continues from the saved text and writes its file back at once.
std::string WrittenBack(const std::string& saved, const std::filesystem::path& folder,
                        std::vector<std::string>& errors) {
    CampaignRun run(folder, GameContent());
    std::optional<std::string> written;
    OnSurvivalSceneLoaded writeBack(run.engine.Scenes(), [&written](platform::Scene& scene) {
        scene.CreateObject("WriteBack").AddComponent<WriteBackOnStart>(written);
    });
    const auto file = StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME);
    if (!platform::files::WriteFileReplacing(file, run.Store().Encrypt(saved)))
        return "(the file was not written)";
    run.Game().StartSurvival(std::string(StorageDataManager::SURVIVAL_FILENAME));
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && !written; ++frame)
        run.Step();
    const auto runErrors = ErrorsOf(run);
    errors.insert(errors.end(), runErrors.begin(), runErrors.end());
    return written.value_or("(the survival scene never started)");
}

TEST(PlaythroughMenu, TheCaptainPanelShowsHerPostureAndNothingFails) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {});
    pilot.OpenMenu();
    const auto* portrait =
        dynamic_cast<const platform::Image*>(pilot.Screen().WindowWidget("Menu", "CadetPanel/Posture"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->IsVisibleInHierarchy());
    // Her standing figure, drawn at the panel's 200x300, not her square portrait.
    const auto expected =
        ContentManager::GetSprite(run.Get<CadetPanelCharacter>("cadet_captain").posture.Name());
    ASSERT_TRUE(portrait->Sprite && expected) << "the panel shows a picture";
    EXPECT_EQ(portrait->Sprite->Texture, expected->Texture);
    EXPECT_EQ(portrait->Sprite->Source, expected->Source) << "her posture";
    ASSERT_TRUE(expected->Source);
    EXPECT_FLOAT_EQ(expected->Source->Width * 3, expected->Source->Height * 2);
    EXPECT_THAT(ErrorsOf(run), ::testing::IsEmpty());
}

// The first unlocked mission, chosen and started on the menu's mission screen, plays its nights.
TEST(PlaythroughMenu, TheFirstMissionStartsFromTheMissionScreenAndNothingFails) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    pilot.OpenMenu();
    pilot.TapWidget("Menu", "Missions");
    pilot.TapWidget("MissionScreen", "Choose");
    pilot.TapWidget("MissionScreen", "DescriptionPanel/Start");
    run.WaitUntilDayStarted();
    for (int day = 0; day < 2; ++day) {
        pilot.PlayDay();
        pilot.EndDay();
    }
    EXPECT_EQ(run.Get<MissionManagerData>("mission_data").CurrentMission(),
              &run.Get<Mission>("ms_long_haul"));
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 3);
    EXPECT_THAT(ErrorsOf(run), ::testing::IsEmpty());
}

class Playthrough : public ::testing::TestWithParam<Seeded> {};

// A fresh game continues the night's save and writes back every record as it was saved.
void ExpectWrittenBackUnchanged(const std::string& text, int day) {
    TempFolder fresh;
    std::vector<std::string> errors;
    const auto written = JSONUtilities::SplitJSON(WrittenBack(text, fresh.Path(), errors));
    const auto original = JSONUtilities::SplitJSON(text);
    for (const auto& [id, record] : original) {
        const auto* back = written.Find(id);
        EXPECT_TRUE(back && *back == record)
            << id << " in the save that starts day " << day << "\n saved: " << record
            << "\n  back: " << (back ? *back : std::string("(none)"));
    }
    EXPECT_EQ(written.size(), original.size()) << "the save that starts day " << day;
    EXPECT_THAT(errors, ::testing::IsEmpty()) << "continuing on day " << day;
}

// Every night's save in this process, and the save of the run's middle night in a process of
// its own, which starts with nothing of the run in memory.
void ExpectSavesContinue(const RunOutcome& outcome) {
    std::vector<const NightSave*> going;
    for (const auto& save : outcome.Saves) {
        if (save.Ended) {
            EXPECT_FALSE(outcome.ContinueOffered) << "the run ended on the night before day " << save.Day;
            continue;
        }
        going.push_back(&save);
        ExpectWrittenBackUnchanged(save.Text, save.Day);
    }
    ASSERT_FALSE(going.empty()) << "no night's save to continue";
    const auto& middle = *going[going.size() / 2];
    TempFolder handover;
    ASSERT_TRUE(platform::files::WriteFileReplacing(handover.Path() / NIGHT_SAVE, middle.Text));
    ASSERT_TRUE(platform::files::WriteFileReplacing(handover.Path() / NIGHT_DAY, std::to_string(middle.Day)));
    EXPECT_EQ(RunInFreshProcess("PlaythroughFreshProcess.DISABLED_WritesTheNightsSaveBackUnchanged",
                                FRESH_FOLDER, handover.Path()),
              0)
        << "the save that starts day " << middle.Day;
}

TEST_P(Playthrough, EveryNightSavesWhatAFreshGameWritesBackAndNothingFails) {
    TempFolder folder;
    const auto outcome = Play({GetParam().Seed, true, "", {}, GetParam().NextCaptain}, folder.Path(), true);
    EXPECT_THAT(outcome.Errors, ::testing::IsEmpty());
    EXPECT_TRUE(outcome.Landed) << "the start decks hold a planet";
    ASSERT_FALSE(outcome.Saves.empty());
    ExpectSavesContinue(outcome);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Playthrough, ::testing::ValuesIn(SEEDS), [](const auto& info) {
    return "Seed" + std::to_string(info.param.Seed) +
           (info.param.NextCaptain ? "SecondCaptain" : "FirstCaptain");
});

struct EndingCase {
    const char* Name;
    RunRule Rule;
    bool CaptainDies;
};

void PrintTo(const EndingCase& row, std::ostream* out) {
    *out << row.Name << " run, seed " << row.Rule.Seed;
}

class PlaythroughEnding : public ::testing::TestWithParam<EndingCase> {};

// The run ends: the continue flag is cleared and the global data saved with it, the ending
// opens, and a fresh start of the game offers no continue.
TEST_P(PlaythroughEnding, TheRunEndsAndTheNextStartOffersNoContinue) {
    TempFolder folder;
    const auto outcome = Play(GetParam().Rule, folder.Path(), true);
    ASSERT_TRUE(outcome.Ended) << "still going after its last day, day " << outcome.LastDay;
    EXPECT_EQ(outcome.CaptainAlive, !GetParam().CaptainDies);
    std::printf("The %s run ended on the night after day %d.\n", GetParam().Name, outcome.LastDay);
    EXPECT_FALSE(outcome.ContinueOffered) << "var_is_game_continue after the ending";
    EXPECT_THAT(outcome.GlobalData, ::testing::HasSubstr("var_is_game_continue:{\"Value\":false}"))
        << "the global-data file, saved with the flag cleared";
    EXPECT_TRUE(outcome.EndOfGameOpened) << "the ending's scene";
    EXPECT_THAT(outcome.Errors, ::testing::IsEmpty());
    ExpectSavesContinue(outcome);
    EXPECT_EQ(RunInFreshProcess("PlaythroughFreshProcess.DISABLED_ShowsTheMenuWithoutContinue", FRESH_FOLDER,
                                folder.Path()),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PlaythroughEnding,
    ::testing::Values(
        // The captain's rations window stays shut until she dies.
        EndingCase{"Lost", {3, false, "", {}}, true},
        // The distress call on day one, and yes to it and to its reply: the rescue.
        EndingCase{
            "Won", {3, true, "event_distress_call", {"event_distress_call", "event_distress_reply"}}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The second half of the tests above, run by them in a process of their own.
TEST(PlaythroughFreshProcess, DISABLED_WritesTheNightsSaveBackUnchanged) {
    const char* folder = std::getenv(FRESH_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    const auto text = platform::files::ReadFile(std::filesystem::path(folder) / NIGHT_SAVE);
    const auto day = platform::files::ReadFile(std::filesystem::path(folder) / NIGHT_DAY);
    ASSERT_TRUE(text && day);
    ExpectWrittenBackUnchanged(*text, std::stoi(*day));
}

TEST(PlaythroughFreshProcess, DISABLED_ShowsTheMenuWithoutContinue) {
    const char* folder = std::getenv(FRESH_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    CampaignRun run(folder, GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {});
    pilot.OpenMenu();
    const auto* menu = platform::FindFirst<MenuManager>();
    ASSERT_TRUE(menu && menu->continueIconManager);
    EXPECT_FALSE(menu->continueIconManager->isInteractable) << "Continue is greyed out";
    // A tap on it starts nothing.
    pilot.TapWidget("Menu", "Continue");
    run.StepSeconds(2);
    EXPECT_FALSE(run.Game().LoadingManager()->CurrentlyLoading());
    EXPECT_EQ(run.engine.Scenes().FindScene("Survival"), nullptr);
    EXPECT_THAT(ErrorsOf(run), ::testing::IsEmpty());
}

} // namespace

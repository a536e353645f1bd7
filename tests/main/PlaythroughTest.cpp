// The game's playthrough: seeded survival-only runs of the content under
// content/, headless, for 60 days or until the run ends.
#include "support/CampaignRun.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"
#include "support/WholeRecordText.h"

#include "core/save/JSONUtilities.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "station/registry/SurvivalReferenceList.h"
#include "survival/items/ItemList.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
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
// Between them these runs draw every survival event of the content, each captain leading one at least.
constexpr std::array SEEDS{Seeded{1, false}, Seeded{7, true}, Seeded{13, false}};

struct NightSave {
    int Day = 0;
    std::string Text;
    // The night ended the run: the menu offers no continue from this save.
    bool Ended = false;
};

struct RunOutcome {
    std::set<std::string> Drawn;
    bool ContinueOffered = true;
    std::vector<NightSave> Saves;
    std::vector<std::string> Errors;
    // The station reached a planet and landed on it.
    bool Landed = false;
};

std::vector<std::string> ErrorsOf(const CampaignRun& run) {
    std::vector<std::string> errors;
    for (const auto& entry : run.log.Entries())
        if (entry.Level == platform::LogLevel::Error) errors.push_back(entry.Text);
    return errors;
}

// The menu's survival-only start, then the days: the autopilot plays each
// day by taps, and each night's save is kept.
RunOutcome Play(Seeded seeded, const std::filesystem::path& folder, bool keepSaves) {
    RunOutcome outcome;
    platform::Random::Seed(seeded.Seed);
    CampaignRun run(folder, GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    // So that the workshop's fire, count and strip-down find jobs done and under way.
    pilot.CraftWhenIdle("ITEM_PATCH_KIT");
    // The expedition events are reached only by members sent out.
    pilot.SetSendsExpeditions(true);
    pilot.OpenMenu();
    if (seeded.NextCaptain) pilot.TapWidget("Menu", "CadetPanel/NextCaptain");
    pilot.TapWidget("Menu", "Survival");
    run.WaitUntilDayStarted();
    const auto& data = run.Get<SurvivalData>("survival_data");
    const auto& ending = run.Get<EndGameData>("end_game_data");
    for (int day = 1; day <= DAYS && !ending.ShouldEndGame(); ++day) {
        if (const auto* scheduled = run.Get<Scheduler>("scheduler").CurrentScheduledDay())
            for (const auto& entry : scheduled->SurvivalEvents())
                if (entry.Event) outcome.Drawn.insert(entry.Event->Guid());
        pilot.PlayDay();
        pilot.EndDay();
        outcome.Landed = outcome.Landed || data.LandedOnPlanet;
        if (keepSaves) {
            outcome.Saves.push_back({data.CurrentDay, run.RunFileText(), ending.ShouldEndGame()});
            // The night's save spliced the texts it kept; they must read as the whole record.
            if (const auto* events = QuelvarEventManager::Instance()) {
                EXPECT_EQ(events->Serialize(), WholeRecordText(*events))
                    << "day log, day " << data.CurrentDay;
            }
            if (const auto* journal = StatsManager::Instance()) {
                EXPECT_EQ(journal->Serialize(), WholeRecordText(*journal))
                    << "journal, day " << data.CurrentDay;
            }
        }
        if (ending.ShouldEndGame())
            outcome.ContinueOffered = run.Get<GlobalBoolVariable>("var_is_game_continue").Value;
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

TEST(PlaythroughMenu, TheCaptainPanelShowsHerPortraitAndNothingFails) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {});
    pilot.OpenMenu();
    const auto* portrait =
        dynamic_cast<const platform::Image*>(pilot.Screen().WindowWidget("Menu", "CadetPanel/Posture"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->IsVisibleInHierarchy());
    const auto expected = run.Get<Character>("char_captain").StaticData().Icons().PortraitIcon();
    ASSERT_TRUE(portrait->Sprite && expected) << "the panel shows a portrait";
    EXPECT_EQ(portrait->Sprite->Texture, expected->Texture);
    EXPECT_EQ(portrait->Sprite->Source, expected->Source) << "her portrait";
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

TEST_P(Playthrough, EveryNightSavesWhatAFreshGameWritesBackAndNothingFails) {
    TempFolder folder;
    const auto outcome = Play(GetParam(), folder.Path(), true);
    EXPECT_THAT(outcome.Errors, ::testing::IsEmpty());
    EXPECT_TRUE(outcome.Landed) << "the start decks hold a planet";
    ASSERT_FALSE(outcome.Saves.empty());
    for (const auto& [day, text, ended] : outcome.Saves) {
        if (ended) {
            EXPECT_FALSE(outcome.ContinueOffered) << "the run ended on the night before day " << day;
            continue;
        }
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
}

INSTANTIATE_TEST_SUITE_P(Seeds, Playthrough, ::testing::ValuesIn(SEEDS), [](const auto& info) {
    return "Seed" + std::to_string(info.param.Seed) +
           (info.param.NextCaptain ? "SecondCaptain" : "FirstCaptain");
});

TEST(PlaythroughCoverage, TheSeededRunsDrawEverySurvivalEvent) {
    std::set<std::string> drawn;
    for (const auto& seeded : SEEDS) {
        TempFolder folder;
        const auto outcome = Play(seeded, folder.Path(), false);
        drawn.insert(outcome.Drawn.begin(), outcome.Drawn.end());
    }
    TempFolder folder;
    const CampaignRun content(folder.Path(), GameContent());
    std::vector<std::string> neverDrawn;
    for (const auto* event : content.Get<SurvivalReferenceList>("survival_registry").SurvivalEvents)
        if (event && !drawn.contains(event->Guid())) neverDrawn.push_back(event->Guid());
    EXPECT_THAT(neverDrawn, ::testing::IsEmpty()) << "authored survival events no seed draws";
}

} // namespace

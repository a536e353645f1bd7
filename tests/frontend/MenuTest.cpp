#include "frontend/menu/MenuManager.h"

#include "frontend/pause/PauseMenu.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/files/Files.h"
#include "platform/scene/Find.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace quelvar {
namespace {

using platform::LogLevel;
using testing::CampaignRun;

// The game's main menu on the fixture campaign. The captain panel, enabled with
// the menu, makes the last candidate (Cy, third of the set) the captain.
class MenuTest : public ::testing::Test {
protected:
    static constexpr int CY = 2;

    MenuTest() {
        run.engine.Scenes().RegisterScene("Scavenge_start", [](platform::Scene& scene) {
            scene.CreateObject("ScavengeStandIn");
        });
    }

    MenuManager& Menu() {
        auto* menu = platform::FindFirst<MenuManager>();
        if (!menu) throw platform::EngineException("no menu");
        return *menu;
    }

    bool StepUntilScene(const char* name) {
        for (int frame = 0; frame < CampaignRun::MAX_FRAMES; ++frame) {
            run.Step();
            if (run.engine.Scenes().FindScene(name) && !run.Game().LoadingManager()->CurrentlyLoading()) return true;
        }
        return false;
    }

    // A few seconds in which nothing may leave the menu.
    void StaysInMenu() {
        run.StepSeconds(3);
        EXPECT_NE(run.engine.Scenes().FindScene("Menu"), nullptr);
        EXPECT_EQ(run.engine.Scenes().FindScene("Survival"), nullptr);
        EXPECT_EQ(run.engine.Scenes().FindScene("Scavenge_start"), nullptr);
    }

    GlobalBoolVariable& Flag(const char* guid) { return run.Get<GlobalBoolVariable>(guid); }
    int PreviousCaptain() { return run.Get<GlobalIntVariable>("previous_captain").Value; }

    TempFolder folder;
    CampaignRun run{folder.Path(), CampaignRun::WITH_MENU};
};

struct StartCase {
    const char* name;
    std::function<void(MenuManager&)> start;
    const char* scene;
    bool tutorial;
    bool survivalOnly;
};

class MenuStartTest : public MenuTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuStartTest, RequestsItsSceneWithTheRunsFlags) {
    const auto& c = GetParam();
    run.Get<MissionManagerData>("mmd_campaign").SetCurrentMission(&run.Get<Mission>("ms_campaign"));
    c.start(Menu());
    ASSERT_TRUE(StepUntilScene(c.scene));
    EXPECT_EQ(PreviousCaptain(), CY);
    EXPECT_EQ(Flag("is_tutorial").Value, c.tutorial);
    EXPECT_EQ(Flag("survival_only").Value, c.survivalOnly);
    EXPECT_EQ(run.Get<MissionManagerData>("mmd_campaign").CurrentMission(), &run.Get<Mission>("ms_survival"));
}

INSTANTIATE_TEST_SUITE_P(Actions, MenuStartTest,
                         ::testing::Values(StartCase{"NewGame", [](MenuManager& m) { m.StartNewGame(); },
                                                     "Scavenge_start", false, false},
                                           StartCase{"Tutorial", [](MenuManager& m) { m.LoadTutorial(); },
                                                     "Scavenge_start", true, false},
                                           StartCase{"SurvivalOnly", [](MenuManager& m) { m.StartSurvival(); },
                                                     "Survival", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuTest, ASurvivalOnlyRunIsPlayedAndThenContinuedFromItsSave) {
    Menu().StartSurvival();
    run.WaitUntilDayStarted();
    const auto& crew = run.Get<CharacterList>("crew_list").CharactersInGame();
    ASSERT_EQ(crew.size(), 1u);
    EXPECT_EQ(crew.front(), &run.Get<Character>("char_cy"));
    EXPECT_EQ(PauseMenu::Instance()->CurrentGameState(), PauseMenu::EGameState::GamePlay);
    run.AcceptCard(0);
    run.EndDay();
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);

    run.Game().LoadMenu();
    ASSERT_TRUE(StepUntilScene("Menu"));
    EXPECT_EQ(PauseMenu::Instance()->CurrentGameState(), PauseMenu::EGameState::Menu);
    ASSERT_TRUE(Flag("is_game_continue").Value);
    Menu().ContinueGame();
    run.WaitUntilDayStarted();
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);
    EXPECT_EQ(run.Get<CharacterList>("crew_list").CharactersInGame().size(), 1u);
}

TEST_F(MenuTest, ContinueWithoutTheRunsFileClearsTheFlagAndStays) {
    Flag("is_game_continue").Value = true;
    ASSERT_FALSE(platform::files::Exists(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME)));
    Menu().ContinueGame();
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Cannot continue the run: there is no file survivalGameplay"));
    EXPECT_FALSE(Flag("is_game_continue").Value);
    StaysInMenu();
}

TEST_F(MenuTest, SurvivalOnlyWithoutACaptainStays) {
    for (auto* character : run.Get<CharacterList>("crew_list").AllCharacters())
        character->RuntimeData().SetIsCaptain(false);
    Menu().StartSurvival();
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "no character is flagged captain"));
    EXPECT_TRUE(run.Get<CharacterList>("crew_list").CharactersInGame().empty());
    EXPECT_FALSE(Flag("survival_only").Value);
    StaysInMenu();
}

} // namespace
} // namespace quelvar

/*
 * Runs the mode picker through a table of modes and checks the title it shows, which start event
 * it raises and whether it logs an error. Each row has its own label, counters and picker, so no
 * count carries over to the next.
 */
#include "frontend/menu/PickDeruviridodo.h"

#include "platform/l10n/Localization.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

class PickDeruviridodoTest : public platform::testing::EngineTest {};

TEST_F(PickDeruviridodoTest, EachModeHasItsTitleAndOnlySurvivalAndClassicStart) {
    // The picker is given term keys, and the expected titles are their texts: MENU_SURVIVAL must
    // come out as "Survival only".
    Localization::Instance().LoadTerms(std::filesystem::path(QUELVAR_CONTENT_DIR) / "l10n" / "terms.json");
    struct Case {
        EGameModes Mode;
        const char* Title;
        int Survivals;
        int NewGames;
        bool Wrong;
    };
    const Case cases[] = {
        {EGameModes::Classic, "New game", 0, 1, false},
        {EGameModes::Survival, "Survival only", 1, 0, false},
        {EGameModes::Tutorial, "Tutorial", 0, 0, true},
        // Not a mode: the title stays as it was.
        {static_cast<EGameModes>(15), "before", 0, 0, true},
    };
    auto& scene = LoadNow("Menu");
    for (const auto& row : cases) {
        Label title;
        title.Text = "before";
        int survivals = 0;
        int newGames = 0;
        auto& picker = scene.CreateObject("Picker").AddComponent<PickDeruviridodo>();
        picker.normal = {"MENU_NEW_GAME"};
        picker.survival = {"MENU_SURVIVAL"};
        picker.tutorial = {"MENU_TUTORIAL"};
        picker.title = &title;
        picker.onStartSurvival.Add(Delegate<void()>::FromFunction([&survivals] { ++survivals; }));
        picker.onStartNewGame.Add(Delegate<void()>::FromFunction([&newGames] { ++newGames; }));
        // The log is shared by the rows, so an error left by the Tutorial row would otherwise
        // count for the row after it.
        log.Clear();

        picker.SetGameMode(row.Mode);
        // For Tutorial the title does change, but starting raises neither event and logs the
        // error.
        picker.StartGame();
        EXPECT_EQ(title.Text, row.Title);
        EXPECT_EQ(survivals, row.Survivals);
        EXPECT_EQ(newGames, row.NewGames);
        EXPECT_EQ(log.Contains(LogLevel::Error, PickDeruviridodo::WRONG_MODE_ERROR), row.Wrong)
            << static_cast<int>(row.Mode);
    }
}

} // namespace

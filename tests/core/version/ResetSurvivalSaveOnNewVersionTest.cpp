/*
 * Checks when a saved survival run may still be continued after the save version has changed. Each
 * case feeds a version record through a SaveEvent, sets the continue flag, and lets a fresh
 * component decide whether the flag stays. Version 1 clears it, while version 2 or no record
 * leaves it as it was.
 */
#include "core/version/ResetSurvivalSaveOnNewVersion.h"
#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quelvar;
using quelvar::platform::LogLevel;

namespace {

using ResetSurvivalSaveOnNewVersionTest = platform::testing::EngineTest;

TEST_F(ResetSurvivalSaveOnNewVersionTest, OnlyARunSavedWithTheOutdatedVersionLosesContinue) {
    const struct {
        bool ContinueAvailable;
        std::optional<int> FileVersion; // none: a file without a version record
        bool Expected;
    } cases[] = {
        {true, 1, false}, {true, 2, true}, {true, std::nullopt, true}, {false, 1, false}, {false, 2, false},
    };
    auto& scene = LoadNow("Menu");
    for (const auto& entry : cases) {
        SaveEvent globalGameData(SaveEventSettings{.DataTag = "GlobalGameData"});
        GlobalBoolVariable isContinueAvailable;
        const std::string text =
            entry.FileVersion ? "{SAVE_VERSION:{\"Version\":" + std::to_string(*entry.FileVersion) + "}}"
                              : "{}";
        // The data must be loaded and sent before the check, which gets the version through this
        // event. The flag is set afterwards, so the check starts from the case's own value.
        globalGameData.SetLoadedData(text);
        globalGameData.SendData();
        isContinueAvailable.Value = entry.ContinueAvailable;

        auto& check = scene.CreateObject("Check").AddComponent<ResetSurvivalSaveOnNewVersion>(
            &isContinueAvailable, &globalGameData);
        check.CheckIfShouldDeleteSurvivalSave();
        EXPECT_EQ(isContinueAvailable.Value, entry.Expected)
            << entry.ContinueAvailable << " " << entry.FileVersion.value_or(-1);
        // Removes the component so that the next case does not share the scene with an old one.
        platform::Destroy(check.Object());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResetSurvivalSaveOnNewVersionTest, UnwiredSettingsAreReportedAndChangeNothing) {
    GlobalBoolVariable isContinueAvailable;
    isContinueAvailable.Value = true;
    // The save event is null: the check must log one error and leave the flag true.
    auto& check = LoadNow("Menu").CreateObject("Check").AddComponent<ResetSurvivalSaveOnNewVersion>(
        &isContinueAvailable, nullptr);
    check.CheckIfShouldDeleteSurvivalSave();
    EXPECT_TRUE(isContinueAvailable.Value);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

} // namespace

#include "GameRegistration.h"

#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/files/DataFolders.h"
#include "scavenge/ScavengeScene.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

// The run's saves as the game's own content names them: without them every
// save of a played run fails with "save store is not ready".
TEST(ScavengeContent, TheRunsSaveEventsAndContinueFlagResolveFromTheGamesContent) {
    files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
    AssetDatabase database;
    RegisterGameTypes(database);
    database.LoadFolder(QUELVAR_CONTENT_DIR "/assets");

    const auto assets = ReadScavengeSceneAssets(database);
    files::SetReadOnlyDataFolder({});

    ASSERT_NE(assets.GameProgressSaveEvent, nullptr);
    EXPECT_EQ(assets.GameProgressSaveEvent->DataTag(), "survivalGameplay");
    ASSERT_NE(assets.StatsSaveEvent, nullptr);
    EXPECT_EQ(assets.StatsSaveEvent->DataTag(), "GlobalGameData");
    ASSERT_NE(assets.IsContinueAvailable, nullptr);
    EXPECT_EQ(assets.IsContinueAvailable->Name(), "IsGameContinue");
    EXPECT_TRUE(database.Errors().empty());
}

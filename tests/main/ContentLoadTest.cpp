#include "GameRegistration.h"

#include "platform/assets/AssetDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::IsEmpty;
using ::testing::Not;

// The shipped content with every asset type of the game: no error, no unread key.
TEST(ContentLoad, EveryAssetUnderContentLoadsWithoutAReport) {
    const std::string folder = QUELVAR_CONTENT_DIR "/assets";
    ASSERT_THAT(AssetDatabase::AssetFilesIn(folder), Not(IsEmpty()));
    AssetDatabase database;
    RegisterGameTypes(database);
    database.LoadFolder(folder);
    EXPECT_THAT(database.Errors(), IsEmpty());
    EXPECT_THAT(database.Warnings(), IsEmpty());
}

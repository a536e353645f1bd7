#include "platform/assets/AssetDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace quelvar::platform;
using ::testing::IsEmpty;

// No game asset type is registered here yet, so until they are, any asset under
// content/assets fails with an unknown type.
TEST(ContentLoad, EveryAssetUnderContentLoadsWithoutAReport) {
    const std::string folder = QUELVAR_CONTENT_DIR "/assets";
    if (AssetDatabase::AssetFilesIn(folder).empty()) GTEST_SKIP() << "content/assets holds no assets yet";
    AssetDatabase database;
    database.LoadFolder(folder);
    EXPECT_THAT(database.Errors(), IsEmpty());
    EXPECT_THAT(database.Warnings(), IsEmpty());
}

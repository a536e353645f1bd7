#include "GameRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::IsEmpty;
using ::testing::Not;

// The shipped content with every asset type of the game, from the folders the
// game loads (the data assets and the content-pack lists beside the bundles):
// no error, no unread key.
TEST(ContentLoad, EveryAssetUnderContentLoadsWithoutAReport) {
    const std::string content = QUELVAR_CONTENT_DIR;
    ASSERT_THAT(AssetDatabase::AssetFilesIn(content + "/assets"), Not(IsEmpty()));
    AssetDatabase database;
    RegisterGameTypes(database);
    for (const char* folder : {"/assets", "/bundles"})
        database.LoadFolder(content + folder);
    EXPECT_THAT(database.Errors(), IsEmpty());
    EXPECT_THAT(database.Warnings(), IsEmpty());
}

TEST(ContentLoad, TheTermsLoadWithoutAReport) {
    CapturingLogSink log;
    EXPECT_TRUE(Localization::Instance().LoadTerms(QUELVAR_CONTENT_DIR "/l10n/terms.json"));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.Level, LogLevel::Info) << entry.Text;
}

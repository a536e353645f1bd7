/*
 * Loads sharing keys from small JSON files and checks which of the two services become available,
 * what is logged, and that key values stay out of the log. Tests that look at the log create the
 * capturing sink before the load, so that it sees what the load reports.
 */
#include "support/TempFolder.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "sharing/keys/SharingKeys.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

TEST(SharingKeysTest, ValuesAreTrimmedAndNeverLogged) {
    TempFolder folder;
    CapturingLogSink log;
    files::WriteFileReplacing(
        folder / "keys.json",
        "{\"MicroblogConsumerKey\":\" KEY25 \",\"MicroblogConsumerSecret\":\"SECRET50 \","
        "\"MicroblogApiHost\":\"https://api.test\",\"MicroblogUploadHost\":\"https://up.test\","
        "\"ImageHostClientId\":\"\",\"ImageHostGatewayKey\":\"GATEWAY\","
        "\"ImageHostBaseAddress\":\"https://img.test\","
        "\"ImageHostRegistrationPage\":\"https://img.test/register\"}");
    const auto keys = SharingKeys::Load(folder / "keys.json");
    EXPECT_EQ(keys.MicroblogConsumerKey, "KEY25");
    EXPECT_EQ(keys.MicroblogConsumerSecret, "SECRET50");
    EXPECT_TRUE(keys.MicroblogAvailable());
    EXPECT_FALSE(keys.ImageHostAvailable());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // The message names sharing-keys.json although the file loaded here is keys.json, so the name
    // does not follow the path.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Image-host sharing is off: sharing-keys.json lacks ImageHostClientId"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "You need a client ID to use the API! You can get one from here: https://img.test/register"));
    // Entries of every level are searched, and for the gateway key too, although its service is
    // off.
    for (const auto& entry : log.Entries())
        for (const char* secret : {"KEY25", "SECRET50", "GATEWAY"})
            EXPECT_EQ(entry.Text.find(secret), std::string::npos);
}

TEST(SharingKeysTest, MissingOrDamagedFileTurnsBothServicesOff) {
    TempFolder folder;
    files::WriteFileReplacing(folder / "damaged.json", "[\"MicroblogConsumerKey\"");
    for (const auto& file : {folder / "absent.json", folder / "damaged.json"}) {
        // A new sink for each file keeps the counts apart: each load must give two warnings by
        // itself.
        CapturingLogSink log;
        const auto keys = SharingKeys::Load(file);
        EXPECT_FALSE(keys.MicroblogAvailable());
        EXPECT_FALSE(keys.ImageHostAvailable());
        EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << file;
    }
}

// A template with real keys filled in would make a service available and fail here.
TEST(SharingKeysTest, RepositoryTemplateIsEmpty) {
    const auto keys = SharingKeys::Load(std::filesystem::path(QUELVAR_FIXTURES_DIR) /
                                        "../../config/sharing-keys.template.json");
    EXPECT_FALSE(keys.MicroblogAvailable());
    EXPECT_FALSE(keys.ImageHostAvailable());
}

} // namespace

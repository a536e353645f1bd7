/*
 * Checks that switching the static credential store to memory hides the value on disk, and that
 * switching back brings it out unchanged.
 */
#include "platform/credentials/CredentialStore.h"

#include "platform/files/DataFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quelvar::platform {
namespace {

TEST(CredentialStoreTest, InMemoryValuesNeverReachTheFileAndTheFileReturnsAfterwards) {
    TempFolder folder;
    files::SetWritableDataFolder(folder.Path());
    ASSERT_TRUE(CredentialStore::Set("TOKEN", "on-disk"));

    CredentialStore::UseMemory(true);
    EXPECT_EQ(CredentialStore::Get("TOKEN"), "") << "memory starts empty";
    ASSERT_TRUE(CredentialStore::Set("TOKEN", "in-memory"));
    EXPECT_EQ(CredentialStore::Get("TOKEN"), "in-memory");
    CredentialStore::UseMemory(false);

    EXPECT_EQ(CredentialStore::Get("TOKEN"), "on-disk");
    // The folder setting belongs to no object here, so the test clears it itself before the
    // temporary folder goes.
    files::SetWritableDataFolder({});
}

} // namespace
} // namespace quelvar::platform

/*
 * Gives a store test its own data folder, an engine with a live StorageDataManager and helpers to
 * read and write the store's files directly. SetUp redirects the writable folder before it creates
 * the store, then hands over the encryption settings and pointers to two save events held by the
 * fixture. The store is left uninitialized, so a test can check that state or call Open to go on.
 */
#pragma once

#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "platform/files/Backups.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace quelvar::testing {

inline const std::filesystem::path SAVE_FIXTURES = std::filesystem::path(QUELVAR_FIXTURES_DIR) / "save";

inline std::string SaveFixture(const char* name) {
    // value() throws when the fixture cannot be read, so a missing file fails the test instead of
    // being compared as empty text.
    return platform::files::ReadFile(SAVE_FIXTURES / name).value();
}

inline SaveStoreSettings TestStoreSettings() {
    return SaveStoreSettings::ReadFile(SAVE_FIXTURES / "golden_settings.json").value();
}

// An engine with a store in a scene, writing into a data folder of its own
// (tests run in parallel processes), and two save events: "survivalGameplay"
// encrypted and "settings" plain.
class StoreTest : public platform::testing::EngineTest {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // For example, the suite Encryption/StorageRoundTrip with the test
        // SaveThenLoadRestoresEveryMember/Plain gives a name with two slashes, which would
        // otherwise become nested folders.
        std::string name = "quelvar_store_" + std::string(test->test_suite_name()) + "_" + test->name() +
                           "_" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised names hold '/'
        folder = std::filesystem::temp_directory_path() / name;
        // Clears what an earlier run with the same process id may have left behind, before the
        // folder is created again.
        std::filesystem::remove_all(folder);
        platform::files::SetWritableDataFolder(folder);
        platform::files::CreateFolders(folder);
        store = &LoadNow("Boot").CreateObject("Store").AddComponent<StorageDataManager>();
        store->SetEncryptionSettings(TestStoreSettings());
        store->SetSaveEventList({&encrypted, &plain});
    }

    void TearDown() override {
        platform::files::SetWritableDataFolder({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path FileOf(const std::string& name) const { return folder / name; }
    void PutFile(const std::string& name, std::string_view bytes) const {
        // A failed ASSERT leaves this helper but not the test that called it; the test is marked
        // as failed and runs on.
        ASSERT_TRUE(platform::files::WriteFileReplacing(FileOf(name), bytes));
    }
    std::string FileBytes(const std::string& name) const {
        // The marker keeps a missing file apart from an empty one, which gives an empty string.
        return platform::files::ReadFile(FileOf(name)).value_or("<missing>");
    }

    // The backups kept of the file, oldest first.
    std::vector<std::filesystem::path> BackupsOf(const std::string& name) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Matches on the start of the name, so the file itself, which lacks the mark, is left
            // out.
            if (entry.path().filename().string().starts_with(name + platform::files::BACKUP_MARK))
                found.push_back(entry.path());
        }
        // Sorts by path text, so oldest first holds as long as the part after the mark sorts by
        // age.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string BytesOf(const std::filesystem::path& path) const {
        return platform::files::ReadFile(path).value_or("<unreadable>");
    }

    void Open() {
        store->Initialize(ConsoleUser(-1), nullptr);
        // Drops the messages of the initialization, so a test that counts errors or warnings
        // afterwards sees only its own.
        log.Clear();
    }

    std::filesystem::path folder;
    // UseEncryption keeps its default here and is switched off in the event below.
    SaveEvent encrypted{{.DataTag = "survivalGameplay", .SaveVersion = 4}};
    SaveEvent plain{{.DataTag = "settings", .UseEncryption = false, .SaveVersion = 4}};
    StorageDataManager* store = nullptr;
};

} // namespace quelvar::testing

#include "core/save/RecordingSaveable.h"
#include "core/save/SaveFileCipher.h"
#include "core/save/StoreFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

using namespace quelvar;
using namespace quelvar::testing;
using quelvar::platform::LogLevel;

namespace {

constexpr const char* FILE_NAME = "survivalGameplay";
constexpr const char* GOOD_TEXT = R"({first:{"n":1},second:{"n":2},SAVE_VERSION:{"Version":4}})";

std::string Encrypted(std::string_view text) {
    return SaveFileCipher(TestStoreSettings()).Encrypt(text);
}

std::string RandomBytes() {
    std::mt19937 generator(7);
    std::string bytes(96, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

std::string OtherPassPhrase() {
    auto settings = TestStoreSettings();
    settings.PassPhrase = "NotThePassword";
    return SaveFileCipher(settings).Encrypt(GOOD_TEXT);
}

struct BadFile {
    const char* Name;
    std::string Bytes;
    bool SecondCannotRead;
    bool Broken;
    // What the members hold afterwards ("{}" is their reset state).
    const char* First;
    const char* Second;
};

class StorageBadInput : public StoreTest, public ::testing::WithParamInterface<std::tuple<BadFile, bool>> {};

TEST_P(StorageBadInput, LoadCompletesOnceAndKeepsWhatCouldBeRead) {
    const auto& [file, deleteBrokenSaves] = GetParam();
    Open();
    store->SetDeleteBrokenSaves(deleteBrokenSaves);
    RecordingSaveable first(encrypted, "first");
    RecordingSaveable second(encrypted, "second");
    first.Register();
    second.Register();
    second.FailToRead = file.SecondCannotRead;
    PutFile(FILE_NAME, file.Bytes);

    int completions = 0;
    store->Load(
        FILE_NAME, [&] { ++completions; }, false, false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first.Record, file.First);
    EXPECT_EQ(second.Record, file.Second);

    const bool deleted = file.Broken && deleteBrokenSaves;
    EXPECT_EQ(platform::files::Exists(FileOf(FILE_NAME)), !deleted);
    EXPECT_EQ(log.Contains(LogLevel::Info, "Deleted broken save survivalGameplay"), deleted);
    if (!deleted) {
        EXPECT_EQ(FileBytes(FILE_NAME), file.Bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StorageBadInput,
    ::testing::Combine(
        ::testing::Values(
            BadFile{"Truncated", Encrypted(GOOD_TEXT).substr(0, 30), false, true, "{}", "{}"},
            BadFile{"RandomBytes", RandomBytes(), false, true, "{}", "{}"},
            BadFile{"OtherPassPhrase", OtherPassPhrase(), false, true, "{}", "{}"},
            BadFile{"DoesNotSplit", Encrypted(R"({first:{"n":1},first:{"n":2}})"), false, true, "{}", "{}"},
            BadFile{"MemberCannotRead", Encrypted(GOOD_TEXT), true, true, R"({"n":1})", "{}"},
            BadFile{"UnbalancedBraceInString", Encrypted(R"({first:{"s":"}"},second:{"s":"{"}})"), false,
                    false, R"({"s":"}"})", R"({"s":"{"})"},
            BadFile{"PlainTextUnderEncryption", GOOD_TEXT, false, false, R"({"n":1})", R"({"n":2})"}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) +
               (std::get<1>(info.param) ? "_Deleting" : "_Keeping");
    });

TEST_F(StoreTest, APlainFileUnderAnEncryptingEventWarnsAndLoads) {
    Open();
    RecordingSaveable first(encrypted, "first");
    first.Register();
    PutFile(FILE_NAME, GOOD_TEXT);
    store->Load(FILE_NAME, nullptr, false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Decrypt Exception: "));
    EXPECT_EQ(first.Record, R"({"n":1})");
}

} // namespace

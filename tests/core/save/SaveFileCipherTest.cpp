/*
 * Checks the save cipher against fixture files and against its own output. Encrypt gives the same
 * file for the same text, which allows comparison byte for byte, and Decrypt takes the salt from
 * the file, so only the pass phrase has to match. Input that cannot be decrypted is returned
 * unchanged with one warning, and this is how plain save texts get through. The settings tests at
 * the end cover where pass phrase and salt come from.
 */
#include "core/save/SaveFileCipher.h"
#include "platform/crypto/Base64.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace quelvar;
using quelvar::platform::CapturingLogSink;
using quelvar::platform::LogLevel;

namespace {

const std::filesystem::path FIXTURES = std::filesystem::path(QUELVAR_FIXTURES_DIR) / "save";

std::string Fixture(const char* name) {
    return platform::files::ReadFile(FIXTURES / name).value();
}

SaveStoreSettings GoldenSettings() {
    return SaveStoreSettings::ReadFile(FIXTURES / "golden_settings.json").value();
}

// Goes through the whole log, since a failure message could quote the settings in an entry the
// test does not otherwise look at.
void ExpectNoSecretLogged(const CapturingLogSink& log, const SaveStoreSettings& settings) {
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.Text.find(settings.PassPhrase), std::string::npos) << entry.Text;
        EXPECT_EQ(entry.Text.find(settings.Salt), std::string::npos) << entry.Text;
    }
}

// Both directions are compared with the fixture. A round trip alone would also pass if Encrypt and
// Decrypt shared the same mistake.
TEST(SaveFileCipher, MatchesTheFileMadeByIndependentTools) {
    const SaveFileCipher cipher(GoldenSettings());
    const auto text = Fixture("golden_text.txt");
    const auto file = Fixture("golden_file");
    EXPECT_EQ(cipher.Decrypt(file), text);
    EXPECT_EQ(cipher.Encrypt(text), file);
    EXPECT_EQ(cipher.Encrypt(text), cipher.Encrypt(text));
}

// Encrypting in pieces must not depend on where the pieces end. The opening takes 7 bytes and the
// first record 611, so the records end at bytes 618, 1659 and 1669, none a multiple of 8. Data
// left over from one piece therefore has to carry on into the next.
TEST(SaveFileCipher, ACollectedTextInPiecesGivesTheFileOfItsJoinedText) {
    const SaveFileCipher cipher(GoldenSettings());
    // Long kept records are referred to, short ones copied; none ends on a block.
    const std::string firstDay = "{\"Day\":\"" + std::string(601, 'a') + "\"}";
    const std::string secondDay = "{\"Day\":\"" + std::string(1030, 'b') + "\"}";
    const std::string shortDay = "{\"Day\":3}";
    SaveText text;
    text += "{days:[";
    // The text may point at this string instead of copying it, so the record must stay alive and
    // unchanged until the last use of the text.
    text.Refer(firstDay);
    text += ',';
    text.Refer(secondDay);
    text += ',';
    text.Refer(shortDay);
    text += ",";
    // Takes back the comma after the last record, as a collector does that adds one after each
    // record without knowing which is last.
    text.DropLast();
    text += "]}";
    const std::string joined = "{days:[" + firstDay + "," + secondDay + "," + shortDay + "]}";
    ASSERT_EQ(text.Joined(), joined);
    EXPECT_EQ(text.Size(), joined.size());
    EXPECT_EQ(cipher.Encrypt(text), cipher.Encrypt(joined));
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), joined);
}

TEST(SaveFileCipher, ReadsSaltAndVectorFromTheFile) {
    auto settings = GoldenSettings();
    auto foreign = settings;
    // Only the salt differs, so the file can be read by the other settings only if its own salt is
    // used.
    foreign.Salt = "otherSalt!";
    const auto file = SaveFileCipher(foreign).Encrypt("{a:{}}");
    EXPECT_EQ(SaveFileCipher(settings).Decrypt(file), "{a:{}}");
}

TEST(SaveFileCipher, DropsALeadingByteOrderMark) {
    const SaveFileCipher cipher(GoldenSettings());
    // The mark is the three bytes EF BB BF. The last escape ends at the brace, which is no hex
    // digit.
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("\xEF\xBB\xBF{a:{}}")), "{a:{}}");
}

struct UnreadableCase {
    const char* Name;
    std::string File;
};

class SaveFileCipherUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(SaveFileCipherUnreadable, WarnsAndGivesTheInputBack) {
    CapturingLogSink log;
    const auto settings = GoldenSettings();
    const SaveFileCipher cipher(settings);
    // The input has to come back exactly, because the caller goes on to split it as plain text.
    EXPECT_EQ(cipher.Decrypt(GetParam().File), GetParam().File);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Decrypt Exception: "));
    ExpectNoSecretLogged(log, settings);
}

// This file is well formed in every outward respect, so the fault shows up only while decrypting.
// As Encrypt is repeatable, the outcome does not vary between runs.
std::string OtherPassPhraseFile() {
    auto settings = GoldenSettings();
    settings.PassPhrase = "NotThePassword";
    return SaveFileCipher(settings).Encrypt(Fixture("golden_text.txt"));
}

// The random bytes contain a zero, so their length of 8 is given; without it the string would stop
// after the first byte. "tstSalt" decodes to 7 bytes, too few to hold a salt.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileCipherUnreadable,
    ::testing::Values(UnreadableCase{"PlainSaveText", R"({a:{"n":1},SAVE_VERSION:{"Version":4}})"},
                      UnreadableCase{"Truncated", Fixture("golden_file").substr(0, 40)},
                      UnreadableCase{"ShorterThanTheSalt", platform::crypto::Base64Encode("tstSalt")},
                      UnreadableCase{"RandomBytes", std::string("\x9f\x00\xc3\x7f\x10 zz", 8)},
                      UnreadableCase{"OtherPassPhrase", OtherPassPhraseFile()}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveFileCipher, ASaltTooShortForTheVectorWritesThePlainText) {
    CapturingLogSink log;
    SaveStoreSettings settings{"GoldenPass4Tst", "short"};
    EXPECT_EQ(SaveFileCipher(settings).Encrypt("{a:{}}"), "{a:{}}");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Encrypt Exception: "));
    ExpectNoSecretLogged(log, settings);
}

TEST(SaveStoreSettings, ReadsTheShippedFileAndReportsUnusableOnes) {
    platform::files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
    const auto shipped = SaveStoreSettings::ReadDefault();
    // The folder is shared by the whole process. It is set back before the assertion, so a failure
    // there cannot leave it behind for later tests.
    platform::files::SetReadOnlyDataFolder({});
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->PassPhrase.size(), 14u);
    EXPECT_EQ(shipped->Salt.size(), 10u);

    CapturingLogSink log;
    const auto folder = std::filesystem::temp_directory_path() / "quelvar_store_settings_test";
    platform::files::CreateFolders(folder);
    // The salt has seven characters. The file is valid JSON, so it must be refused for that field,
    // and the error has to name both file and field.
    platform::files::WriteFileReplacing(folder / "bad.json", R"({"strPassword":"p","strSalt":"seven77"})");
    EXPECT_FALSE(SaveStoreSettings::ReadFile(folder / "bad.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json: field 'strSalt'"));
    EXPECT_FALSE(SaveStoreSettings::ReadFile(folder / "missing.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.json"));
    std::filesystem::remove_all(folder);
}

} // namespace

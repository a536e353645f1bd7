/*
 * Covers the version record, the identifier rules and the label that shows the version. The
 * fixture writes one JSON record to a temporary folder, registers the version types and loads the
 * folder, so a test sees either a usable record or an entry in the database's error list.
 * Identifier checks take their settings as an argument, either built with defaults or loaded from
 * such a record.
 */
#include "core/version/GameVersion.h"
#include "core/version/GuidManager.h"
#include "core/version/GuidManagerSettings.h"
#include "core/version/SetGameVersion.h"
#include "core/version/VersionRegistration.h"
#include "platform/app/App.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace quelvar;

namespace {

class VersionContentTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before LoadFolder reads it. A second call in one test would overwrite the same asset.json.
    void Load(const std::string& record) {
        std::ofstream(_folder / "asset.json") << record;
        RegisterVersionTypes(database);
        database.LoadFolder(_folder.Path());
    }

    platform::AssetDatabase database;

private:
    TempFolder _folder;
};

TEST_F(VersionContentTest, AnAuthoredVersionReadsAsBuildNameThenNumbers) {
    Load(R"({"type": "GameVersion", "guid": "version", "name": "Version",
             "Major": 1, "Minor": 2, "Patch": 3, "Build": 45, "BuildName": "B"})");
    // The message calls front() only when the assertion fails, which is just when the list has an
    // entry.
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    const auto& version = *database.Find<GameVersion>("version");
    EXPECT_EQ(version.GetReadableVersion(), "B\n1.2.3 Build 45");
    EXPECT_EQ(version.GetBundleVersion(), "1.2.3");
    EXPECT_EQ(version.GetBuildNumber(), "45");
}

TEST_F(VersionContentTest, AnAuthoredPatternThatDoesNotCompileIsReportedAndTheDefaultKept) {
    // The bracket is left open, so the text is no valid pattern. The record must still load, with
    // ok_id passing under the default.
    Load(R"({"type": "GuidManagerSettings", "guid": "guids", "name": "Guids", "_allowedPattern": "[a-"})");
    ASSERT_EQ(database.Errors().size(), 1u);
    EXPECT_NE(database.Errors()[0].find("_allowedPattern"), std::string::npos) << database.Errors()[0];
    EXPECT_TRUE(GuidManager::VerifyGuidName("ok_id", *database.Find<GuidManagerSettings>("guids")));
}

TEST(GuidManagerTest, OnlyWordCharactersAndHyphensMakeAnIdentifier) {
    // Default settings apply here. The case that ends in a line break catches a pattern whose end
    // anchor would match just before it.
    const GuidManagerSettings settings;
    const struct {
        const char* Guid;
        bool Valid;
    } cases[] = {
        {"GlobalBoolVar_continue-2", true},
        {"x", true},
        {"", false},
        {"with blank", false},
        {"dot.ted", false},
        {"slash/ed", false},
        {"trailing\n", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(GuidManager::VerifyGuidName(entry.Guid, settings), entry.Valid) << entry.Guid;
}

TEST(GuidManagerTest, AllowingAllCharactersStillRefusesTheEmptyIdentifier) {
    TempFolder folder;
    std::ofstream(folder / "guids.json") << R"({"type": "GuidManagerSettings", "guid": "guids", "name": "G",
                                               "_allowAllCharacters": true})";
    platform::AssetDatabase database;
    RegisterVersionTypes(database);
    database.LoadFolder(folder.Path());
    const auto& settings = *database.Find<GuidManagerSettings>("guids");
    EXPECT_TRUE(GuidManager::VerifyGuidName("any thing?", settings));
    EXPECT_FALSE(GuidManager::VerifyGuidName("", settings));
}

using SetGameVersionTest = platform::testing::EngineTest;

TEST_F(SetGameVersionTest, TheLabelShowsTheVersionOnlyInADevelopmentBuild) {
    GameVersion version;
    version.Major = 2;
    version.BuildName = "Night";
    // The component gets a weak reference, so the test owns the label and keeps it alive through
    // the checks.
    auto label = std::make_unique<platform::Label>("Version");
    platform::SceneObject* object = nullptr;
    LoadNow("Menu", [&](platform::Scene& scene) {
        object = &scene.CreateObject("Version");
        object->AddComponent<SetGameVersion>(&version, platform::Weak<platform::Label>(*label));
    });
    // The expectations follow the build kind, so the test holds in both. In a development build,
    // Major 2 with the other numbers left at 0 reads "2.0.0 Build 0".
    EXPECT_EQ(object->ActiveSelf(), platform::App::IsDevelopmentBuild());
    EXPECT_EQ(label->Visible, platform::App::IsDevelopmentBuild());
    EXPECT_EQ(label->Text, platform::App::IsDevelopmentBuild() ? "Night\n2.0.0 Build 0" : "");
}

} // namespace

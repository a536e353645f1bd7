/*
 * Checks how a profile and a language are chosen by exact match. Profiles are put straight into
 * the manager's data, while the supported languages come from a JSON record loaded through an
 * asset database, as authored content would. In both cases a refused choice must leave the earlier
 * one in force.
 */
#include "core/framework/FrameworkRegistration.h"
#include "core/framework/LocalizationManager.h"
#include "core/framework/ProfileManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace quelvar;
using namespace quelvar::framework;
using quelvar::platform::LogLevel;

namespace {

using ProfileAndLanguageTest = platform::testing::EngineTest;

// Both ids are taken by value and moved into the profile, so callers can pass literals.
ProfileData MakeProfile(std::string gameId, std::string systemId) {
    ProfileData profile;
    profile.SetPlayerGameId(std::move(gameId));
    profile.SetPlayerSystemId(std::move(systemId));
    return profile;
}

TEST_F(ProfileAndLanguageTest, ProfilesAreFoundByGameIdAndOptionallySystemId) {
    ProfileManager* manager = nullptr;
    LoadNow("Main", [&](platform::Scene& scene) {
        manager = &scene.CreateObject("P").AddComponent<ProfileManager>();
    });
    auto first = MakeProfile("player", "steam");
    auto second = MakeProfile("player", "store");
    // The list holds the addresses of these two locals, so they must stay in place while the
    // manager searches it. Both share a game id and differ only in system id.
    manager->Data().Profiles() = {&first, &second};

    // Without a system id the first match in list order wins; with "store" the search goes on to
    // the second.
    EXPECT_EQ(manager->GetProfile("player", std::nullopt), &first);
    EXPECT_EQ(manager->GetProfile("player", "store"), &second);
    EXPECT_EQ(manager->GetProfile("player", "other"), nullptr);

    EXPECT_TRUE(manager->SelectProfile("player", "store"));
    // The failed selection does not clear the current profile, which is still the second one
    // afterwards.
    EXPECT_FALSE(manager->SelectProfile("nobody", std::nullopt));
    EXPECT_EQ(manager->CurrentProfile(), &second);
}

TEST_F(ProfileAndLanguageTest, OnlyAnExactlySupportedLanguageIsTaken) {
    TempFolder folder;
    // The temporary stream is closed at the end of this statement, so the record is complete
    // before the folder is loaded.
    std::ofstream(folder / "languages.json")
        << R"({"type": "LocalizationData", "guid": "languages", "name": "L",
                                                   "_supportedLanguages": ["en", "pl"]})";
    platform::AssetDatabase database;
    RegisterFrameworkTypes(database);
    database.LoadFolder(folder.Path());
    // Fatal, because the lookup of "languages" below depends on a clean load.
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();

    LocalizationManager* manager = nullptr;
    LoadNow("Main", [&](platform::Scene& scene) {
        manager = &scene.CreateObject("L").AddComponent<LocalizationManager>();
    });
    manager->SetData(database.Find<LocalizationData>("languages"));
    // Removes messages from loading, so the lists below hold only what SetLanguage writes.
    log.Clear();

    EXPECT_TRUE(manager->SetLanguage("pl"));
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Changed language to pl"});
    // "EN" differs from the supported "en" only in case and is still refused, with the manager as
    // the error's context. The language set before, "pl", stays current.
    EXPECT_FALSE(manager->SetLanguage("EN"));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{manager->Describe() + ": Language EN is not supported."});
    EXPECT_EQ(manager->CurrentLanguageCode(), "pl");
    EXPECT_EQ(LocalizationManager::Localize("any"), "");
    database.Shutdown();
}

} // namespace

/*
 * Checks the game's own content against the code that reads it: the assets the scavenge scene asks
 * for, the built start scene, the characters' levels and the sound paths. Each fixture test gets a
 * fresh database, filled from the content folder once the game's types are registered, and then
 * builds scenes or reads assets from it. The log is part of the result, since an error logged on
 * the way fails the test. The sound test needs no engine; it walks the JSON files and looks up
 * each path it collects in the sound table.
 */
#include "GameRegistration.h"

#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/audio/SoundTable.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "survival/crew/Character.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::HasSubstr;

namespace {

// "Scavenge_start" as the game registers it, on the game's own content.
class ScavengeContent : public platform::testing::EngineTest {
protected:
    // The types are registered before the assets that are made of them load.
    ScavengeContent() {
        files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
        RegisterGameTypes(database);
        // The two literals join at compile time, so QUELVAR_CONTENT_DIR must be a string literal.
        database.LoadFolder(QUELVAR_CONTENT_DIR "/assets");
    }
    // The engine belongs to the base class and outlives the members below. Unloading here destroys
    // the scenes' objects while the database, screen and bundles they may use still exist.
    ~ScavengeContent() override {
        engine.Scenes().UnloadAll();
        // The folder is global state, so it is cleared for the tests that follow.
        files::SetReadOnlyDataFolder({});
    }

    UiRoot screen;
    HeadlessRenderer renderer;
    // Takes the renderer and is handed to mainBundles, so these three must stay in this order;
    // destruction then runs from the user back to what it uses.
    AssetBundles bundles{renderer};
    ScopedMainBundles mainBundles{bundles};
    AssetDatabase database;
};

// Without them every save of a played run fails with "save store is not ready".
TEST_F(ScavengeContent, TheRunsSaveEventsAndContinueFlagResolve) {
    const auto assets = ReadScavengeSceneAssets(database);

    // Asserted, not expected, because the next line reads through the pointer.
    ASSERT_NE(assets.GameProgressSaveEvent, nullptr);
    EXPECT_EQ(assets.GameProgressSaveEvent->DataTag(), "survivalGameplay");
    ASSERT_NE(assets.StatsSaveEvent, nullptr);
    EXPECT_EQ(assets.StatsSaveEvent->DataTag(), "GlobalGameData");
    ASSERT_NE(assets.IsContinueAvailable, nullptr);
    EXPECT_EQ(assets.IsContinueAvailable->Name(), "IsGameContinue");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(ScavengeContent, TheBuiltScenesJournalRegistersWithTheStatisticsSaveEvent) {
    // The menu's captain pick comes before every run.
    database.Find<Character>("char_captain")->RuntimeData().SetIsCaptain(true);
    // The scene, its components and its files are all registered before LoadScene asks for the
    // scene by name.
    RegisterScavengeScene(engine.Scenes(), database);
    RegisterShipSceneComponents();
    RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge", engine.Scenes(),
                           engine.Templates(), database);
    engine.Scenes().LoadScene("Scavenge_start", LoadSceneMode::Single);
    // One frame runs before the log and the save data are read, so errors from the first update
    // count too.
    engine.Step(FRAME_SECONDS);
    for (const auto& error : log.Texts(LogLevel::Error))
        ADD_FAILURE() << error;
    ASSERT_NE(engine.Scenes().FindScene("Scavenge_start"), nullptr);

    const auto* statistics = database.Find<SaveEvent>("save_global");
    ASSERT_NE(statistics, nullptr);
    // The journal's key in the collected data shows that it registered with this save event.
    EXPECT_THAT(statistics->CollectData(), HasSubstr("MB_StatsManager_StatsManager"));
}

// Every character can be captain; the captain's levels give its hands, speed and extra seconds.
TEST_F(ScavengeContent, EveryCharacterHasAnAvatarWhoseLevelsGiveHandsSpeedAndSeconds) {
    const auto assets = ReadScavengeSceneAssets(database);
    ASSERT_EQ(assets.AvailableCharacters.size(), 6u);
    EXPECT_EQ(assets.HandSlots, 4);
    auto& scene = LoadNow("Avatars");
    // The expected numbers follow the authored values in order. A second value of 0.2, 0.5 or 0.9
    // goes with 2, 3 or 4 hands; a third value of 0.3 goes with speed 3.5, and 0.8 or 0.9 with
    // 4.5.
    struct Expected {
        const char* Guid;
        int Seconds;
        int Hands;
        float Speed;
    };
    // Authored values: captain (0.6, 0.5, 0.8), Tobin (0.2, 0.9, 0.3), Nadia (0.3, 0.2, 0.9).
    for (const auto& [guid, seconds, hands, speed] :
         {Expected{"char_captain", 3, 3, 4.5f}, Expected{"char_tobin", 0, 4, 3.5f},
          Expected{"char_nadia", 0, 2, 4.5f}}) {
        const auto found = std::find_if(assets.AvailableCharacters.begin(), assets.AvailableCharacters.end(),
                                        [wanted = guid](const AvatarTemplate& avatar) {
                                            // An avatar without a character is passed over before
                                            // its guid is read.
                                            return avatar.Character && avatar.Character->Guid() == wanted;
                                        });
        ASSERT_NE(found, assets.AvailableCharacters.end()) << guid;
        auto& brain = scene.CreateObject(guid).AddComponent<ActorBrain>();
        // Must be set before InitAttributes, and the three getters are read after both.
        brain.Character = found->Character;
        brain.InitAttributes();
        EXPECT_EQ(brain.Intelligence(), seconds) << guid;
        EXPECT_EQ(brain.HandsCount(), hands) << guid;
        EXPECT_FLOAT_EQ(brain.Speed(), speed) << guid;
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    // A missing attribute is only a warning, which the error check above would let through.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no attribute"));
}

// Every sound path written anywhere in a JSON value, with the file it was found in.
void CollectSoundPaths(const nlohmann::ordered_json& value, const std::string& file,
                       std::map<std::string, std::string>& found) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // emplace keeps the first entry, so a path named in several files is reported with the
        // first one found.
        if (text.starts_with("event:/")) found.emplace(text, file);
    } else if (value.is_structured()) {
        // Iterating an object yields its values, so a path used as a key is not collected.
        for (const auto& item : value)
            CollectSoundPaths(item, file, found);
    }
}

// The hunt's pick-ups, drops, alarms and clock play the sounds their templates and scenes name;
// a path the table lacks plays nothing and only warns.
TEST(ScavengeSounds, EverySoundTheContentNamesIsInTheSoundTable) {
    const std::filesystem::path content = QUELVAR_CONTENT_DIR;
    const auto table = SoundTable::Load(content / "audio" / "events.json");
    std::map<std::string, std::string> named;
    for (const char* folder : {"scavenge", "scenes", "assets"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json") continue;
            const auto text = files::ReadFile(entry.path());
            ASSERT_TRUE(text) << entry.path();
            CollectSoundPaths(json::Parse(*text), entry.path().lexically_relative(content).string(), named);
        }
    // Two known paths prove that the walk found something; with an empty map the loop below would
    // pass without checking anything.
    EXPECT_TRUE(named.contains("event:/Scavenge/SFX/Action/PickUp")) << "the item templates name it";
    EXPECT_TRUE(named.contains("event:/Scavenge/SFX/Action/DropToShuttle")) << "the pod's drop effect";
    for (const auto& [path, file] : named)
        EXPECT_NE(table.FindEvent(path), nullptr) << path << " (named in " << file << ")";
}

} // namespace

/*
 * Loads a save event and two sound slots from JSON files and follows a slot's path through
 * changing, saving, resetting and loading. The slots come from an asset database, as they would
 * with real content, and one of them names no save event, so it has to work outside the save. The
 * pointers in the fixture belong to the database and are valid until TearDown shuts it down.
 */
#include "core/sound/SoundSlot.h"
#include "core/save/SaveEvent.h"
#include "core/save/SaveRegistration.h"
#include "core/sound/SoundRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quelvar;
using platform::CapturingLogSink;
using platform::LogLevel;

namespace {

// A content folder with one save event and two slots, one of them unsaved.
class SoundSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_folder);
        Write("event.json", R"({"type": "SaveEvent", "guid": "survivalGameplay", "name": "Survival",
                                "_dataTag": "survivalGameplay"})");
        Write("music.json", R"({"type": "SoundSlot", "guid": "soundSlot_music", "name": "Music",
                                "_saveEvent": "survivalGameplay", "_defaultSoundEventName": "event:/Menu/MainTheme"})");
        Write("loose.json", R"({"type": "SoundSlot", "guid": "soundSlot_loose", "name": "Loose",
                                "_defaultSoundEventName": "event:/Loose"})");
        // Both kinds of type must be known before the folder is loaded, as its files name them in
        // their type field.
        RegisterSaveTypes(_database);
        RegisterSoundTypes(_database);
        _database.LoadFolder(_folder);
        // Checked before the lookups, so a broken file is reported with its message and the test
        // body does not run with null pointers.
        ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
        event = _database.Find<SaveEvent>("survivalGameplay");
        music = _database.Find<SoundSlot>("soundSlot_music");
        loose = _database.Find<SoundSlot>("soundSlot_loose");
    }
    void TearDown() override {
        _database.Shutdown();
        std::filesystem::remove_all(_folder);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is loaded.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }

    // Declared before the database, so it already captures messages while the assets load; one
    // test looks for such a message.
    CapturingLogSink log;
    SaveEvent* event = nullptr;
    SoundSlot* music = nullptr;
    SoundSlot* loose = nullptr;

private:
    // The process id keeps tests that run in parallel processes out of each other's folder.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("quelvar-slots-" + std::to_string(::getpid()));
    platform::AssetDatabase _database;
};

} // namespace

TEST_F(SoundSlotTest, AChangedPathSurvivesSaveAndLoadAndANewGameResetsIt) {
    EXPECT_EQ(music->SoundEventName(), "event:/Menu/MainTheme");
    EXPECT_EQ(music->GuidPrefix(), "soundSlot");
    music->SetSoundEventName("event:/Survival/Pipkin");
    const std::string saved = event->CollectData();
    // The text holds the changed path under the slot's guid, followed by the version record. The
    // loose slot does not appear.
    EXPECT_EQ(saved, R"({soundSlot_music:{"Value":"event:/Survival/Pipkin"},SAVE_VERSION:{"Version":1}})");

    // Puts the slot back to its default, so the path found after the load cannot be a leftover
    // from before.
    event->ResetGame();
    EXPECT_EQ(music->SoundEventName(), "event:/Menu/MainTheme");
    // Loading takes three steps: the event receives the text, SendData passes the records to the
    // members, and FinishLoad closes the load.
    event->SetLoadedData(saved);
    EXPECT_TRUE(event->SendData());
    event->FinishLoad();
    EXPECT_EQ(music->SoundEventName(), "event:/Survival/Pipkin");

    // Registering again (the asset enabled once more) reads the loaded record back.
    music->Unregister();
    music->Register();
    EXPECT_EQ(music->SoundEventName(), "event:/Survival/Pipkin");
    // A reset must win even after a record was read back on registering.
    event->ResetGame();
    EXPECT_EQ(music->SoundEventName(), "event:/Menu/MainTheme");
}

TEST_F(SoundSlotTest, RecordsSetThePathAsTheyStand) {
    // An empty path is a value like any other and does not bring the default back; the default
    // returns with ResetData or ResetGame.
    music->Deserialize(R"({"Value":""})");
    EXPECT_EQ(music->SoundEventName(), "");
    music->Deserialize(R"({"Value":"event:/Other"})");
    music->Deserialize("{}");
    EXPECT_EQ(music->SoundEventName(), "event:/Other") << "a record without the field changes nothing";
    // Text that is not JSON raises an exception, unlike a valid record that lacks the field.
    EXPECT_THROW(music->Deserialize("not json"), std::exception);
}

TEST_F(SoundSlotTest, ASlotWithoutSaveEventWorksUnsaved) {
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Sound slot Loose has not set Save Event"));
    EXPECT_EQ(loose->SoundEventName(), "event:/Loose");
    loose->SetSoundEventName("event:/Elsewhere");
    // The slot's guid is absent from the collected text, so its changed path is not saved.
    EXPECT_EQ(event->CollectData().find("soundSlot_loose"), std::string::npos);
    // No event resets this slot, so ResetData is called on it directly and restores the path from
    // its file.
    loose->ResetData();
    EXPECT_EQ(loose->SoundEventName(), "event:/Loose");
    EXPECT_TRUE(*music == *music);
    EXPECT_FALSE(*music == *loose);
    // The hash is that of the guid text, so changing a slot's path leaves its place in a hash
    // container intact.
    EXPECT_EQ(std::hash<SoundSlot>()(*music), std::hash<std::string>()("soundSlot_music"));
}

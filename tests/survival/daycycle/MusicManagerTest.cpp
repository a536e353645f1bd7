/*
 * Runs the music manager over a headless audio output and checks which music it picks from three
 * crew flags and a planet number, and that the ambience plays beside it. The manager gets pointers
 * to those variables, so a test sets them first, then adds the manager and steps the engine past
 * the fade-out before looking at what plays. Rounds within one test share the audio output and
 * have to silence it in between.
 */
#include "survival/daycycle/MusicManager.h"

#include "core/sound/SoundSlot.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/audio/Bus.h"
#include "platform/audio/TestSounds.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// Five sound slots over a headless audio table, and the flags that choose the music.
class MusicManagerTest : public platform::testing::EngineTest {
protected:
    MusicManagerTest() {
        SoundTable table;
        table.AddBus("bus:/Master/Music");
        table.AddBus("bus:/Master/Ambience");
        // The order of the names is the order of the slots, which AddManager and the tests address
        // by index: 0 is Music and 4 is Ambient.
        for (const char* name : {"Music", "Tovin", "Pellrik", "Pipkin", "Ambient"}) {
            const std::string path = std::string("event:/") + name;
            const std::string bus = path == "event:/Ambient" ? "bus:/Master/Ambience" : "bus:/Master/Music";
            table.AddEvent(path, {sounds.Wav(std::string(name) + ".wav", 30), bus, true, 0});
            slots.emplace_back(std::make_unique<SoundSlot>())->SetSoundEventName(path);
        }
        // Built last because the finished table is moved into it; that is also why the member is
        // optional.
        audio.emplace(std::move(table));
        engine.Scenes().RegisterScene("Survival", [](Scene&) {});
    }

    MusicManager& AddManager() {
        // Filled by position: five slots, three bus paths, then the addresses of the flags and the
        // planet, which must stay alive as long as the manager.
        MusicManagerSettings settings{slots[0].get(), slots[1].get(), slots[2].get(),
                                      slots[3].get(), slots[4].get(), "bus:/Master/Music",
                                      "bus:/",        "bus:/",        &tovin,
                                      &pellrik,       &pipkin,        &planet};
        // Additive, so scenes already loaded stay. The step lets the load finish, since the scene
        // is looked up and used right after it.
        engine.Scenes().LoadScene("Survival", LoadSceneMode::Additive);
        engine.Step(FRAME_SECONDS);
        auto& scene = *engine.Scenes().FindScene("Survival");
        auto& manager = scene.CreateObject("Music").AddComponent<MusicManager>(settings);
        // The old music's fade-out comes first.
        for (double t = 0; t < MusicManager::DEFAULT_FADE_OUT_TIME + 0.5; t += FRAME_SECONDS)
            engine.Step(FRAME_SECONDS);
        return manager;
    }

    // Declared before the audio, so the sound files outlast the output that plays them.
    platform::testing::TempSounds sounds;
    std::optional<platform::testing::HeadlessAudio> audio;
    std::vector<std::unique_ptr<SoundSlot>> slots;
    GlobalBoolVariable tovin;
    GlobalBoolVariable pellrik;
    GlobalBoolVariable pipkin;
    GlobalIntVariable planet;
};

// Filled and unpacked by position, so the order of the fields must match the case table and the
// names in the loop. An empty Parameter means that the music parameter was not set.
struct MusicCase {
    bool Tovin;
    bool Pellrik;
    bool Pipkin;
    int Planet;
    std::string Expected;
    std::optional<float> Parameter;
};

TEST_F(MusicManagerTest, TheMusicOfASpecialCrewMemberComesFirstOtherwiseThePlanetsMusic) {
    // Pellrik comes before Tovin, and Tovin before Pipkin. Without a flag the general music plays
    // and gets the planet as its parameter, 2 as 2.0, while -1 sets none. Crew music gets none
    // even at planet 2.
    const std::vector<MusicCase> cases = {{false, false, false, 2, "event:/Music", 2.0f},
                                          {false, false, false, -1, "event:/Music", std::nullopt},
                                          {true, false, true, 2, "event:/Tovin", std::nullopt},
                                          {true, true, true, 2, "event:/Pellrik", std::nullopt},
                                          {false, false, true, 1, "event:/Pipkin", std::nullopt}};
    for (const auto& [isTovin, isPellrik, isPipkin, planetValue, expected, parameter] : cases) {
        SCOPED_TRACE(expected + " at planet " + std::to_string(planetValue));
        tovin.Value = isTovin;
        pellrik.Value = isPellrik;
        pipkin.Value = isPipkin;
        planet.Value = planetValue;
        auto& manager = AddManager();
        const auto playing = audio->Output().Playing();
        EXPECT_NE(std::find(playing.begin(), playing.end(), expected), playing.end());
        EXPECT_NE(std::find(playing.begin(), playing.end(), "event:/Ambient"), playing.end());
        EXPECT_EQ(manager.MusicEvent().GetParameter(MusicManager::MUSIC_PARAMETER), parameter);
        // Unloading the scene ends the manager, and stopping the root bus at once cuts what still
        // sounds. Otherwise the last round's music could still be in the playing list of the next.
        // The steps let both take effect.
        engine.Scenes().UnloadScene("Survival");
        engine.Step(FRAME_SECONDS);
        audio->System().GetBus("bus:/").StopAllEvents(StopMode::Immediate);
        engine.Step(FRAME_SECONDS);
    }
}

TEST_F(MusicManagerTest, AMissingSlotPlaysNoMusicAndWarns) {
    slots[2]->SetSoundEventName("");
    AddManager();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Music SoundSlot not set or invalid in MusicManager."));
    const auto playing = audio->Output().Playing();
    // Compares the whole list, so a music event still playing fails it, and so does a missing
    // ambience.
    EXPECT_EQ(playing, std::vector<std::string>{"event:/Ambient"});
}

} // namespace

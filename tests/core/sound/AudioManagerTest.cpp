/*
 * Plays generated sound files through an AudioManager without a sound device and checks which
 * files were started, when and how. A test adjusts the settings, calls Create to load a scene with
 * the manager, and then moves game time and audio on together in TrackStarts. The headless output
 * keeps a list of calls, from which the tests pick the Play entries.
 */
#include "core/sound/AudioManager.h"
#include "platform/audio/TestSounds.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using platform::testing::HeadlessAudio;
using platform::testing::TempSounds;
using ::testing::ElementsAre;

namespace {

// Three tracks of 0.9 s and two short sounds, on an object with two sources.
class AudioManagerTest : public platform::testing::EngineTest {
protected:
    AudioManagerTest() : audio(SoundTable()) {
        for (const char* name : {"a", "b", "c"})
            settings.MusicCollection.push_back({name, sounds.Wav(name + std::string(".wav"), 0.9)});
        // The middle entry has neither name nor clip, yet it takes up an index: beep is 0 and boop
        // is 2.
        settings.SoundCollection = {
            {"beep", sounds.Wav("beep.wav", 0.2)}, {"", {}}, {"boop", sounds.Wav("boop.wav", 0.2)}};
        settings.SoundVolume = 0.5f;
    }

    // The settings are handed over here, so a test has to change them before this call. The first
    // track starts during the load.
    AudioManager& Create() {
        AudioManager* manager = nullptr;
        LoadNow("Menu", [&](Scene& scene) {
            auto& object = scene.CreateObject("Audio");
            object.AddComponent<AudioSource>();
            object.AddComponent<AudioSource>();
            manager = &object.AddComponent<AudioManager>(settings);
        });
        return *manager;
    }

    // The tracks started, second by second of game time.
    std::vector<std::string> TrackStarts(int seconds) {
        std::vector<std::string> starts;
        const int frames = static_cast<int>(seconds / FRAME_SECONDS);
        for (int frame = 0; frame < frames; ++frame) {
            // Taken before the step, so that starts caused by either the engine or the audio
            // update of this frame are counted.
            const size_t before = audio.Output().Calls().size();
            engine.Step(FRAME_SECONDS);
            audio.System().Update(FRAME_SECONDS);
            const auto& calls = audio.Output().Calls();
            for (size_t i = before; i < calls.size(); ++i)
                if (calls[i].Kind == AudioCallKind::Play)
                    starts.push_back(calls[i].File.stem().string() + "@" +
                                     std::to_string(static_cast<int>(engine.Clock().GameTime() * 10)));
        }
        return starts;
    }

    // Declared before audio and therefore destroyed after it, so the files outlast the system that
    // plays them.
    TempSounds sounds;
    HeadlessAudio audio;
    AudioManager::Settings settings;
};

} // namespace

TEST_F(AudioManagerTest, ThePlaylistLoopsWithSilenceBetweenTracks) {
    Create();
    // A track is found stopped at the first half-second check after its end; 2 s of silence follow.
    EXPECT_THAT(TrackStarts(14), ElementsAre("b@30", "c@60", "a@90", "b@120"));
}

TEST_F(AudioManagerTest, WithoutLoopingThePlaylistEndsAfterItsLastTrack) {
    settings.LoopMusic = false;
    Create();
    // Twenty seconds would leave room for several more starts, so the list ending at c shows that
    // the playlist has stopped for good.
    EXPECT_THAT(TrackStarts(20), ElementsAre("b@30", "c@60"));
}

TEST_F(AudioManagerTest, StopMusicLetsTheTrackEndAndStartsNoOther) {
    AudioManager& manager = Create();
    manager.StopMusic();
    // The run is longer than track and silence together, so b would have shown up at 3 s had the
    // playlist gone on.
    EXPECT_THAT(TrackStarts(10), ElementsAre());
    manager.PlayMusic();
    // PlayMusic takes the playlist up again with a, not with b.
    EXPECT_EQ(audio.Output().Played().back(), (sounds.Folder() / "a.wav").generic_string());
}

TEST_F(AudioManagerTest, SoundsPlayByNameOrIndexOnTheFirstSource) {
    AudioManager& manager = Create();
    EXPECT_EQ(AudioManager::Instance(), &manager);
    // Removes the start of track a, so only the sounds requested below are in the list.
    audio.Output().ClearCalls();
    manager.PlaySound("boop");
    manager.PlaySound("nothing");
    manager.PlaySound(0);
    // The collection has three entries, so 3 is the first index past the end; like the unknown
    // name above, it plays nothing.
    manager.PlaySound(3);
    manager.PlaySoundLoop("beep");
    const auto& calls = audio.Output().Calls();
    std::vector<std::string> plays;
    for (const auto& call : calls)
        if (call.Kind == AudioCallKind::Play)
            plays.push_back(call.File.stem().string() + (call.Loop ? " loop " : " once ") +
                            std::to_string(call.Volume));
    // The volume is the SoundVolume of 0.5 from the settings, printed by to_string with six
    // decimals.
    EXPECT_THAT(plays, ElementsAre("boop once 0.500000", "beep once 0.500000", "beep loop 0.500000"));
    // Each clip cut the one before it short.
    EXPECT_THAT(audio.Output().Playing(), ElementsAre((sounds.Folder() / "a.wav").generic_string(),
                                                      (sounds.Folder() / "beep.wav").generic_string()));
}

/*
 * Plays sounds, switches music and fills sound slots through the nodes of the "it_sounds" graph,
 * on an audio device without output. Time passes only when a test steps it: Frame moves the game
 * and then the audio, while an update of 0 lets the device take up pending sounds with no time
 * passing. Tests read the device's record of played events to learn when a sound began. The music
 * test also swaps the installed end-of-day manager to cover each missing link.
 */
#include "nodes/items/ItemNodeTest.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundSlot.h"
#include "graph/runtime/EndOfDayManagerService.h"
#include "platform/audio/TestSounds.h"
#include "survival/daycycle/MusicManager.h"

#include <optional>

namespace quelvar::testing {
namespace {

using platform::LogLevel;
constexpr const char* SOUNDS = "it_sounds";
constexpr double FRAME = platform::Time::FIXED_STEP_SECONDS;

// Only the music manager matters here; it starts as null, so a test can first check the answer to
// a manager without music.
struct FakeEndOfDay : platform::Trackable, IEndOfDayManagerService {
    int32_t AcutalDay() const override { return 1; }
    RationingManager* GetRationingManager() const override { return nullptr; }
    MusicManager* SurvivalMusicManager() const override { return Music; }
    MusicManager* Music = nullptr;
};

// Headless audio with a short beep and a long music, and the persistent game manager.
class SoundNodesTest : public ItemNodeTest {
protected:
    SoundNodesTest() {
        platform::SoundTable table;
        table.AddBus("bus:/Master/Music");
        table.AddEvent("event:/Beep", {sounds.Wav("beep.wav", 0.1), "bus:/Master", false, 0});
        table.AddEvent("event:/Music", {sounds.Wav("music.wav", 30), "bus:/Master/Music", true, 0});
        // The table is moved into the device, so all buses and events must be added before this
        // line; the optional allows that late construction.
        audio.emplace(std::move(table));
        world.scene->CreateObject("Game").AddComponent<GameManager>(GameManager::Settings{});
        world.Step();
    }
    ~SoundNodesTest() override { EndOfDayManagerService::Uninstall(endOfDay); }

    // One frame of the game and of the audio device.
    void Frame() {
        // The game goes first, so a sound it starts is picked up by the audio update of the same
        // frame.
        world.Step();
        audio->System().Update(FRAME);
    }
    bool Started() const { return !audio->Output().Played().empty(); }
    // Game frames until the sound starts.
    int FramesUntilStarted(int limit) {
        // Returns 0 if a sound has already started, and the limit if none does, so a silent
        // failure ends as a wrong count and not as an endless loop.
        int frames = 0;
        for (; !Started() && frames < limit; ++frames)
            Frame();
        return frames;
    }

    platform::testing::TempSounds sounds;
    std::optional<platform::testing::HeadlessAudio> audio;
    FakeEndOfDay endOfDay;
};

TEST_F(SoundNodesTest, ASoundWithoutADelayStartsBeforeTheNextNodeAndIsReleased) {
    Run(SOUNDS, "Play Now");
    EXPECT_EQ(ItemFlowsEnded, 1);
    audio->System().Update(0);
    ASSERT_EQ(audio->Output().Played(), std::vector<std::string>{"event:/Beep"}) << "no frame has passed";
    EXPECT_FLOAT_EQ(audio->Output().Calls().front().Volume, 0.8f);
    // Half a second is well past the 0.1 second beep, so its instance must be gone.
    audio->Advance(0.5);
    EXPECT_EQ(audio->System().InstanceCount(), 0u) << "released once started";
}

TEST_F(SoundNodesTest, ADelayedSoundWaitsInGameTimeThenAFrameAndOutlivesItsScene) {
    Run(SOUNDS, "Play Next Frame");
    audio->System().Update(0);
    EXPECT_FALSE(Started()) << "a delay of 0 still waits";
    EXPECT_EQ(FramesUntilStarted(5), 1);

    // Clears the record of played events; otherwise Started would still be true from the previous
    // sound.
    audio->Output().ClearCalls();
    Run(SOUNDS, "Play Later");
    const int delay = static_cast<int>(2 / FRAME);
    EXPECT_EQ(FramesUntilStarted(1000), delay);

    audio->Output().ClearCalls();
    Run(SOUNDS, "Play Later");
    // Half of the wait passes, then 50 frames at time scale 0 that must not count towards it.
    for (int frame = 0; frame < delay / 2; ++frame)
        Frame();
    world.engine.Clock().SetTimeScale(0);
    for (int frame = 0; frame < 50; ++frame)
        Frame();
    world.engine.Clock().SetTimeScale(1);
    world.engine.Scenes().UnloadScene("Survival");
    // Subtracting keeps the sum right for an odd count: a delay of 101 frames splits into 50 and
    // 51.
    EXPECT_EQ(FramesUntilStarted(1000), delay - delay / 2)
        << "the pause lengthens the wait, the scene may go";
    // The three flows ended without waiting for their sounds.
    EXPECT_EQ(ItemFlowsEnded, 3);
}

TEST_F(SoundNodesTest, TheMusicSwitchesThroughTheEndOfDayManagerOrTheFlowGoesOn) {
    {
        // The fake is destroyed at the closing brace while still installed; its lifetime token
        // lets the service notice that.
        FakeEndOfDay gone;
        EndOfDayManagerService::Install(gone, gone.LifetimeToken());
    }
    Run(SOUNDS, "Music");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"End of day manager instance is null"})
        << "a manager that is gone reads as none";
    EndOfDayManagerService::Install(endOfDay, endOfDay.LifetimeToken());
    log.Clear();
    Run(SOUNDS, "Music");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Music Manager in End of day manager is null"});

    auto& music = world.scene->CreateObject("Music").AddComponent<MusicManager>(MusicManagerSettings{});
    endOfDay.Music = &music;
    const struct {
        const char* Node;
        // Empty means that the parameter is not set on the event at all, which differs from 0.
        std::optional<float> Parameter;
    } cases[] = {{"Music", 0.0f}, {"Music Default", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node);
        Run(SOUNDS, c.Node);
        // Runs half a second beyond the fade-out, so the new music has taken over before it is
        // inspected.
        for (double t = 0; t < MusicManager::DEFAULT_FADE_OUT_TIME + 0.5; t += FRAME)
            Frame();
        EXPECT_TRUE(music.MusicEvent().IsValid());
        EXPECT_EQ(music.MusicEvent().GetParameter(MusicManager::MUSIC_PARAMETER), c.Parameter);
    }
    // All four runs reach the end, including the two that only logged an error.
    EXPECT_EQ(ItemFlowsEnded, 4);
}

TEST_F(SoundNodesTest, SoundSlotsAndVoices) {
    auto& slot = Get<SoundSlot>("it_slot");
    Run(SOUNDS, "Set Slot");
    EXPECT_EQ(slot.SoundEventName(), "event:/Other");
    Run(SOUNDS, "Clear Slot");
    EXPECT_EQ(slot.SoundEventName(), "") << "an empty path is stored too";
    std::string failure = FailureOf([&] { Run(SOUNDS, "Set No Slot"); });
    EXPECT_NE(failure.find("EE_setSoundSlotEventNode needs a sound slot"), std::string::npos) << failure;

    ProbeValues["Crew Member"] = NodeValue(&Ada());
    EXPECT_EQ(Pull<SoundSlot*>(SOUNDS, "Voice"), &Get<SoundSlot>("voice_ada"));
    ProbeValues["Crew Member"] = NodeValue();
    failure = FailureOf([&] { Pull(SOUNDS, "Voice"); });
    EXPECT_NE(failure.find("No character provided for Get Sound Slot For Character Node!"), std::string::npos)
        << failure;
    failure = FailureOf([&] { Pull(SOUNDS, "Voice", 1); });
    EXPECT_NE(failure.find("EE_getSoundSlotForCharacterNode doesn't have output of id 1"), std::string::npos)
        << failure;
    // The valid pull and the one without a member each read the probe; the bad output id is
    // refused before that.
    EXPECT_EQ(ProbePullCounts["Crew Member"], 2);
    EXPECT_EQ(ItemFlowsEnded, 2);
}

} // namespace
} // namespace quelvar::testing

/*
 * Plays a WAV file through MixerAudioOutput and checks that a paused voice still counts as
 * playing, a stopped one does not, and a missing file gives no voice.
 */
#include "platform/audio/MixerAudioOutput.h"
#include "platform/audio/TestSounds.h"

#include <gtest/gtest.h>

using namespace quelvar::platform;

// Runs on SDL's dummy audio driver, which mixes into nothing in real time.
TEST(MixerAudioOutput, PlaysAndStopsAWavFile) {
    quelvar::platform::testing::TempSounds sounds;
    MixerAudioOutput output;
    if (!output.IsOpen()) GTEST_SKIP() << "no audio driver here";

    // Five seconds long, so it should not end by itself during the checks.
    const VoiceId voice = output.Play({"event:/Click", sounds.Wav("click.wav", 5), 0.5f, false, false});
    ASSERT_NE(voice, NO_VOICE);
    EXPECT_TRUE(output.IsPlaying(voice));
    output.SetPaused(voice, true);
    EXPECT_TRUE(output.IsPlaying(voice));
    output.Stop(voice, 0);
    EXPECT_FALSE(output.IsPlaying(voice));
    output.Update(0);

    EXPECT_EQ(output.Play({"event:/Lost", sounds.Folder() / "lost.wav", 1, false, false}), NO_VOICE);
}

/*
 * Drives AudioSystem over a headless output and checks playback states, the output's voices and
 * the captured log. Time passes only in Advance, in steps of 0.05 seconds, so the clip lengths
 * chosen in the fixture decide exactly when a sound ends. Handles to unknown events or buses are
 * invalid but can still be called, and the log tells what went wrong. The SoundTable tests read
 * their table from a JSON file instead of building it in code.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/audio/TestSounds.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace quelvar::platform;
using quelvar::platform::testing::HeadlessAudio;
using quelvar::platform::testing::TempSounds;

namespace {

// The sounds are declared before the audio so that they are destroyed after it, and the WAV folder
// outlives the system that plays from it.
struct AudioFixture : ::testing::Test {
    TempSounds sounds;
    std::unique_ptr<HeadlessAudio> audio;

    void SetUp() override {
        SoundTable table;
        // Naming a bus brings in those above it: the tests use bus:/Master and bus:/ although
        // neither is added here.
        table.AddBus("bus:/Master/Music");
        table.AddBus("bus:/Master/SFX");
        table.AddBank("SFX_Scavenge");
        table.AddEvent("event:/Click", {sounds.Wav("click.wav", 0.2), "bus:/Master/SFX", false, 0});
        // The last value is the fade-out in seconds, which the StopAllEvents test relies on.
        table.AddEvent("event:/Theme", {sounds.Wav("theme.wav", 1), "bus:/Master/Music", true, 0.5f});
        // This file is never written, so the event is known but cannot sound.
        table.AddEvent("event:/Lost", {sounds.Folder() / "lost.wav", "bus:/Master/SFX", false, 0});
        audio = std::make_unique<HeadlessAudio>(std::move(table));
    }
    AudioSystem& System() const { return audio->System(); }
};

} // namespace

TEST_F(AudioFixture, AnInstanceStartsPlaysAndStopsWithItsSound) {
    const EventInstance click = System().CreateInstance("event:/Click");
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped);
    click.Start();
    // Start alone does not reach Playing; that takes an update.
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Starting);
    audio->Advance(0.05);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Playing);
    // Together with the step before, 0.25 seconds have passed, more than the clip's 0.2. The
    // instance ends but stays valid, since only a release removes it.
    audio->Advance(0.2);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_TRUE(click.IsValid());

    // Released while sounding, it goes once it ends; stopped, at once.
    click.Start();
    click.Release();
    audio->Advance(0.1);
    EXPECT_TRUE(click.IsValid());
    audio->Advance(0.15);
    EXPECT_FALSE(click.IsValid());
    EXPECT_EQ(click.GetPlaybackState(), std::nullopt);
    // The output lists each start, so the replayed instance appears twice.
    EXPECT_EQ(audio->Output().Played(), (std::vector<std::string>{"event:/Click", "event:/Click"}));
}

TEST_F(AudioFixture, OneShotsReleaseThemselves) {
    System().PlayOneShot("event:/Click");
    System().PlayOneShot("event:/Click", {1, 2, 3});
    EXPECT_EQ(audio->Output().Playing().size(), 2u);
    EXPECT_EQ(System().LastOneShotPosition(), (Vector3{1, 2, 3}));
    // Long enough for both clips of 0.2 seconds to run out.
    audio->Advance(0.3);
    EXPECT_TRUE(audio->Output().Playing().empty());
    // Nothing is left behind: a new instance is the only one there.
    const EventInstance later = System().CreateInstance("event:/Click");
    later.Release();
    EXPECT_FALSE(later.IsValid());
}

TEST_F(AudioFixture, UnknownEventsAndMissingFilesAreWarningsOnly) {
    CapturingLogSink log;
    const EventInstance unknown = System().CreateInstance("event:/Nowhere");
    // An unknown event gives an invalid handle. Start and SetVolume on it do nothing harmful, and
    // its state is empty rather than Stopped.
    EXPECT_FALSE(unknown.IsValid());
    unknown.Start();
    unknown.SetVolume(0.5f);
    EXPECT_EQ(unknown.GetPlaybackState(), std::nullopt);
    System().PlayOneShot("");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "event:/Nowhere"));

    // Unlike the unknown event, this one has an entry in the table, so its instance reports
    // Stopped instead of no state.
    const EventInstance lost = System().CreateInstance("event:/Lost");
    lost.Start();
    lost.Start();
    audio->Advance(0.05);
    EXPECT_EQ(lost.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u) << "one warning per missing file, not per start";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AudioFixture, BusesScaleMuteAndPauseTheVoicesBelowThem) {
    const EventInstance theme = System().CreateInstance("event:/Theme");
    theme.SetVolume(0.5f);
    theme.Start();
    System().PlayOneShot("event:/Click");
    // Calls are in the order of starting, so the theme comes first and the click second.
    const auto& calls = audio->Output().Calls();
    const VoiceId themeVoice = calls[0].Voice;
    const VoiceId clickVoice = calls[1].Voice;

    System().GetBus("bus:/Master").SetVolume(0.5f);
    // A voice's volume is its instance's times that of the buses above it: 0.5 * 0.5 gives 0.25
    // for the theme, and 1 * 0.5 gives 0.5 for the click.
    EXPECT_FLOAT_EQ(audio->Output().VolumeOf(themeVoice), 0.25f);
    System().GetBus("bus:/Master/Music").SetMute(true);
    EXPECT_EQ(audio->Output().VolumeOf(themeVoice), 0.0f);
    EXPECT_FLOAT_EQ(audio->Output().VolumeOf(clickVoice), 0.5f);
    // Muting leaves the set volumes alone, so unmuting brings back 0.25 without setting anything
    // again.
    System().GetBus("bus:/Master/Music").SetMute(false);
    EXPECT_FLOAT_EQ(audio->Output().VolumeOf(themeVoice), 0.25f);

    // A paused bus holds its voices where they are.
    System().GetBus("bus:/Master/SFX").SetPaused(true);
    // Five times the clip's length; without the pause it would have ended long ago.
    audio->Advance(1);
    EXPECT_TRUE(audio->Output().IsPlaying(clickVoice));
    System().GetBus("bus:/Master/SFX").SetPaused(false);
    audio->Advance(0.25);
    EXPECT_FALSE(audio->Output().IsPlaying(clickVoice));

    CapturingLogSink log;
    EXPECT_FALSE(System().GetBus("bus:/Master/Voices").IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bus:/Master/Voices"));
}

TEST_F(AudioFixture, StopAllEventsFadesOutOnlyTheBusItIsAskedOf) {
    const EventInstance theme = System().CreateInstance("event:/Theme");
    const EventInstance click = System().CreateInstance("event:/Click");
    theme.Start();
    click.Start();
    audio->Advance(0.05);

    System().GetBus("bus:/Master/Music").StopAllEvents(StopMode::AllowFadeOut);
    EXPECT_EQ(theme.GetPlaybackState(), PlaybackState::Stopping);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Playing);
    // The theme fades for 0.5 seconds. After 0.3 it is still stopping, and after 0.55 it has
    // stopped.
    audio->Advance(0.3);
    EXPECT_EQ(theme.GetPlaybackState(), PlaybackState::Stopping);
    audio->Advance(0.25);
    EXPECT_EQ(theme.GetPlaybackState(), PlaybackState::Stopped);

    theme.Start();
    // The root bus reaches the theme through its parents, and Immediate skips the fade. The click
    // has already run out by now, as 0.6 seconds have passed since it started.
    System().GetBus("bus:/").StopAllEvents(StopMode::Immediate);
    EXPECT_EQ(theme.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_TRUE(audio->Output().Playing().empty());
}

TEST_F(AudioFixture, InstancesKeepTheirParametersAndBanksTheirState) {
    const EventInstance theme = System().CreateInstance("event:/Theme");
    // A parameter that was never set has no value, which differs from being zero.
    EXPECT_EQ(theme.GetParameter("MusicPar"), std::nullopt);
    theme.SetParameter("MusicPar", 2);
    EXPECT_EQ(theme.GetParameter("MusicPar"), 2.0f);

    CapturingLogSink log;
    EXPECT_TRUE(System().LoadBank("SFX_Scavenge"));
    EXPECT_TRUE(System().IsBankLoaded("SFX_Scavenge"));
    System().UnloadBank("SFX_Scavenge");
    EXPECT_FALSE(System().IsBankLoaded("SFX_Scavenge"));
    // The fixture's table holds only SFX_Scavenge, so this bank is refused with a warning.
    EXPECT_FALSE(System().LoadBank("SFX_Menu"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SFX_Menu"));
}

TEST_F(AudioFixture, ThePlainSourcesPauseTogether) {
    // A plain clip is given by file and volume, without an event or a bus, so it is paused through
    // SetSourcesPaused.
    const VoiceId clip = System().PlayClip(sounds.Wav("step.wav", 0.2), 0.8f, false);
    System().SetSourcesPaused(true);
    audio->Advance(1);
    EXPECT_TRUE(System().IsClipPlaying(clip));
    // A clip started during the pause waits for its end too.
    const VoiceId later = System().PlayClip(sounds.Wav("step.wav", 0.2), 1, false);
    EXPECT_TRUE(audio->Output().Calls().back().Paused);
    System().SetSourcesPaused(false);
    // Neither clip moved on during the pause, so both need their full 0.2 seconds from here.
    audio->Advance(0.25);
    EXPECT_FALSE(System().IsClipPlaying(clip));
    EXPECT_FALSE(System().IsClipPlaying(later));
}

TEST(SoundTable, ReportsBadEntriesAndKeepsTheRest) {
    TempSounds sounds;
    const auto file = sounds.Folder() / "events.json";
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before Load reads it.
    std::ofstream(file) << R"({"Buses": ["bus:/Master/SFX", "Master"],
        "Events": {"event:/Good": {"File": "good.wav", "Bus": "bus:/Master/SFX"},
                   "event:/NoFile": {"Bus": "bus:/Master/SFX"},
                   "event:/OffBus": {"File": "off.wav", "Bus": "bus:/Master/Voices"}}})";
    CapturingLogSink log;
    const SoundTable table = SoundTable::Load(file);
    ASSERT_NE(table.FindEvent("event:/Good"), nullptr);
    // File names in the table are taken relative to the folder of the JSON file.
    EXPECT_EQ(table.FindEvent("event:/Good")->File, sounds.Folder() / "good.wav");
    EXPECT_EQ(table.FindEvent("event:/NoFile"), nullptr);
    EXPECT_EQ(table.FindEvent("event:/OffBus"), nullptr);
    EXPECT_TRUE(table.HasBus("bus:/Master"));
    EXPECT_TRUE(table.HasBus("bus:/"));
    const auto errors = log.Texts(LogLevel::Error);
    // Asserted, because the lines below index into the list. The bad bus comes first, then the
    // events in file order.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Master: is not a bus path"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("event:/NoFile"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("event:/OffBus"), std::string::npos) << errors[2];
}

TEST(SoundTable, TheShippedTableIsCompleteAndEveryFileIsThere) {
    CapturingLogSink log;
    const SoundTable table =
        SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" / "events.json");
    // Load drops bad entries and goes on, so without this check the loop over the events below
    // could pass on a table with gaps.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_NE(table.FindEvent("event:/Menu/MainTheme"), nullptr);
    for (const auto& bus : {"bus:/Master", "bus:/Master/Music", "bus:/Master/SFX", "bus:/Master/Animation",
                            "bus:/Master/UIMenu"})
        EXPECT_TRUE(table.HasBus(bus)) << bus;
    EXPECT_TRUE(table.HasBank("SFX_Scavenge"));
    for (const auto& [path, info] : table.Events())
        EXPECT_TRUE(std::filesystem::exists(info.File)) << path << ": " << info.File;
}

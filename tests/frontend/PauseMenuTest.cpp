/*
 * Plays the pause menu inside a running campaign, with keys and focus notices fed in by hand and
 * sound sent to a headless output. Each frame first collects the queued input and then steps the
 * engine, so a press made in a test reaches the menu in the next frame. Direct calls such as
 * TogglePauseGame skip the input and are checked without a step. What a pause did is read from the
 * time scale, three audio buses, the panel object and the settings file on disk. The time scale is
 * static state, so the fixture resets it around each test.
 */
#include "frontend/pause/PauseMenu.h"

#include "frontend/options/OptionsManager.h"
#include "frontend/settings/SettingsSO.h"
#include "frontend/time/ZdTime.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/files/Files.h"
#include "platform/input/IInput.h"
#include "platform/input/InputMapper.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

using platform::Key;
using platform::LogLevel;
using testing::CampaignRun;
using State = PauseMenu::EGameState;

// Presses and focus notices delivered in the next frame.
class TestInput : public platform::IInput {
public:
    void Press(Key key) { _keys.push_back(key); }
    void Focus(bool hasFocus) { _focus.push_back(hasFocus); }

protected:
    void CollectEvents() override {
        // These are the keys pressed by the previous call, so one Press holds its key for exactly
        // one frame.
        for (auto key : _released)
            ReleaseKey(key);
        // The keys pressed now are kept for release in the next call. A moved-from vector has no
        // promised content, hence the explicit clear.
        _released = std::move(_keys);
        _keys.clear();
        for (auto key : _released)
            PressKey(key);
        for (bool hasFocus : _focus)
            ChangeFocus(hasFocus);
        _focus.clear();
    }

private:
    std::vector<Key> _keys;
    std::vector<Key> _released;
    std::vector<bool> _focus;
};

// Counts game time the way a routine waiting game seconds sees it.
class GameClock : public platform::Component {
public:
    int Ticks = 0;

protected:
    void Start() override { StartRoutine(Tick()); }

private:
    platform::Routine Tick() {
        while (true) {
            // The wait runs on game time, so at a time scale of 0 it does not finish and Ticks
            // stands still.
            co_await platform::WaitForSeconds(0.1);
            ++Ticks;
        }
    }
};

class PauseMenuTest : public ::testing::Test {
protected:
    PauseMenuTest() { ZdTime::ResetTimeScale(); }
    ~PauseMenuTest() override { ZdTime::ResetTimeScale(); }

    PauseMenu& Pause() { return *PauseMenu::Instance(); }
    // Looks at direct children only. A missing name throws with that name in the message instead
    // of handing back a null to dereference.
    static platform::SceneObject& Child(const platform::SceneObject& parent, const std::string& name) {
        for (auto* child : parent.Children())
            if (child->Name() == name) return *child;
        throw platform::EngineException("no child " + name);
    }
    platform::SceneObject& Panel() { return Child(Pause().Object(), "PausePanel"); }
    // Input has to be collected before the step, or the menu would see a press one frame late.
    void Frame() {
        input.BeginFrame();
        run.Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // True only when all three buses are paused; false means that at least one of them is running.
    bool SoundPaused() {
        return audio.GetBus(PauseMenu::MUSIC_BUS).GetPaused() &&
               audio.GetBus(PauseMenu::SFX_BUS).GetPaused() &&
               audio.GetBus(PauseMenu::ANIMATION_BUS).GetPaused();
    }
    // Tells only that the file exists, so a test that wants to see a second save must delete the
    // file first.
    bool SettingsWritten() {
        return platform::files::Exists(StorageDataManager::PathOf(StorageDataManager::SETTINGS_FILENAME));
    }
    void StartPlaying() {
        run.StartNewGame();
        Frames(2);
        ASSERT_EQ(Pause().CurrentGameState(), State::GamePlay);
    }

    // Members are destroyed in reverse order: the run goes first, then the audio it plays through,
    // and the folder given to the run goes last.
    TempFolder folder;
    platform::AudioSystem audio{
        platform::SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" / "events.json"),
        std::make_unique<platform::HeadlessAudioOutput>()};
    platform::ScopedMainAudio mainAudio{audio};
    TestInput input;
    CampaignRun run{folder.Path()};
};

TEST_F(PauseMenuTest, InTheMenuTheActionAndAFocusLossDoNotPauseButTheToggleStillDoes) {
    ASSERT_EQ(Pause().CurrentGameState(), State::Menu);
    input.Press(Key::Escape);
    input.Focus(false);
    Frames(3);
    EXPECT_FALSE(Pause().Paused());
    EXPECT_DOUBLE_EQ(run.engine.Clock().TimeScale(), 1);

    // The toggle itself does not ask for gameplay: in the menu it still stops time and sound, and
    // only the panel stays hidden.
    Pause().TogglePauseGame();
    EXPECT_TRUE(Pause().Paused());
    EXPECT_DOUBLE_EQ(run.engine.Clock().TimeScale(), 0);
    EXPECT_TRUE(SoundPaused());
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(PauseMenuTest, ThePauseActionInGameplayFreezesGameTimeAndSound) {
    StartPlaying();
    auto& clock = run.engine.Scenes().FindScene("Survival")->CreateObject("Clock").AddComponent<GameClock>();
    // At least one tick must come before the pause; otherwise an unchanged count later would prove
    // nothing.
    Frames(20);
    ASSERT_GT(clock.Ticks, 0);

    input.Press(Key::Escape);
    Frame();
    ASSERT_TRUE(Pause().Paused());
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_FALSE(Child(Panel(), "RestartButton").ActiveSelf()) << "no restart in the survival phase";
    EXPECT_TRUE(SoundPaused());
    // Read after the pausing frame, so whatever that frame still added is already included.
    const int ticks = clock.Ticks;
    const double gameTime = run.engine.Clock().GameTime();
    Frames(50);
    EXPECT_EQ(clock.Ticks, ticks);
    EXPECT_DOUBLE_EQ(run.engine.Clock().GameTime(), gameTime);

    // Start reads only from a connected pad.
    auto* map = platform::InputMapper::Current();
    // The pad stays connected through the frame that reads the press, and is removed right after
    // it.
    const int pad = map->ConnectJoystick({0, "Test Pad", "00000000-0000-0000-0000-000000000000", ""});
    input.Press(Key::ControllerStart);
    Frame();
    map->DisconnectJoystick(pad);
    EXPECT_FALSE(Pause().Paused());
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_FALSE(SoundPaused());
    Frames(20);
    EXPECT_GT(clock.Ticks, ticks);
}

TEST_F(PauseMenuTest, AFocusLossInGameplayPausesOnce) {
    StartPlaying();
    input.Focus(false);
    Frame();
    ASSERT_TRUE(Pause().Paused());
    // Focus is never given back here. The five frames after the toggle show that the lost focus
    // does not pause the game a second time.
    Pause().TogglePauseGame();
    Frames(5);
    EXPECT_FALSE(Pause().Paused());
}

TEST_F(PauseMenuTest, OnlyAChangedSettingIsSavedAndOnceOnUnpause) {
    StartPlaying();
    Pause().TogglePauseGame();
    Pause().TogglePauseGame();
    EXPECT_FALSE(SettingsWritten());

    Pause().TogglePauseGame();
    Pause().ChangedSettingsValue();
    Pause().TogglePauseGame();
    EXPECT_TRUE(SettingsWritten());
    // Without the removal the file of the previous save would still be found, and the last check
    // could not tell whether a new one was written.
    std::filesystem::remove(StorageDataManager::PathOf(StorageDataManager::SETTINGS_FILENAME));
    Pause().TogglePauseGame();
    Pause().TogglePauseGame();
    EXPECT_FALSE(SettingsWritten()) << "a new pause starts without a change";
}

TEST_F(PauseMenuTest, AnOptionChangedWhilePausedIsSavedOnUnpauseAndOneChangedInPlayIsNot) {
    StartPlaying();
    SettingsSO settings;
    auto& options = Pause().Object().CreateChild("Options").AddComponent<OptionsManager>(&settings);
    // Changed while the game is running, so the pause that follows must not count it as its own
    // change.
    options.UpdateMusicVolume(0.3f);
    Pause().TogglePauseGame();
    Pause().TogglePauseGame();
    EXPECT_FALSE(SettingsWritten()) << "changed outside the pause menu";

    Pause().TogglePauseGame();
    options.SetControlsScheme("azerty", true);
    Pause().TogglePauseGame();
    EXPECT_TRUE(SettingsWritten());
}

TEST_F(PauseMenuTest, QuittingWhilePausedUnpausesSavesAndReturnsToTheMenu) {
    StartPlaying();
    Pause().TogglePauseGame();
    Pause().ChangedSettingsValue();
    // Unpausing and saving are done when the call returns, which is why they are checked before
    // any frame is run. The scene change needs frames.
    Pause().QuitToMenu();
    EXPECT_FALSE(Pause().Paused());
    EXPECT_DOUBLE_EQ(run.engine.Clock().TimeScale(), 1);
    EXPECT_TRUE(SettingsWritten());
    // Stops as soon as the menu scene is found. If it does not come within MAX_FRAMES, the loop
    // ends anyway and the last expectation fails instead of the test hanging.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && !run.engine.Scenes().FindScene("Menu"); ++frame)
        Frame();
    EXPECT_EQ(run.engine.Scenes().FindScene("Survival"), nullptr);
    EXPECT_NE(run.engine.Scenes().FindScene("Menu"), nullptr);
}

} // namespace
} // namespace quelvar

/*
 * Plays the options screen inside a full run and checks that what the player changed is still
 * there after a restart. Taps and keys are queued in an input double, and one frame delivers them,
 * routes them to the screen and steps the run. Both runs share the temporary folder, while the
 * input mapper is replaced between them, so settings can reach the second run only through what
 * was saved. The run has to be destroyed before its mapper is replaced.
 */
#include "core/save/StorageDataManager.h"
#include "frontend/options/OptionsManager.h"
#include "frontend/settings/SettingsSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/files/Files.h"
#include "platform/input/IInput.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace quelvar {
namespace {

using namespace platform;
using testing::CampaignRun;

// Taps and key presses delivered in the next frame.
class TapsAndKeys : public IInput {
public:
    std::vector<PointerChange> Pointer;
    // Filled by the test before a frame and emptied when that frame collects its events, so an
    // entry is delivered once.
    std::vector<Key> Keys;

protected:
    void CollectEvents() override {
        // Last frame's keys are released before the new ones are pressed. A queued key is thus
        // down for one frame, and the same key queued in two frames in a row gives two separate
        // presses.
        for (auto key : _down)
            ReleaseKey(key);
        _down = std::move(Keys);
        // A moved-from vector is valid but its content is unspecified, so it is cleared
        // explicitly.
        Keys.clear();
        for (auto key : _down)
            PressKey(key);
        for (const auto& change : Pointer) {
            if (change.Pressed) {
                PressPointer(change.Position);
            } else {
                ReleasePointer(change.Position);
            }
        }
        Pointer.clear();
    }

private:
    std::vector<Key> _down;
};

// Pads made here differ only in their serial, so finding a serial in the record identifies the
// particular pad.
Joystick Pad(std::string serial) {
    Joystick pad;
    pad.hardwareIdentifier = "Pad X";
    pad.hardwareTypeGuid = "03000000-5e04-0000-8e02-000010010000";
    pad.instanceGuid = std::move(serial);
    return pad;
}

// The options screen played from the fixture's main menu by taps and keys, as a player would.
class OptionsMenuTest : public ::testing::Test {
protected:
    void OpenMenu() {
        // Destroys the run before, if there is one, and builds the next over the same folder; that
        // is how a second call acts as a restart.
        run.emplace(folder.Path(), CampaignRun::WITH_MENU);
        // Entered as the game enters it, so that the menu applies the saved settings when it completes.
        run->Game().LoadMenu();
        for (int frame = 0;
             frame < CampaignRun::MAX_FRAMES && run->Game().LoadingManager()->CurrentlyLoading(); ++frame)
            run->Step();
        run->StepSeconds(2);
    }
    void Frame() {
        // The order matters: events are collected, then routed to the widgets, and only then does
        // the run step and react.
        input.BeginFrame();
        router.Route(input, run->screen);
        run->Step();
    }
    Widget& Find(const std::string& path) {
        auto* widget = run->screen.Find(path);
        if (!widget) throw EngineException("no widget " + path);
        return *widget;
    }
    // A tap at the share of the widget's width.
    void Tap(const std::string& path, float across = 0.5f) {
        const auto rect = Find(path).ScreenRect();
        // Across is a share of the width from the left edge, so 0.9 on a slider asks for about 90
        // percent of its range; 0.5 is the middle, for buttons.
        const Point at{rect.X + rect.Width * across, rect.Y + rect.Height / 2};
        for (bool pressed : {true, false}) {
            input.Pointer = {{pressed, at}};
            Frame();
        }
    }
    void Press(Key key) {
        input.Keys = {key};
        // The first frame presses the key. Nothing is queued for the second, so that one releases
        // it.
        Frame();
        Frame();
    }
    std::vector<Key> MovementKeys(Pole pole) {
        std::vector<Key> keys;
        // Disabled maps are skipped, because the layout that is switched off must not add its
        // keys. The pole then separates the two directions of the same action.
        for (const auto& map : InputMapper::Current()->FindPlayer(0)->Maps(ControllerType::Keyboard, 0))
            if (map.enabled && map.categoryId == OptionsManager::MOVEMENT_CATEGORY)
                for (const auto* binding : map.BindingsOf(2))
                    if (binding->axisContribution == pole) keys.push_back(*binding->keyCode);
        return keys;
    }
    bool SettingsWritten() const {
        return files::Exists(StorageDataManager::PathOf(StorageDataManager::SETTINGS_FILENAME));
    }
    float MusicVolume() const { return AudioSystem::Main().GetBus(OptionsManager::MUSIC_BUS).GetVolume(); }

    TempFolder folder;
    AudioSystem audio{SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" / "events.json"),
                      std::make_unique<HeadlessAudioOutput>()};
    // Makes the member above the main audio system, so it has to be declared after it and is
    // destroyed first.
    ScopedMainAudio mainAudio{audio};
    // Our own map, so that what the second run finds comes from the saved settings.
    std::optional<InputMapper> mapper{InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR)};
    // Declared after the audio and the mapper, so the run is destroyed while both still exist.
    std::optional<CampaignRun> run;
    TapsAndKeys input;
    UiInputRouter router;
};

TEST_F(OptionsMenuTest, VolumeSchemeAndARemappedKeyOutliveARestartAndPadsAreStoredAfterTheMenu) {
    OpenMenu();
    Tap("Menu/Options");
    EXPECT_FALSE(Find("OptionsPanel/Panel/Resolution").Visible);
    EXPECT_FALSE(Find("OptionsPanel/Panel/Quality").Visible);
    // The file is deleted so that its later presence proves a new write. The slider must not cause
    // one, while the remap must.
    std::filesystem::remove(StorageDataManager::PathOf(StorageDataManager::SETTINGS_FILENAME));

    Tap("OptionsPanel/Panel/Volume/Music", 0.9f);
    EXPECT_NEAR(MusicVolume(), 0.9f, 0.05f) << "the bus follows at once";
    EXPECT_FALSE(SettingsWritten()) << "a slider leaves the file alone";
    Tap("OptionsPanel/Panel/Schemes/Group/azerty");
    EXPECT_EQ(MovementKeys(Pole::Negative), std::vector<Key>{Key::Q});
    EXPECT_EQ(run->Get<SettingsSO>("settings").RuntimeData().keyboardMap, "azerty");

    Tap("OptionsPanel/Panel/Remap");
    Tap("RemapPanel/Panel/Row0/Key");
    // F5 cannot be bound, and pressing it must leave the row waiting, so that the K pressed next
    // is the key that is taken.
    Press(Key::F5);
    Press(Key::K);
    EXPECT_EQ(dynamic_cast<Label&>(Find("RemapPanel/Panel/Row0/Key/Text")).Text, "K") << "F5 was ignored";
    EXPECT_EQ(MovementKeys(Pole::Positive), std::vector<Key>{Key::K});
    EXPECT_TRUE(SettingsWritten()) << "the remap saves through the store";
    Tap("RemapPanel/Panel/Back");
    Tap("OptionsPanel/Panel/Back");

    // A pad met during the run, after the menu is gone, still reaches the record.
    run->StartNewGame();
    auto& record = run->Get<SettingsSO>("settings").RuntimeData();
    const int pad = InputMapper::Current()->ConnectJoystick(Pad("serial-during-run"));
    run->Step();
    // The same pad leaves and comes back, so its assignment is handled once more during the run,
    // when the menu no longer exists.
    InputMapper::Current()->DisconnectJoystick(pad);
    InputMapper::Current()->ConnectJoystick(Pad("serial-during-run"));
    run->Step();
    const auto assignments = record.GetString("Input_ControllerAssignments");
    ASSERT_TRUE(assignments.has_value());
    EXPECT_NE(assignments->find("serial-during-run"), std::string::npos);

    run.reset();
    mapper.emplace(InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR));
    // Without this check the last assertions could pass on a map that had K bound from the start,
    // and nothing would show that the saved binding was loaded.
    const auto freshKeys = MovementKeys(Pole::Positive);
    ASSERT_EQ(std::count(freshKeys.begin(), freshKeys.end(), Key::K), 0) << "a fresh map";
    OpenMenu();
    Tap("Menu/Options");
    EXPECT_NEAR(MusicVolume(), 0.9f, 0.05f);
    EXPECT_TRUE(dynamic_cast<Toggle&>(Find("OptionsPanel/Panel/Schemes/Group/azerty")).IsOn());
    EXPECT_EQ(MovementKeys(Pole::Positive), std::vector<Key>{Key::K});
    EXPECT_EQ(MovementKeys(Pole::Negative), std::vector<Key>{Key::Q});
}

} // namespace
} // namespace quelvar

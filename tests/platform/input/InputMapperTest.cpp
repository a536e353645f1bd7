/*
 * Drives the input mapper from scripted input and checks what the player reads. Each test builds
 * the mapper from the configuration in the content folder, hands a script to a HeadlessInput and
 * calls BeginFrame for each frame, after which InputPlayer::Player0() gives that frame's axes and
 * buttons. Mapper and input are not passed to each other; the tests create the mapper first and
 * keep both alive while frames run.
 */
#include "platform/input/InputMapper.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/InputPlayer.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace quelvar::platform {
namespace {

// These ids have to match the configuration in the content folder. MOVEMENT shares the number 3
// with VERTICAL but is another kind of id: it goes to SetKeyboardLayout, not to GetAxis.
constexpr int HORIZONTAL = 2;
constexpr int VERTICAL = 3;
constexpr int PICK_UP = 4;
constexpr int MOVEMENT = 3;

InputMapper AuthoredMap() {
    return InputMapper(InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR));
}

TEST(InputMapperTest, StartPausesOnlyWhileAScriptedPadIsConnected) {
    auto map = AuthoredMap();
    HeadlessInput input{
        ParseInputScript("pad:Pad X@0,key:ControllerStart@1,unpad:Pad X@3,key:ControllerStart@4,"
                         "key:Escape@6")
            .Inputs};
    // ControllerStart counts in frame 1, while the pad is there, but not in frame 4, after it
    // left. Escape in frame 6 needs no pad.
    const bool expected[] = {false, true, false, false, false, false, true};
    for (int frame = 0; frame < 7; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(InputPlayer::Player0().GetButtonDown(InputPlayer::PAUSE_MENU), expected[frame]) << frame;
        EXPECT_EQ(map.Joysticks().size(), frame < 3 ? 1u : 0u) << frame;
    }
}

TEST(InputMapperTest, ThePadsLeftStickMovesAndItsSouthButtonPicksUpUntilItLeaves) {
    auto map = AuthoredMap();
    CapturingLogSink log;
    // The range 3-5 holds the button in frames 3 and 4, and frame 5 already reads it as released.
    // An axis keeps its value until something changes it, so the -0.6 set at frame 2 lasts until
    // the pad leaves at 6.
    HeadlessInput input{ParseInputScript("pad:Pad X@0,axis:Pad X/LeftX=0.05@1,axis:Pad X/LeftX=-0.6@2,"
                                         "axis:Pad X/LeftY=0.4@2,button:Pad X/South@3-5,button:Pad Y/South@4,"
                                         "unpad:Pad X@6")
                            .Inputs};
    const struct {
        float horizontal;
        float vertical;
        bool pressed;
        bool held;
    } frames[] = {
        {0, 0, false, false},
        // Within the dead zone.
        {0, 0, false, false},
        // Down the stick is down for the captain.
        {-0.6f, -0.4f, false, false},
        {-0.6f, -0.4f, true, true},
        {-0.6f, -0.4f, false, true},
        {-0.6f, -0.4f, false, false},
        {0, 0, false, false},
    };
    for (int frame = 0; frame < static_cast<int>(std::size(frames)); ++frame) {
        SCOPED_TRACE(frame);
        input.BeginFrame();
        const auto& player = InputPlayer::Player0();
        EXPECT_FLOAT_EQ(player.GetAxis(HORIZONTAL), frames[frame].horizontal);
        EXPECT_FLOAT_EQ(player.GetAxis(VERTICAL), frames[frame].vertical);
        EXPECT_EQ(player.GetButtonDown(PICK_UP), frames[frame].pressed);
        EXPECT_EQ(player.GetButton(PICK_UP), frames[frame].held);
    }
    // Pad Y's press in frame 4 causes this warning but no second button-down for the player.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no pad \"Pad Y\" is connected"));
}

TEST(InputMapperTest, TheKeyboardLayoutChoosesTheMovementKeysAndItsNameIgnoresCase) {
    auto map = AuthoredMap();
    const struct {
        const char* layout;
        bool known;
        Key left;
        Key up;
    } cases[] = {
        {"default", true, Key::A, Key::W},
        {"AZERTY", true, Key::Q, Key::Z},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(map.SetKeyboardLayout(0, MOVEMENT, c.layout), c.known);
        HeadlessInput input{ParseInputScript(std::string("hold:") + std::string(KeyName(c.left)) +
                                             "@0-5,hold:" + std::string(KeyName(c.up)) + "@0-5")
                                .Inputs};
        input.BeginFrame();
        EXPECT_EQ(InputPlayer::Player0().GetAxis(HORIZONTAL), -1);
        EXPECT_EQ(InputPlayer::Player0().GetAxis(VERTICAL), 1);
    }
    // An unknown layout leaves no movement keys, but the arrows work whatever the layout.
    EXPECT_FALSE(map.SetKeyboardLayout(0, MOVEMENT, "dvorak"));
    // Q was the left key of the AZERTY pass above, so a 0 shows that the refused call removed that
    // layout instead of leaving it in force.
    HeadlessInput letters{ParseInputScript("hold:Q@0-5").Inputs};
    letters.BeginFrame();
    EXPECT_EQ(InputPlayer::Player0().GetAxis(HORIZONTAL), 0);
    HeadlessInput arrows{ParseInputScript("hold:Right@0-5").Inputs};
    arrows.BeginFrame();
    EXPECT_EQ(InputPlayer::Player0().GetAxis(HORIZONTAL), 1);
}

} // namespace
} // namespace quelvar::platform

#include "platform/input/InputMapper.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/InputPlayer.h"

#include <gtest/gtest.h>

namespace quelvar::platform {
namespace {

constexpr int HORIZONTAL = 2;
constexpr int VERTICAL = 3;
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
    const bool expected[] = {false, true, false, false, false, false, true};
    for (int frame = 0; frame < 7; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(InputPlayer::Player0().GetButtonDown(InputPlayer::PAUSE_MENU), expected[frame]) << frame;
        EXPECT_EQ(map.Joysticks().size(), frame < 3 ? 1u : 0u) << frame;
    }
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
    HeadlessInput letters{ParseInputScript("hold:Q@0-5").Inputs};
    letters.BeginFrame();
    EXPECT_EQ(InputPlayer::Player0().GetAxis(HORIZONTAL), 0);
    HeadlessInput arrows{ParseInputScript("hold:Right@0-5").Inputs};
    arrows.BeginFrame();
    EXPECT_EQ(InputPlayer::Player0().GetAxis(HORIZONTAL), 1);
}

} // namespace
} // namespace quelvar::platform

/*
 * Checks how HeadlessInput plays a parsed script frame by frame. Each BeginFrame moves on to the
 * next frame, the first being frame 0, and the queries then answer for that frame, so the number
 * of BeginFrame calls decides which script entries have come due. Presses, releases and widget
 * taps show for a single frame, while a held state and the pointer's position last.
 */
#include "platform/input/HeadlessInput.h"

#include <gtest/gtest.h>

using namespace quelvar::platform;

TEST(HeadlessInput, PressesAKeyExactlyAtItsFrameAndReleasesItTheNext) {
    HeadlessInput input(ParseInputScript("key:Space@3").Inputs);
    // Runs past frame 4 to show that the press neither lasts nor comes again.
    for (int frame = 0; frame < 6; ++frame) {
        input.BeginFrame();
        ASSERT_EQ(input.Frame(), frame);
        EXPECT_EQ(input.KeyPressed(Key::Space), frame == 3) << "frame " << frame;
        EXPECT_EQ(input.AnyKeyOrButtonOrTouchPressedThisFrame(), frame == 3) << "frame " << frame;
        EXPECT_EQ(input.KeyHeld(Key::Space), frame == 3) << "frame " << frame;
        EXPECT_EQ(input.KeyReleased(Key::Space), frame == 4) << "frame " << frame;
        EXPECT_FALSE(input.KeyPressed(Key::Return));
    }
}

TEST(HeadlessInput, SameKeyOnConsecutiveFramesStaysHeld) {
    HeadlessInput input(ParseInputScript("key:A@1,key:A@2").Inputs);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::A));
    input.BeginFrame();
    // Frame 2 ends the first press and starts the second, so released, pressed and held are all
    // true at once.
    EXPECT_TRUE(input.KeyReleased(Key::A));
    EXPECT_TRUE(input.KeyPressed(Key::A));
    EXPECT_TRUE(input.KeyHeld(Key::A));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyHeld(Key::A));
}

TEST(HeadlessInput, ClicksAndWidgetTapsCountAsTouches) {
    HeadlessInput input(ParseInputScript("click:960x540@0,tap:Menu/Quit@2").Inputs);

    input.BeginFrame();
    EXPECT_TRUE(input.AnyKeyOrButtonOrTouchPressedThisFrame());
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), (Point{960, 540}));

    input.BeginFrame();
    EXPECT_FALSE(input.AnyKeyOrButtonOrTouchPressedThisFrame());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());

    input.BeginFrame();
    EXPECT_TRUE(input.AnyKeyOrButtonOrTouchPressedThisFrame());
    EXPECT_EQ(input.WidgetTaps(), (std::vector<std::string>{"Menu/Quit"}));

    input.BeginFrame();
    EXPECT_TRUE(input.WidgetTaps().empty());
    // The script has run out by now, and that alone does not ask to quit.
    EXPECT_FALSE(input.QuitRequested());
}

TEST(HeadlessInput, AHeldKeyStaysDownUntilItsReleaseFrame) {
    HeadlessInput input(ParseInputScript("hold:Right@2-5").Inputs);
    // Held covers frames 2 to 4: the press frame counts, the release frame 5 does not.
    for (int frame = 0; frame < 7; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(input.KeyPressed(Key::Right), frame == 2) << "frame " << frame;
        EXPECT_EQ(input.KeyHeld(Key::Right), frame >= 2 && frame < 5) << "frame " << frame;
        EXPECT_EQ(input.KeyReleased(Key::Right), frame == 5) << "frame " << frame;
    }
}

TEST(HeadlessInput, ADragMovesThePointerEvenlyWhileHeldAndAScheduledScriptStartsNextFrame) {
    HeadlessInput input(ParseInputScript("drag:100x200-160x170@1-4-5").Inputs);
    // From the press at frame 1 to the arrival at frame 4 there are three steps of (60 / 3, -30 /
    // 3) = (20, -10). After the release at frame 5 the pointer stays where it was let go.
    const struct {
        float x;
        float y;
        bool held;
    } frames[] = {{0, 0, false},    {100, 200, true}, {120, 190, true},
                  {140, 180, true}, {160, 170, true}, {160, 170, false}};
    for (int frame = 0; frame < static_cast<int>(std::size(frames)); ++frame) {
        input.BeginFrame();
        EXPECT_FLOAT_EQ(input.PointerPosition().X, frames[frame].x) << "frame " << frame;
        EXPECT_FLOAT_EQ(input.PointerPosition().Y, frames[frame].y) << "frame " << frame;
        EXPECT_EQ(input.PointerHeld(), frames[frame].held) << "frame " << frame;
    }
    // Frame 6 is the scheduled script's frame 0.
    input.Schedule(ParseInputScript("key:Space@1").Inputs);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::Space));
    // This is the scheduled script's frame 1, where its key falls due.
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Space));
}

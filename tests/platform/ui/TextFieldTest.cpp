/*
 * Checks how typed text, Backspace and Return reach a text field, through the input router and by
 * calling the field directly. Play builds a fresh screen for each script, routes it frame by frame
 * and gives back the final text and the number of submits. In a script the number after @ is the
 * frame an action belongs to. The field starts with "7", so both added and erased characters show.
 * The last tests feed control characters to Type and erase UTF-8 characters of one to four bytes.
 */
#include "platform/ui/TextField.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace quelvar::platform;

namespace {

// A field over a button; the script plays through the router for enough frames to finish it.
struct Typing {
    std::string Text;
    int Submits = 0;
};

Typing Play(std::string_view script, bool hideFieldAtFrame3 = false) {
    UiRoot root;
    auto& layer = root.AddLayer("Menu", 0);
    auto& field = layer.AddChild<TextField>("Pin", Rect{0, 0, 200, 50});
    layer.AddChild<Button>("Ok", Rect{0, 100, 200, 50});
    field.Text = "7";
    Typing typing;
    field.OnSubmit.AddListener([&typing] { ++typing.Submits; });
    const auto parsed = ParseInputScript(script);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    HeadlessInput input(parsed.Inputs);
    UiInputRouter router;
    // Twelve frames cover the latest action used here, at frame 5, with room to spare.
    for (int frame = 0; frame < 12; ++frame) {
        // Set before the frame is routed, so frame 3 already runs with the field hidden.
        if (hideFieldAtFrame3 && frame == 3) field.Visible = false;
        input.BeginFrame();
        router.Route(input, root);
    }
    typing.Text = field.Text;
    return typing;
}

} // namespace

TEST(TextField, TypingReachesTheFieldATapFocusedUntilAPressElsewhere) {
    const struct {
        const char* Name;
        std::string_view Script;
        const char* Text;
        int Submits;
    } cases[] = {
        {"no focus, nothing typed", "type:12@1,key:Backspace@2,key:Return@3", "7", 0},
        {"tapped by script", "tap:Pin@0,type:12@1,type:3@2", "7123", 0},
        {"clicked on the field", "click:100x25@0,type:12@2", "712", 0},
        {"backspace erases the last character", "tap:Pin@0,type:12@1,key:Backspace@2", "71", 0},
        {"backspace past the start", "tap:Pin@0,key:Backspace@1,key:Backspace@3,type:4@5", "4", 0},
        {"a two-byte character goes whole", "tap:Pin@0,type:aé@1,key:Backspace@2", "7a", 0},
        {"erase then type in one frame", "tap:Pin@0,type:12@1,key:Backspace@2,type:3@2", "713", 0},
        {"return submits once", "tap:Pin@0,type:5@1,key:Return@2", "75", 1},
        {"a press on the button takes the focus", "tap:Pin@0,type:1@1,click:100x125@2,type:2@4", "71", 0},
        {"a press outside everything too", "tap:Pin@0,click:300x300@1,type:2@3,key:Return@4", "7", 0},
    };
    for (const auto& each : cases) {
        const auto typing = Play(each.Script);
        EXPECT_EQ(typing.Text, each.Text) << each.Name;
        EXPECT_EQ(typing.Submits, each.Submits) << each.Name;
    }
}

TEST(TextField, AHiddenFieldTakesNoTyping) {
    // The 1 arrives while the field still shows; the 2 and the Return come after it was hidden,
    // though nothing else was pressed to take the focus.
    const auto typing = Play("tap:Pin@0,type:1@1,type:2@4,key:Return@5", true);
    EXPECT_EQ(typing.Text, "71");
    EXPECT_EQ(typing.Submits, 0);
}

TEST(TextField, TypingPlaysInOrderAndStopsAtTheSubmit) {
    TextField field("Pin");
    int submits = 0;
    field.OnSubmit.AddListener([&submits] { ++submits; });
    // Played step by step this gives a, ab, a, ac; then the carriage return submits and def is
    // dropped.
    field.Type("ab\bc\rdef");
    EXPECT_EQ(field.Text, "ac");
    EXPECT_EQ(submits, 1);
}

TEST(TextField, ErasingKeepsUtf8Whole) {
    const struct {
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"", ""}, {"ab", "a"}, {"n\xC3\xA9", "n"}, {"\xE2\x82\xAC", ""}, {"x\xF0\x9F\x9A\x80", "x"},
    };
    // A copy, because EraseLastCharacter edits the string in place and cases is const.
    for (auto each : cases) {
        const std::string before = each.Text;
        EraseLastCharacter(each.Text);
        EXPECT_EQ(each.Text, each.Expected) << before;
    }
}

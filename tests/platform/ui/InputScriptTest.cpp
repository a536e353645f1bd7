/*
 * Checks that input script text is parsed into the right timed actions, or refused with an error
 * that tells what is wrong. Good scripts are turned back into plain text by Describe, so a whole
 * list of inputs can be compared with one expected string. Bad scripts are checked by a part of
 * the error message and by the empty list of inputs they must leave.
 */
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar::platform;

namespace {

// One line per input: "key Space @120", "tap Menu/Quit @300", "click 960,540 @200".
std::string Describe(const InputScript& script) {
    std::string text;
    // Follows the order of Inputs, so the expected strings also fix the order in which the parser
    // puts the items.
    for (const auto& input : script.Inputs) {
        if (const auto* key = std::get_if<ScriptedKey>(&input.Action)) {
            text += "key " + std::string(KeyName(key->Key));
        } else if (const auto* hold = std::get_if<ScriptedHold>(&input.Action)) {
            text +=
                "hold " + std::string(KeyName(hold->Key)) + " until " + std::to_string(hold->ReleaseFrame);
        } else if (const auto* tap = std::get_if<ScriptedWidgetTap>(&input.Action)) {
            text += "tap " + tap->Path;
        } else if (const auto* typed = std::get_if<ScriptedText>(&input.Action)) {
            text += "type \"" + typed->Text + "\"";
        } else if (const auto* pad = std::get_if<ScriptedPad>(&input.Action)) {
            text += (pad->Connected ? "pad " : "unpad ") + pad->Name;
        } else if (const auto* axis = std::get_if<ScriptedPadAxis>(&input.Action)) {
            // The value is printed as a whole percentage with any fraction cut off: -0.25 becomes
            // -25%.
            text += "axis " + axis->Pad + " " + std::to_string(static_cast<int>(axis->Axis)) + " to " +
                    std::to_string(static_cast<int>(axis->Value * 100)) + "%";
        } else if (const auto* button = std::get_if<ScriptedPadButton>(&input.Action)) {
            text += "button " + button->Pad + " " + std::to_string(static_cast<int>(button->Button)) +
                    " until " + std::to_string(button->ReleaseFrame);
        } else if (const auto* drag = std::get_if<ScriptedDrag>(&input.Action)) {
            text += "drag " + std::to_string(static_cast<int>(drag->From.X)) + "," +
                    std::to_string(static_cast<int>(drag->From.Y)) + " to " +
                    std::to_string(static_cast<int>(drag->To.X)) + "," +
                    std::to_string(static_cast<int>(drag->To.Y)) + " by " +
                    std::to_string(drag->ArriveFrame) + " until " + std::to_string(drag->ReleaseFrame);
        } else {
            // The last kind left. std::get throws on a kind that has no branch above, so a new
            // kind of action fails the test instead of being printed wrongly.
            const auto& click = std::get<ScriptedClick>(input.Action);
            text += "click " + std::to_string(static_cast<int>(click.Position.X)) + "," +
                    std::to_string(static_cast<int>(click.Position.Y));
        }
        text += " @" + std::to_string(input.Frame) + "\n";
    }
    return text;
}

} // namespace

TEST(InputScript, ParsesWellFormedScripts) {
    // Blank text is a valid script with no inputs, spaces around items are dropped and names match
    // whatever their letter case. Names may hold the separators: the last @ starts the frame, so
    // Shop@Night@5 is Shop@Night at frame 5, and the last slash in A/B/triggerright ends the pad's
    // name. A missing release is filled in: a button lets go one frame after its press, 14 giving
    // 15, and a drag lets go on arrival, at 30.
    const struct {
        std::string_view Text;
        std::string Expected;
    } cases[] = {
        {"", ""},
        {"  ", ""},
        {"key:Space@120", "key Space @120\n"},
        {"key:escape@0, key:7@3,key:F12@4", "key Escape @0\nkey 7 @3\nkey F12 @4\n"},
        {"tap:Menu/Quit@300", "tap Menu/Quit @300\n"},
        {"tap:Shop@Night@5", "tap Shop@Night @5\n"},
        {"click:960x540@200", "click 960,540 @200\n"},
        {" click:0x0@1 , tap:Ok@1 ", "click 0,0 @1\ntap Ok @1\n"},
        {"hold:Right@120-300", "hold Right until 300 @120\n"},
        {"pad:Pad X@10,unpad:Pad X@50", "pad Pad X @10\nunpad Pad X @50\n"},
        // Axes and buttons are numbered as SDL numbers them: LeftY 1, TriggerRight 5, East 1, Start 6.
        {"axis:Pad X/LeftY=-0.25@12", "axis Pad X 1 to -25% @12\n"},
        {"axis:A/B/triggerright=1@0", "axis A/B 5 to 100% @0\n"},
        {"button:Pad X/East@14", "button Pad X 1 until 15 @14\n"},
        {"button:Pad X/start@14-40", "button Pad X 6 until 40 @14\n"},
        {"drag:400x300-450x330@20-30", "drag 400,300 to 450,330 by 30 until 30 @20\n"},
        {"drag:400x300-450x330@20-30-90", "drag 400,300 to 450,330 by 30 until 90 @20\n"},
        {"type:Made it@4, type:né@5", "type \"Made it\" @4\ntype \"né\" @5\n"},
        {"type:a@b@6", "type \"a@b\" @6\n"},
    };
    for (const auto& each : cases) {
        const auto script = ParseInputScript(each.Text);
        EXPECT_TRUE(script.Ok()) << each.Text << ": " << script.Error;
        EXPECT_EQ(Describe(script), each.Expected) << each.Text;
    }
}

TEST(InputScript, RejectsMalformedItemsNamingTheItemAndTheFault) {
    // Error may be just a part of the message; the first three entries give it from its start to
    // pin the item number, which counts from 1. A trailing or doubled comma makes an empty item,
    // hence item 2 in both. The @ must come after the colon, and 99999999999 is all digits yet
    // still refused, being too large.
    const struct {
        std::string_view Text;
        // A release must come later than its press, so 9-9 and 5-5 fail, and a drag's release may
        // not come before its arrival, so 5-9-7 fails.
        std::string_view Error;
    } cases[] = {
        {"key:Spce@120", "Input script item 1 \"key:Spce@120\": unknown key \"Spce\""},
        {"key:Space@120,", "Input script item 2 \"\": expected KIND:ARGUMENT@FRAME"},
        {"key:A@1,,key:B@2", "Input script item 2 \"\": expected KIND:ARGUMENT@FRAME"},
        {"key:Space", "expected KIND:ARGUMENT@FRAME"},
        {"Space@12", "expected KIND:ARGUMENT@FRAME"},
        {"tap@3:Menu", "expected KIND:ARGUMENT@FRAME"},
        {"key:Space@", "frame \"\" is not a whole number"},
        {"key:Space@-1", "frame \"-1\" is not a whole number"},
        {"key:Space@1.5", "frame \"1.5\" is not a whole number"},
        {"key:Space@99999999999", "frame \"99999999999\" is not a whole number"},
        {"tap:@3", "no widget name"},
        {"click:960@2", "point \"960\" is not XxY in whole pixels"},
        {"click:960x@2", "point \"960x\" is not XxY in whole pixels"},
        {"click:ax5@2", "point \"ax5\" is not XxY in whole pixels"},
        {"click:1x2x3@2", "point \"1x2x3\" is not XxY in whole pixels"},
        {"swipe:1x2@3",
         "unknown kind \"swipe\" (key, hold, tap, click, drag, pad, unpad, axis, button or type)"},
        {"axis:Pad X/LeftZ=1@3", "\"Pad X/LeftZ=1\" is not PAD/AXIS=VALUE with a known axis"},
        {"axis:LeftX=1@3", "is not PAD/AXIS=VALUE"},
        {"axis:Pad X/LeftX@3", "axis value \"\" is not a number from -1 to 1"},
        {"axis:Pad X/LeftX=1.5@3", "axis value \"1.5\" is not a number from -1 to 1"},
        {"axis:Pad X/LeftX=left@3", "axis value \"left\" is not a number"},
        {"button:Pad X/Select@3", "\"Pad X/Select\" is not PAD/BUTTON with a known button"},
        {"button:Pad X/South@9-9", "frames \"9-9\" are not PRESS or PRESS-RELEASE"},
        {"button:Pad X/South@1-2-3", "frames \"1-2-3\" are not PRESS or PRESS-RELEASE"},
        {"drag:400x300@1-5", "points \"400x300\" are not XxY-XxY in whole pixels"},
        {"drag:400x300-450x330@5", "frames \"5\" are not PRESS-ARRIVAL or PRESS-ARRIVAL-RELEASE"},
        {"drag:400x300-450x330@5-9-7", "frames \"5-9-7\" are not PRESS-ARRIVAL"},
        {"type:@3", "no text to type"},
        {"pad:@3", "no controller name"},
        {"hold:Right@120", "frames \"120\" are not PRESS-RELEASE with the release later"},
        {"hold:Right@300-120", "frames \"300-120\" are not PRESS-RELEASE"},
        {"hold:Right@5-5", "frames \"5-5\" are not PRESS-RELEASE"},
        {"hold:Rite@1-5", "unknown key \"Rite\""},
    };
    for (const auto& each : cases) {
        const auto script = ParseInputScript(each.Text);
        EXPECT_FALSE(script.Ok()) << each.Text;
        EXPECT_NE(script.Error.find(each.Error), std::string::npos) << each.Text << " gave: " << script.Error;
        // One bad item refuses the whole script: key:A@1,,key:B@2 gives no inputs although its
        // first and last items are good.
        EXPECT_TRUE(script.Inputs.empty()) << each.Text;
    }
}

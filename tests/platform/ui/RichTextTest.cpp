/*
 * Checks how a label turns tagged text into separately drawn runs, and how tags are left out when
 * lines are measured. The fixture puts one label on a UiRoot, lays the tree out and draws it into
 * a recorder, so the tests compare draw calls rather than pixels. Expected positions follow from
 * the headless font's fixed glyph and line sizes.
 */
#include "platform/render/RichText.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar::platform;

namespace {

// Remembers every text drawn, with where and how. The headless glyph is 0.55 of the font size
// wide and a line 1.17 of it high.
class TextRecorder : public HeadlessRenderer {
public:
    struct Drawn {
        std::string Text;
        float X;
        float Y;
        Color Tint;
        bool Bold;
    };
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override {
        Texts.push_back({std::string(text), box.X, box.Y, style.Color, style.Bold});
    }
    std::vector<Drawn> Texts;
};

constexpr Color WHITE{255, 255, 255, 255};
constexpr int FONT = 20; // 11 px a glyph, 23.4 px a line

class RichTextTest : public ::testing::Test {
protected:
    Label& Add(std::string text, float width = 400) {
        auto& layer = screen.AddLayer("Hud", 0);
        auto& label = layer.AddChild<Label>("Text", Rect{100, 50, width, 200});
        label.Text = std::move(text);
        label.Style.FontSize = FONT;
        label.Style.Color = WHITE;
        label.RichText = true;
        return label;
    }
    void Draw() {
        // Line breaks depend on the renderer's text measure, so the layout has to come before the
        // draw and be run again after a text change.
        screen.Layout(renderer);
        screen.Draw(renderer);
    }

    UiRoot screen;
    TextRecorder renderer;
};

TEST_F(RichTextTest, RunsTakeTheirTagsColourAndWeightAcrossLinesAndStandSideBySide) {
    // Glyphs are 11 px wide, so "Rex" starts at 100 + 3 * 11 = 133, and the second line at 50 +
    // 23.4 = 73.4. The alpha 80 is hex for 128, a closing tag may repeat its colour, and the
    // italic tags are drawn as they are written.
    Add("Hi <color=red>Rex\n<b>Go</b></color> <color=#00FF0080>ok</color=#00FF0080> <i>x</i>");
    Draw();
    const auto& drawn = renderer.Texts;
    ASSERT_EQ(drawn.size(), 6u);
    const struct {
        const char* text;
        float x;
        float y;
        Color tint;
        bool bold;
    } expected[] = {{"Hi ", 100, 50, WHITE, false},
                    {"Rex", 133, 50, {255, 0, 0, 255}, false},
                    {"Go", 100, 73.4f, {255, 0, 0, 255}, true},
                    {" ", 122, 73.4f, WHITE, false},
                    {"ok", 133, 73.4f, {0, 255, 0, 128}, false},
                    {" <i>x</i>", 155, 73.4f, WHITE, false}};
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i].Text);
        EXPECT_EQ(drawn[i].Text, expected[i].text);
        EXPECT_FLOAT_EQ(drawn[i].X, expected[i].x);
        EXPECT_FLOAT_EQ(drawn[i].Y, expected[i].y);
        EXPECT_EQ(drawn[i].Tint, expected[i].tint);
        EXPECT_EQ(drawn[i].Bold, expected[i].bold);
    }
}

TEST_F(RichTextTest, AnUnknownColourStaysTextAndWrappingMeasuresWithoutTags) {
    EXPECT_EQ(ParseTagColor("#12345"), std::nullopt);
    // The opening tag is kept as text because its colour does not parse; the closing tag is still
    // removed.
    EXPECT_EQ(StripRichText("<color=#12345>a</color>"), "<color=#12345>a");
    // "aaaa bbbb" is 99 px: it fits, though the tagged text is far wider.
    auto& label = Add("<color=red>aaaa</color> bbbb", 100);
    label.Wrap = true;
    Draw();
    EXPECT_EQ(label.ShownText(), label.Text);
    // One more letter makes 10 glyphs, 110 px in a 100 px box, so a line break replaces the space
    // while the tags stay in the shown text.
    label.Text = "<color=red>aaaa</color> bbbbb";
    Draw();
    EXPECT_EQ(label.ShownText(), "<color=red>aaaa</color>\nbbbbb");
}

} // namespace

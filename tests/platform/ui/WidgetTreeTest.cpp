/*
 * Builds small widget trees under a UiRoot and checks name and path lookup, drawing order, hit
 * testing and weak handles. AddLayer and AddChild hand back references, and the tests compare
 * their addresses with what Find and HitTest return. Drawing goes through a renderer that stores
 * texts instead of painting them, so the order of draws can be compared as a list of strings.
 */
#include "platform/lifetime/Weak.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar::platform;

namespace {

// Remembers the texts drawn, in order.
class TextRecorder : public HeadlessRenderer {
public:
    void DrawText(std::string_view text, const Rect&, const TextStyle&) override { Texts.emplace_back(text); }
    std::vector<std::string> Texts;
};

// The name doubles as the text, so a recorded draw tells which label made it.
Label& AddLabel(Widget& parent, const std::string& name, int sortOrder = 0) {
    auto& label = parent.AddChild<Label>(name);
    label.Text = name;
    label.SetSortOrder(sortOrder);
    return label;
}

} // namespace

TEST(WidgetTree, FindsByNameAndByPath) {
    UiRoot root;
    Widget& menu = root.AddLayer("Menu", 0);
    Widget& panel = menu.AddChild<Widget>("Panel");
    Widget& quit = panel.AddChild<Button>("Quit");
    Widget& start = menu.AddChild<Button>("Start");
    Widget& hudQuit = root.AddLayer("Hud", 1).AddChild<Button>("Quit");

    // The first part of a path may sit at any depth, but each later part must be a direct child of
    // the one before. So "Panel/Quit" is found from the root, while "Menu/Quit" is not, as Quit
    // sits under Panel. Of the two Quits the bare name gives the one under Menu. An empty part
    // matches nothing, which rules out "Menu//Quit", "Menu/" and "/Menu".
    const struct {
        std::string_view Path;
        Widget* Expected;
    } cases[] = {
        {"Menu", &menu},           {"Quit", &quit},
        {"Panel/Quit", &quit},     {"Menu/Panel/Quit", &quit},
        {"Hud/Quit", &hudQuit},    {"Menu/Start", &start},
        {"Menu/Quit", nullptr},    {"Missing", nullptr},
        {"Menu/Missing", nullptr}, {"", nullptr},
        {"Menu//Quit", nullptr},   {"Menu/", nullptr},
        {"/Menu", nullptr},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(root.Find(each.Path), each.Expected) << each.Path;
    }
    EXPECT_EQ(menu.Find("Panel/Quit"), &quit);
    EXPECT_EQ(panel.Find("Panel"), nullptr) << "a widget is not its own descendant";
}

TEST(WidgetTree, DrawsLayersBySortOrderThenDepthFirstSkippingHiddenSubtrees) {
    UiRoot root;
    Widget& top = root.AddLayer("Top", 10);
    Widget& bottom = root.AddLayer("Bottom", -5);
    AddLabel(top, "top");
    Label& late = AddLabel(bottom, "late", 2);
    AddLabel(late, "late child");
    Label& early = AddLabel(bottom, "early", 1);
    // Shares sort order 1 with "early", so the order of adding decides between them.
    AddLabel(bottom, "also early", 1);
    Label& hidden = AddLabel(bottom, "hidden", 1);
    AddLabel(hidden, "under hidden");
    // The child's own flag is not touched; it must vanish because its parent is hidden.
    hidden.Visible = false;

    TextRecorder renderer;
    renderer.Draw(root);
    EXPECT_EQ(renderer.Texts, (std::vector<std::string>{"early", "also early", "late", "late child", "top"}));

    // Moves this label from 1 past the 2 of "late", after a draw has already used the old order.
    early.SetSortOrder(3);
    // The recorder only appends, so the second list would otherwise start with the first draw's
    // texts.
    renderer.Texts.clear();
    renderer.Draw(root);
    EXPECT_EQ(renderer.Texts, (std::vector<std::string>{"also early", "late", "late child", "early", "top"}));
}

TEST(WidgetTree, ScreenRectAddsTheParentsOffsets) {
    UiRoot root;
    Widget& panel = root.AddLayer("Menu", 0).AddChild<Widget>("Panel", Rect{100, 50, 800, 600});
    Widget& button = panel.AddChild<Button>("Ok", Rect{10, 20, 200, 80});
    // 100 + 10 and 50 + 20 give the corner; the size stays the button's own.
    EXPECT_EQ(button.ScreenRect(), (Rect{110, 70, 200, 80}));
    EXPECT_EQ(root.HitTest({111, 71}), &button);
    // One unit left of the button's edge at 110, yet still inside the panel: a plain widget is not
    // hit.
    EXPECT_EQ(root.HitTest({109, 71}), nullptr);
}

TEST(WidgetTree, HandlesReadAsGoneOnceTheirLayerIsRemoved) {
    UiRoot root;
    Widget& layer = root.AddLayer("Scene", 0);
    Weak<Widget> button(layer.AddChild<Button>("Ok"));
    Weak<Widget> layerHandle(layer);

    // The refusal must leave the tree as it was, since the next check still removes the layer.
    EXPECT_FALSE(root.RemoveLayer(*button)) << "only layers are removed as layers";
    EXPECT_TRUE(root.RemoveLayer(layer));
    // The button goes with its layer, so from here on only the weak handles are asked, not the
    // references.
    EXPECT_FALSE(button.IsAlive());
    EXPECT_FALSE(layerHandle.IsAlive());
    EXPECT_EQ(root.Find("Scene"), nullptr);
}

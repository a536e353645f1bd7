/*
 * Exercises the widget kinds one by one: toggles and their groups, scroll views, sliders, layout
 * groups, wrapped labels, faded groups, disabled and selected buttons, hover and the cursor. Tests
 * that send input queue it in a feed or a script, and BeginFrame followed by Route carries one
 * frame of it to the tree; taps by name go to the UiRoot directly. Drawing with a headless
 * renderer also runs the layout, so sizes and positions are checked after a Draw. Where colours,
 * filled areas or clips matter, a recording renderer keeps the calls.
 */
#include "platform/input/HeadlessInput.h"
#include "platform/input/IInput.h"
#include "platform/input/InputScript.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

// Remembers the rectangles filled and the clips in force, in order.
class FillRecorder : public HeadlessRenderer {
public:
    struct Fill {
        Rect Area;
        Color Tint;
    };
    void FillRect(const Rect& rect, Color color) override { Fills.push_back({rect, color}); }
    void DrawText(std::string_view, const Rect&, const TextStyle& style) override {
        TextColours.push_back(style.Color);
    }
    // The lists grow with each draw and are not emptied by the recorder, so a test that draws
    // twice clears them in between.
    std::vector<Fill> Fills;
    std::vector<Color> TextColours;
    std::vector<std::optional<Rect>> Clips;

protected:
    // An empty value means that clipping ends; one clipped subtree thus leaves two entries, its
    // rectangle and then nullopt.
    void ApplyClip(const std::optional<Rect>& clip) override { Clips.push_back(clip); }
};

// Pointer and wheel input set by the test, one frame at a time.
class PointerFeed : public IInput {
public:
    // Queued events play in the order of these calls, so one frame can hold a move and a wheel
    // step, or a press and its release.
    void Press(Point at) { _next.push_back({Kind::Press, at, 0}); }
    void Release(Point at) { _next.push_back({Kind::Release, at, 0}); }
    void Move(Point to) { _next.push_back({Kind::Move, to, 0}); }
    void Wheel(float delta) { _next.push_back({Kind::Wheel, {}, delta}); }

protected:
    void CollectEvents() override {
        for (const auto& event : _next) {
            switch (event.Type) {
            case Kind::Press:
                PressPointer(event.At);
                break;
            case Kind::Release:
                ReleasePointer(event.At);
                break;
            case Kind::Move:
                MovePointer(event.At);
                break;
            case Kind::Wheel:
                ScrollWheel(event.Delta);
                break;
            }
        }
        // Emptied once played: a frame with nothing queued is then a frame without input, as the
        // touch test needs.
        _next.clear();
    }

private:
    enum class Kind { Press, Release, Move, Wheel };
    struct Event {
        Kind Type;
        Point At;
        float Delta;
    };
    std::vector<Event> _next;
};

// Routes one frame of the feed to the screen.
void Frame(PointerFeed& input, UiInputRouter& router, UiRoot& root) {
    input.BeginFrame();
    router.Route(input, root);
}

} // namespace

TEST(Toggles, AGroupSendsTheOldChoicesOffBeforeTheNewOnesOn) {
    UiRoot root;
    Widget& layer = root.AddLayer("Rations", 0);
    auto& group = layer.AddChild<ToggleGroup>("Group");
    std::vector<std::string> heard;
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Ration" + std::to_string(i);
        toggles[i] = &layer.AddChild<Toggle>(name, Rect{100.0f * static_cast<float>(i), 0, 50, 50});
        toggles[i]->SetGroup(&group);
        toggles[i]->OnValueChanged.AddListener(
            [&heard, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    }

    EXPECT_TRUE(root.TapWidget("Ration0"));
    EXPECT_TRUE(root.TapWidget("Ration2"));
    EXPECT_TRUE(root.TapWidget("Ration2")) << "the tap lands, but a group keeps its choice on";
    // The second tap makes two calls, and the old choice hears its off before the new one hears
    // its on; the third changes nothing and makes none.
    EXPECT_THAT(heard, ElementsAre("Ration0 on", "Ration0 off", "Ration2 on"));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);

    heard.clear();
    // Setting without notice still keeps the group to one choice: toggle 2 goes off, silently too.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty()) << "a silent set notifies neither toggle";
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[2]->IsOn());

    // Outside a group a tap switches off again.
    toggles[0]->SetGroup(nullptr);
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(root.TapWidget("Ration0"));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_THAT(heard, ElementsAre("Ration0 off"));
}

TEST(Toggles, TheCheckmarkFollowsTheState) {
    UiRoot root;
    auto& toggle = root.AddLayer("Tabs", 0).AddChild<Toggle>("Tab", Rect{0, 0, 50, 50});
    auto& mark = toggle.AddChild<Image>("Mark", Rect{10, 10, 30, 30});
    toggle.Checkmark = &mark;
    toggle.SetIsOnWithoutNotify(false);
    HeadlessRenderer renderer;
    renderer.Draw(root);
    EXPECT_FALSE(mark.Visible);
    // No draw follows, so the tap itself has to update the mark.
    root.TapWidget("Tab");
    EXPECT_TRUE(mark.Visible);
}

TEST(ScrollViews, ContentWithinTheToleranceOfTheViewNeedsNoScrolling) {
    const struct {
        float ContentWidth;
        float ContentHeight;
        bool Horizontal;
        bool Vertical;
    } cases[] = {
        {200, 100, false, false},                                  // exactly the view
        {200.01f, 100.01f, false, false},                          // 0.01 over
        {200.02f, 100.02f, true, true},   {150, 40, false, false}, // smaller
        {300, 90, true, false},           {120, 400, false, true},
    };
    HeadlessRenderer renderer;
    for (const auto& each : cases) {
        UiRoot root;
        auto& view = root.AddLayer("List", 0).AddChild<ScrollView>("View", Rect{0, 0, 200, 100});
        view.Content().AddChild<Widget>("Entries", Rect{0, 0, each.ContentWidth, each.ContentHeight});
        renderer.Draw(root);
        EXPECT_EQ(view.NeedsScrolling(ScrollAxis::Horizontal), each.Horizontal) << each.ContentWidth;
        EXPECT_EQ(view.NeedsScrolling(ScrollAxis::Vertical), each.Vertical) << each.ContentHeight;
    }
}

TEST(ScrollViews, WheelAndDragMoveTheContentAndTheViewportClipsDrawsAndHits) {
    UiRoot root;
    auto& view = root.AddLayer("List", 0).AddChild<ScrollView>("View", Rect{100, 100, 200, 100});
    auto& top = view.Content().AddChild<Button>("Top", Rect{0, 0, 200, 50});
    auto& bottom = view.Content().AddChild<Button>("Bottom", Rect{0, 250, 200, 50});
    FillRecorder renderer;
    renderer.Draw(root);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1.0f) << "starts at the top";
    EXPECT_EQ(root.HitTest({150, 110}), &top);
    // On screen the view starts at 100, so Bottom lies at 350 to 400 and the point is inside its
    // rectangle; the viewport, ending at 200, is what keeps the hit out.
    EXPECT_NE(root.HitTest({150, 360}), &bottom) << "content below the viewport takes no hits";
    EXPECT_THAT(renderer.Clips, ElementsAre(std::optional<Rect>(Rect{100, 100, 200, 100}), std::nullopt));

    PointerFeed input;
    UiInputRouter router;
    input.Move({150, 150});
    input.Wheel(-1);
    Frame(input, router, root);
    // 300 of content in a 100 view: 200 to travel, a wheel step is 60.
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1.0f - 60.0f / 200.0f);
    // The content moves up by 60 px while the position falls from 1 at the top towards 0 at the
    // bottom: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(view.Content().Rect.Y, -60.0f);

    // Dragging up by 140 shows the bottom.
    input.Press({150, 180});
    Frame(input, router, root);
    // The pointer leaves the viewport, which starts at y = 100, and the drag goes on. The 60 px
    // already scrolled and these 140 make up the full 200.
    input.Move({150, 40});
    Frame(input, router, root);
    input.Release({150, 40});
    Frame(input, router, root);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.0f);
    // Scrolled by 200, Bottom now spans 100 + 250 - 200 = 150 to 200 on screen.
    EXPECT_EQ(root.HitTest({150, 160}), &bottom);
}

TEST(Sliders, PressAndDragSetTheValueAlongTheirDirection) {
    UiRoot root;
    Widget& layer = root.AddLayer("Options", 0);
    auto& across = layer.AddChild<Slider>("Across", Rect{100, 100, 200, 20});
    // With no handle the value is the pointer's plain share of the length: (150 - 100) / 200 =
    // 0.25 and (250 - 100) / 200 = 0.75.
    across.SetHandleSize(0);
    auto& down = layer.AddChild<Slider>("Down", Rect{400, 100, 20, 200});
    down.Direction = SliderDirection::BottomToTop;
    down.SetHandleSize(0);
    auto& handle = down.AddChild<Image>("Handle", Rect{0, 0, 20, 0});
    down.Handle = &handle;
    // Set again now that the handle image is attached: a fifth of 200 px gives the 40 px checked
    // below and leaves 160 px of travel.
    down.SetHandleSize(0.2f);
    std::vector<float> heard;
    across.OnValueChanged.AddListener([&heard](float value) { heard.push_back(value); });

    PointerFeed input;
    UiInputRouter router;
    input.Press({150, 110});
    Frame(input, router, root);
    input.Move({250, 110});
    Frame(input, router, root);
    // The release sets the value as well: x = 400 would give 1.5, which is cut to 1.
    input.Release({400, 110});
    Frame(input, router, root);
    EXPECT_THAT(heard, ElementsAre(0.25f, 0.75f, 1.0f)) << "clamped past the end";

    // Bottom to top with a handle of a fifth: the handle's centre follows the pointer.
    input.Press({410, 260});
    input.Release({410, 260});
    Frame(input, router, root);
    // The pointer is 300 - 260 = 40 px above the lower end; less half the handle, that is 20 of
    // the 160 px of travel, or 0.125. The handle's top is then at 200 - 20 - 40 = 140.
    EXPECT_FLOAT_EQ(down.Value(), 0.125f);
    EXPECT_FLOAT_EQ(handle.Rect.Height, 40.0f);
    EXPECT_FLOAT_EQ(handle.Rect.Y, 140.0f);

    // The press and release at x = 110 would set 0.05 if they were taken.
    across.Interactable = false;
    input.Press({110, 110});
    input.Release({110, 110});
    Frame(input, router, root);
    EXPECT_FLOAT_EQ(across.Value(), 1.0f) << "a slider that is not interactable ignores the pointer";
}

TEST(LayoutGroups, PlaceVisibleChildrenWithSpacingPaddingAndAlignmentAndFitToThem) {
    UiRoot root;
    Widget& layer = root.AddLayer("Journal", 0);
    auto& column = layer.AddChild<LayoutGroup>("Column", Rect{10, 20, 300, 0}, LayoutAxis::Vertical);
    column.Spacing = 5;
    // In the order left, right, top, bottom, as the sizes below show.
    column.Padding = {7, 3, 11, 13};
    column.HorizontalAlign = HorizontalAlignment::Center;
    column.FitToContent = true;
    auto& first = column.AddChild<Widget>("First", Rect{0, 0, 100, 40});
    // A hidden child takes neither room nor a gap: if it counted, the column would be over 500
    // wide.
    column.AddChild<Widget>("Hidden", Rect{0, 0, 500, 500}).Visible = false;
    auto& second = column.AddChild<Widget>("Second", Rect{0, 0, 60, 30});

    auto& row = layer.AddChild<LayoutGroup>("Row", Rect{0, 0, 400, 100}, LayoutAxis::Horizontal);
    row.Spacing = 10;
    row.HorizontalAlign = HorizontalAlignment::Right;
    row.VerticalAlign = VerticalAlignment::Bottom;
    auto& left = row.AddChild<Widget>("Left", Rect{0, 0, 50, 20});
    auto& right = row.AddChild<Widget>("Right", Rect{0, 0, 70, 60});

    HeadlessRenderer renderer;
    renderer.Draw(root);
    EXPECT_EQ(column.Rect, (Rect{10, 20, 110, 99})) << "100 wide + 7 + 3; 40 + 5 + 30 tall + 11 + 13";
    EXPECT_EQ(first.Rect, (Rect{7, 11, 100, 40}));
    EXPECT_EQ(second.Rect, (Rect{27, 56, 60, 30})) << "centred in the 100 inside the padding";
    // The children and the gap take 50 + 10 + 70 = 130, so they start at 400 - 130 = 270, and the
    // second at 270 + 50 + 10 = 330. Each is set on the bottom edge by its own height: 100 - 20 =
    // 80 and 100 - 60 = 40.
    EXPECT_EQ(left.Rect, (Rect{270, 80, 50, 20}));
    EXPECT_EQ(right.Rect, (Rect{330, 40, 70, 60}));
}

TEST(Labels, WrapBetweenWordsAndTakeTheHeightOfTheirLines) {
    UiRoot root;
    auto& label = root.AddLayer("Event", 0).AddChild<Label>("Text", Rect{0, 0, 80, 10});
    // The headless font: 0.55 of the size per glyph, lines of 1.17 of the size.
    label.Style.FontSize = 20;
    label.Style.LineSpacing = 1.5f;
    label.Text = "aaa bbb ccc\nlonglonglong d";
    label.Wrap = true;
    label.AutoHeight = true;
    HeadlessRenderer renderer;
    renderer.Draw(root);
    // At 11 px a glyph, 7 glyphs take 77 px and fit in 80, so "ccc" moves down. The 12 letters of
    // the long word need 132 px; with no space to break at they stay on one line and run over.
    EXPECT_EQ(label.ShownText(), "aaa bbb\nccc\nlonglonglong\nd");
    // Four lines of 23.4 px, spaced by 1.5, give 140.4; the height of 10 given at first is
    // overwritten.
    EXPECT_FLOAT_EQ(label.Rect.Height, 4 * 20 * 1.17f * 1.5f);
    label.Text = "new text";
    EXPECT_EQ(label.ShownText(), "new text") << "a text changed since the layout shows as it is";
}

TEST(FadedGroups, FadeTheirSubtreeAndGateItsTapsAndDisabledButtonsDrawDimmed) {
    UiRoot root;
    auto& group = root.AddLayer("Window", 0).AddChild<FadedGroup>("Group", Rect{0, 0, 400, 400});
    auto& button = group.AddChild<Button>("Accept", Rect{0, 0, 100, 100});
    button.Color = {200, 100, 50, 255};
    auto& bar = group.AddChild<Image>("Bar", Rect{0, 200, 100, 10});
    bar.Color = {10, 20, 30, 200};
    bar.SetFillAmount(0.3f);
    int clicks = 0;
    button.OnClick.AddListener([&clicks] { ++clicks; });

    group.Alpha = 0.5f;
    FillRecorder renderer;
    renderer.Draw(root);
    ASSERT_EQ(renderer.Fills.size(), 2u);
    // 255 * 0.5 = 127.5 rounds up to 128; the group fades alpha and leaves the other channels
    // alone.
    EXPECT_EQ(renderer.Fills[0].Tint, (Color{200, 100, 50, 128}));
    EXPECT_EQ(renderer.Fills[1].Tint, (Color{10, 20, 30, 100}));
    EXPECT_FLOAT_EQ(renderer.Fills[1].Area.Width, 30) << "filled from the left";
    EXPECT_FLOAT_EQ(renderer.Fills[1].Area.X, 0);

    group.Interactable = false;
    EXPECT_FALSE(root.TapWidget("Accept"));
    EXPECT_EQ(root.HitTest({50, 50}), &button) << "still covers what lies below";
    group.Alpha = 1;
    renderer.Fills.clear();
    renderer.Draw(root);
    // The fill is multiplied by the tint 200, 200, 200, 128: 200 * 200 / 255 = 156.9 gives 157,
    // 100 gives 78 and 50 gives 39. The group's alpha is back at 1, so the 128 comes from the
    // dimming.
    EXPECT_EQ(renderer.Fills[0].Tint, (Color{157, 78, 39, 128})) << "dimmed while the group gates it";
    group.Interactable = true;
    EXPECT_TRUE(root.TapWidget("Accept"));
    EXPECT_EQ(clicks, 1);
}

// A locked button's text must not read as ready: its label dims with the fill, whichever of the
// button or a group above locks it, plain or rich text; a label beside the button keeps its colour.
TEST(DisabledButtons, DimTheirLabelsWithTheirFill) {
    constexpr Color WHITE{255, 255, 255, 255};
    constexpr Color DIMMED{200, 200, 200, 128};
    struct Case {
        const char* Name;
        bool ButtonInteractable;
        bool GroupInteractable;
        bool RichText;
        Color OnButton;
    };
    const std::vector<Case> cases{
        {"usable", true, true, false, WHITE},
        {"button locked", false, true, false, DIMMED},
        {"group locked", true, false, false, DIMMED},
        {"rich text on a locked button", false, true, true, DIMMED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UiRoot root;
        auto& group = root.AddLayer("Window", 0).AddChild<FadedGroup>("Group", Rect{0, 0, 400, 400});
        auto& button = group.AddChild<Button>("Start", Rect{0, 0, 300, 100});
        auto& text = button.AddChild<Label>("Text", Rect{0, 0, 300, 100});
        text.Text = "Start mission";
        text.RichText = c.RichText;
        text.Style.Color = WHITE;
        auto& beside = group.AddChild<Label>("Beside", Rect{0, 200, 300, 100});
        beside.Text = "Locked";
        beside.Style.Color = WHITE;
        button.Interactable = c.ButtonInteractable;
        group.Interactable = c.GroupInteractable;

        FillRecorder renderer;
        renderer.Draw(root);
        // The text has no tags, so as rich text too it is drawn in one run; the button's child
        // comes first, then the label beside it.
        ASSERT_EQ(renderer.TextColours.size(), 2u);
        EXPECT_EQ(renderer.TextColours[0], c.OnButton);
        // This holds under the locked group too: locking dims the button and the label on it, not
        // a label that is the group's own child.
        EXPECT_EQ(renderer.TextColours[1], WHITE);
    }
}

TEST(Pointer, HoverEntersAndLeavesTheTopmostWidgetAndTheCursorFollows) {
    UiRoot root;
    Widget& layer = root.AddLayer("Hud", 0);
    auto& back = layer.AddChild<Button>("Back", Rect{0, 0, 200, 200});
    auto& front = layer.AddChild<Button>("Front", Rect{0, 0, 100, 100});
    // Added last, Front would lie on top; the lower order puts it under Back, which gets the hover
    // although both cover the first two points.
    front.SetSortOrder(-1);
    std::vector<std::string> heard;
    for (Button* button : {&back, &front}) {
        button->OnPointerEnter.AddListener([&heard, button] { heard.push_back(button->Name + " enter"); });
        button->OnPointerExit.AddListener([&heard, button] { heard.push_back(button->Name + " exit"); });
    }
    root.SetCursor(Sprite{TextureId::Placeholder, {}}, {32, 32});

    PointerFeed input;
    UiInputRouter router;
    for (Point at : {Point{50, 50}, Point{60, 60}, Point{500, 500}}) {
        input.Move(at);
        Frame(input, router, root);
    }
    front.SetAsLastSibling();
    input.Move({50, 50});
    Frame(input, router, root);
    EXPECT_THAT(heard, ElementsAre("Back enter", "Back exit", "Back enter"))
        << "a lower sort order stays below";
    EXPECT_EQ(root.Cursor().Rect, (Rect{50, 50, 32, 32}));

    // Once Front's order is no longer lower, being last among the siblings puts it on top. The
    // pointer moves by one pixel, and the exit is heard before the enter.
    front.SetSortOrder(0);
    front.SetAsLastSibling();
    input.Move({51, 51});
    Frame(input, router, root);
    EXPECT_THAT(heard, ElementsAre("Back enter", "Back exit", "Back enter", "Back exit", "Front enter"));

    HeadlessRenderer renderer;
    renderer.Draw(root);
    // The system's cursor is hidden while the screen draws one of its own, and returns once that
    // is taken away.
    EXPECT_FALSE(renderer.SystemCursorVisible());
    root.SetCursor(std::nullopt, {});
    renderer.Draw(root);
    EXPECT_TRUE(renderer.SystemCursorVisible());
}

TEST(Pointer, ATapIsAPressAndReleaseOnTheSameWidget) {
    UiRoot root;
    Widget& layer = root.AddLayer("Hud", 0);
    int clicks = 0;
    layer.AddChild<Button>("A", Rect{0, 0, 100, 100}).OnClick.AddListener([&clicks] { ++clicks; });
    layer.AddChild<Button>("B", Rect{200, 0, 100, 100});
    PointerFeed input;
    UiInputRouter router;
    input.Press({50, 50});
    Frame(input, router, root);
    EXPECT_TRUE(input.FirstTouch().has_value()) << "a mouse press counts as a touch";
    input.Release({250, 50});
    Frame(input, router, root);
    EXPECT_TRUE(input.FirstTouch().has_value()) << "still seen in the frame it ends";
    // A frame without events, after which the touch is gone.
    Frame(input, router, root);
    EXPECT_FALSE(input.FirstTouch().has_value());
    input.Press({50, 50});
    input.Release({60, 60});
    Frame(input, router, root);
    EXPECT_EQ(clicks, 1);
}

TEST(Sliders, AFillImageShowsTheValue) {
    // Stands alone, without a root or a draw, so setting the value must update the fill at once;
    // the silent set does so too.
    Slider bar("Bar", Rect{0, 0, 200, 20});
    auto& fill = bar.AddChild<Image>("Fill", Rect{0, 0, 200, 20});
    bar.FillImage = &fill;
    bar.SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

TEST(SelectedButtons, AreFramedAndReturnOrAPadsSouthPressesThemUnlessAFieldHasTheKeys) {
    UiRoot root;
    Widget& layer = root.AddLayer("Summary", 0);
    auto& first = layer.AddChild<Button>("First", Rect{100, 100, 200, 80});
    auto& replay = layer.AddChild<Button>("Replay", Rect{400, 100, 200, 80});
    auto& field = layer.AddChild<TextField>("Field", Rect{100, 300, 400, 60});
    int presses = 0;
    replay.OnClick.AddListener([&presses] { ++presses; });
    root.Select(&first);
    root.Select(&replay);
    EXPECT_FALSE(first.Selected()) << "one button is selected at a time";
    EXPECT_EQ(root.Selected(), &replay);

    FillRecorder renderer;
    renderer.Draw(root);
    std::vector<Rect> frame;
    // The widgets' own fills are recorded as well, so the frame is picked out by its colour.
    for (const auto& fill : renderer.Fills)
        if (fill.Tint == Button::SELECTED_FRAME) frame.push_back(fill.Area);
    const float w = Button::SELECTED_FRAME_WIDTH;
    // The top and bottom strips include the corners and are 200 + 2 * w wide; the sides take just
    // the 80 px between them, so the strips do not overlap. The frame lies outside the button,
    // which spans 400 to 600 across and 100 to 180 down.
    EXPECT_THAT(frame, ElementsAre(Rect{400 - w, 100 - w, 200 + 2 * w, w}, Rect{400 - w, 180, 200 + 2 * w, w},
                                   Rect{400 - w, 100, w, 80}, Rect{600, 100, w, 80}));

    HeadlessInput input(ParseInputScript("key:Return@0,pad:Pad@1,button:Pad/South@2,key:Return@4").Inputs);
    UiInputRouter router;
    for (int frame = 0; frame < 6; ++frame) {
        // Late enough for the Return of frame 0 and the pad press of frame 2 to reach the button,
        // early enough to catch the Return of frame 4.
        if (frame == 3) root.SetFocus(&field);
        input.BeginFrame();
        router.Route(input, root);
    }
    EXPECT_EQ(presses, 2) << "Return, then the pad's South; the focused field took the second Return";
}

/*
 * Checks which widget a tap reaches, what happens to the listeners when it does, and how the
 * router turns pointer changes and scripts into clicks. The first tests tap a UiRoot directly, by
 * point or by widget name. The later ones call BeginFrame and then Route for each frame, in that
 * order, because the router reads what the input has gathered. Clicks are counted by listeners, so
 * a tap's return value and its effect can be checked apart.
 */
#include "platform/input/HeadlessInput.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quelvar::platform;

namespace {

constexpr Rect FULL{0, 0, 400, 400};
constexpr Point INSIDE{200, 200};

// The listener holds this, so the object must not be copied or moved, and must live as long as its
// button can be clicked. The tests declare it after the UiRoot, so it is destroyed first, with no
// clicks in between.
struct CountingButton {
    explicit CountingButton(Button& widget) : Widget(widget) {
        widget.OnClick.AddListener([this] { ++Clicks; });
    }
    Button& Widget;
    int Clicks = 0;
};

// Pointer changes set by the test, one frame at a time.
class PointerFeed : public IInput {
public:
    // Stays as it is after being read, so a second BeginFrame would play the same changes again;
    // the test sets it anew before each frame.
    std::vector<PointerChange> Next;

protected:
    void CollectEvents() override {
        for (const auto& change : Next) {
            if (change.Pressed) {
                PressPointer(change.Position);
            } else {
                ReleasePointer(change.Position);
            }
        }
    }
};

// Trackable lets a bound delegate notice that its object is gone, which the test with the
// destroyed listener relies on.
struct Listener : Trackable {
    int Calls = 0;
    void OnQuit() { ++Calls; }
};

} // namespace

TEST(UiTap, ReachesOnlyTheTopmostButtonUnderThePoint) {
    UiRoot root;
    Widget& low = root.AddLayer("Low", 0);
    Widget& high = root.AddLayer("High", 1);
    CountingButton highButton(high.AddChild<Button>("OnHighLayer", FULL));
    CountingButton sorted(low.AddChild<Button>("SortedUp", FULL));
    sorted.Widget.SetSortOrder(1);
    CountingButton added(low.AddChild<Button>("AddedLast", FULL));

    EXPECT_TRUE(root.Tap(INSIDE));
    EXPECT_EQ(highButton.Clicks, 1);

    high.Visible = false;
    EXPECT_TRUE(root.Tap(INSIDE));
    EXPECT_EQ(sorted.Clicks, 1) << "a higher sort order lies above a sibling added later";
    EXPECT_EQ(added.Clicks, 0);

    EXPECT_FALSE(root.Tap({500, 500}));
    EXPECT_EQ(highButton.Clicks + sorted.Clicks + added.Clicks, 2);
}

TEST(UiTap, HiddenWidgetsAndLabelsLetThePointerThroughButDisabledButtonsSwallowIt) {
    UiRoot root;
    Widget& layer = root.AddLayer("Menu", 0);
    CountingButton below(layer.AddChild<Button>("Below", FULL));
    Button& above = layer.AddChild<Button>("Above", FULL);
    layer.AddChild<Label>("Caption", FULL).Text = "over everything";

    above.Visible = false;
    EXPECT_TRUE(root.Tap(INSIDE));
    EXPECT_EQ(below.Clicks, 1);

    above.Visible = true;
    above.Interactable = false;
    EXPECT_TRUE(root.IsPointerOverUi(INSIDE));
    // Tap reports a click, not a hit: the point is over the UI, yet nothing was clicked.
    EXPECT_FALSE(root.Tap(INSIDE));
    EXPECT_EQ(below.Clicks, 1) << "a disabled button still covers what lies under it";

    // Without BlocksPointer the disabled button no longer takes the hit, so the one below gets the
    // tap.
    above.BlocksPointer = false;
    EXPECT_TRUE(root.Tap(INSIDE));
    EXPECT_EQ(below.Clicks, 2);
    EXPECT_FALSE(root.IsPointerOverUi({500, 500}));
}

TEST(UiTap, TapWidgetClicksOnlyWhatAPlayerCouldTap) {
    UiRoot root;
    Widget& menu = root.AddLayer("Menu", 0);
    // The panel is given no size, and its button can still be tapped: a plain parent does not clip
    // its children.
    Widget& panel = menu.AddChild<Widget>("Panel");
    CountingButton quit(panel.AddChild<Button>("Quit", FULL));

    EXPECT_TRUE(root.TapWidget("Menu/Panel/Quit"));
    EXPECT_EQ(quit.Clicks, 1);

    quit.Widget.Visible = false;
    EXPECT_FALSE(root.TapWidget("Quit"));
    quit.Widget.Visible = true;
    panel.Visible = false;
    EXPECT_FALSE(root.TapWidget("Quit")) << "hidden with its parent";
    panel.Visible = true;
    quit.Widget.Interactable = false;
    EXPECT_FALSE(root.TapWidget("Quit"));
    quit.Widget.Interactable = true;
    quit.Widget.BlocksPointer = false;
    EXPECT_FALSE(root.TapWidget("Quit"));
    EXPECT_FALSE(root.TapWidget("Menu/Missing"));
    EXPECT_EQ(quit.Clicks, 1);
}

TEST(UiTap, BoundListenersAreRemovableAndSkippedOnceTheirObjectIsGone) {
    UiRoot root;
    Button& button = root.AddLayer("Menu", 0).AddChild<Button>("Quit", FULL);
    Listener kept;
    auto removed = std::make_unique<Listener>();
    auto destroyed = std::make_unique<Listener>();
    button.OnClick.AddListener(Delegate<void()>::Bind<&Listener::OnQuit>(kept));
    button.OnClick.AddListener(Delegate<void()>::Bind<&Listener::OnQuit>(*removed));
    button.OnClick.AddListener(Delegate<void()>::Bind<&Listener::OnQuit>(*destroyed));

    // A delegate bound anew to the same method and object equals the one added, so no handle has
    // to be kept for the removal.
    button.OnClick.RemoveListener(Delegate<void()>::Bind<&Listener::OnQuit>(*removed));
    // Destroyed with its listener still added: the tap below must pass it over rather than call
    // into freed memory.
    destroyed.reset();
    EXPECT_TRUE(root.TapWidget("Quit"));
    EXPECT_EQ(kept.Calls, 1);
    EXPECT_EQ(removed->Calls, 0);
}

TEST(UiTap, AListenerMayRemoveTheButtonsLayerAndTheOthersStillRun) {
    UiRoot root;
    Widget& layer = root.AddLayer("Window", 0);
    Button& close = layer.AddChild<Button>("Close", FULL);
    int later = 0;
    // Removes the layer that holds the button while its click is still being sent; the test uses
    // neither close nor layer after the tap.
    close.OnClick.AddListener([&] { root.RemoveLayer(layer); });
    close.OnClick.AddListener([&] { ++later; });

    EXPECT_TRUE(root.Tap(INSIDE));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(root.Find("Close"), nullptr);
}

TEST(UiTap, RouterClicksWhenThePointerIsPressedAndReleasedOverTheSameButton) {
    UiRoot root;
    Widget& layer = root.AddLayer("Menu", 0);
    CountingButton left(layer.AddChild<Button>("Left", Rect{0, 0, 100, 100}));
    CountingButton right(layer.AddChild<Button>("Right", Rect{100, 0, 100, 100}));
    constexpr Point ON_LEFT{50, 50};
    constexpr Point ON_RIGHT{150, 50};
    const struct {
        const char* Name;
        std::vector<std::vector<PointerChange>> Frames;
        int LeftClicks;
    } cases[] = {
        {"press and release over one button", {{{true, ON_LEFT}}, {{false, ON_LEFT}}}, 1},
        {"a quick tap within one frame", {{{true, ON_LEFT}, {false, ON_LEFT}}}, 1},
        {"pressed on one, released on another", {{{true, ON_LEFT}}, {{false, ON_RIGHT}}}, 0},
        {"released over a button pressed elsewhere", {{{true, ON_RIGHT}, {false, ON_LEFT}}}, 0},
        {"released with no press seen", {{{false, ON_LEFT}}}, 0},
    };
    for (const auto& each : cases) {
        // The buttons are shared by the cases, so the count starts again, while feed and router
        // are new and carry no pointer state over. The right button's count is not reset, as it
        // must stay at 0 throughout.
        left.Clicks = 0;
        PointerFeed input;
        UiInputRouter router;
        for (const auto& frame : each.Frames) {
            input.Next = frame;
            input.BeginFrame();
            router.Route(input, root);
        }
        EXPECT_EQ(left.Clicks, each.LeftClicks) << each.Name;
        EXPECT_EQ(right.Clicks, 0) << each.Name;
    }
}

TEST(UiTap, ScriptedClickReachesAButtonWhenItsPressIsReleased) {
    UiRoot root;
    CountingButton button(root.AddLayer("Menu", 0).AddChild<Button>("Ok", FULL));
    HeadlessInput input(ParseInputScript("click:200x200@1").Inputs);
    UiInputRouter router;
    for (int frame = 0; frame < 4; ++frame) {
        input.BeginFrame();
        router.Route(input, root);
        // The script presses in frame 1 and releases in frame 2, and the click belongs to the
        // release. Frame 3 must not add another.
        EXPECT_EQ(button.Clicks, frame >= 2 ? 1 : 0) << "frame " << frame;
    }
}

TEST(UiTap, RouterDeliversScriptedWidgetTapsAndWarnsWhenTheyFindNothing) {
    CapturingLogSink log;
    UiRoot root;
    CountingButton quit(root.AddLayer("Menu", 0).AddChild<Button>("Quit", FULL));
    HeadlessInput input(ParseInputScript("tap:Menu/Quit@0, tap:Menu/Start@1").Inputs);
    UiInputRouter router;

    input.BeginFrame();
    router.Route(input, root);
    EXPECT_EQ(quit.Clicks, 1);
    // Checked before the second frame, so the warning found later can come from the missing
    // widget's tap alone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    input.BeginFrame();
    router.Route(input, root);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Menu/Start"));
}

/*
 * Builds a small station scene and plays taps on it. Loading the scene makes the windows before
 * the props, because a prop is given the window it opens. Tap then sends a press and a release
 * through the interface router, the scene layer and an engine step, in that order. Windows write
 * their hooks and events to one list and report lamp updates to a counter, so that tests can check
 * order and number as well as the end state.
 */
#pragma once

#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRoot.h"
#include "station/windows/DisplayView.h"
#include "station/windows/LampsUpdateNotifier.h"
#include "station/windows/WindowView.h"
#include "support/TapFeed.h"

#include <string>
#include <vector>

namespace quelvar::testing {

using namespace quelvar::platform;

// Takes the place of the lamps list in a window, so that a test can tell how often a closing
// window asked for an update.
struct CountingLamps : LampsUpdateNotifier {
    void NotifyOnLampsUpdate() override { ++Updates; }
    int Updates = 0;
};

// A window that tells what its hooks did.
class RecordingWindow : public WindowView {
public:
    explicit RecordingWindow(std::vector<std::string>& heard) : _heard(heard) {}

protected:
    // These entries and those of the shown and hidden events in BuildWindow go to the same list,
    // so a test sees whether the hook or the event came first.
    void OnShow() override { _heard.push_back(Object().Name() + " OnShow"); }
    void OnHide() override { _heard.push_back(Object().Name() + " OnHide"); }

private:
    std::vector<std::string>& _heard;
};

// Rectangles are x, y, width and height on a 1920 by 1080 screen. The panel covers x 560 to 1360
// and y 240 to 840, so both props lie outside it and a tap on either counts as beside an open
// window. The points for the props and the window are the centres of their rectangles.
inline constexpr Rect EVENT_PROP{100, 700, 200, 200};
inline constexpr Rect WORKSHOP_PROP{1500, 700, 200, 200};
inline constexpr Rect WINDOW_PANEL{560, 240, 800, 600};
inline constexpr Point ON_EVENT_PROP{200, 800};
inline constexpr Point ON_WORKSHOP_PROP{1600, 800};
inline constexpr Point ON_WINDOW{960, 540};
inline constexpr Point BESIDE_WINDOWS{200, 100};

// Each part has a colour of its own at full alpha, so one pixel is enough to tell what was drawn
// there.
inline constexpr Color WALL{40, 44, 60, 255};
inline constexpr Color PROP{120, 120, 130, 255};
inline constexpr Color PANEL{30, 50, 90, 255};
inline constexpr Color LAMP_RED{230, 40, 40, 255};
inline constexpr Color LAMP_YELLOW{240, 210, 40, 255};
inline constexpr Color LAMP_GREEN{40, 210, 70, 255};

// The station fixture: a wall, two props with three lamps each, the game manager with its
// click-away catcher, and a window per prop, each a panel over the catcher drawn with
// placeholder colours.
class StationFixture : public quelvar::platform::testing::EngineTest {
protected:
    void SetUp() override {
        LoadNow("Survival", [this](Scene& scene) {
            BuildGameManager(scene.CreateObject("GameManager"));
            AddSprite(scene.CreateObject("Wall"), {0, 0, 1920, 1080}, WALL, -1);
            eventWindow = &BuildWindow(scene, "EventWindow", "Event computer");
            workshopWindow = &BuildWindow(scene, "WorkshopWindow", "Workshop");
            eventProp = &BuildProp(scene, "EventComputer", EVENT_PROP, *eventWindow);
            BuildProp(scene, "Workshop", WORKSHOP_PROP, *workshopWindow);
        });
    }

    // The area is relative to the parent: a lamp at 30, 20 in the event prop at 100, 700 lands at
    // 130, 720. Higher orders are drawn over lower ones: the wall has -1, the props 0 and the
    // lamps 1.
    static SpriteRenderer& AddSprite(SceneObject& object, Rect area, Color tint, int order) {
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.Object().Transform().LocalPosition = {area.X, area.Y, 0};
        sprite.Size = {area.Width, area.Height};
        sprite.Tint = tint;
        sprite.OrderInLayer = order;
        return sprite;
    }

    static void BuildGameManager(SceneObject& object) {
        object.AddComponent<GameManager>(GameManager::Settings{});
        auto& catcherObject = object.CreateChild("RaycastCatcher");
        auto& layer =
            catcherObject.AddComponent<UiLayer>("RaycastCatcher", ScreenLayers::RAYCAST_CATCHER).Root();
        // The button fills its layer and is fully transparent. It starts without blocking the
        // pointer, so taps get through to the props until the catcher is raised. A click on it is
        // passed on as a click away.
        auto& image = layer.AddChild<Button>("Catcher", layer.Rect);
        image.Color = {0, 0, 0, 0};
        image.BlocksPointer = false;
        auto& catcher = catcherObject.AddComponent<RaycastCatcher>(Weak<Image>(&image));
        image.OnClick.AddListener(UiEvent<>::Listener::Bind<&RaycastCatcher::SendOnClickAway>(catcher));
    }

    static Label& AddLabel(Widget& parent, const std::string& name, Rect rect, const std::string& text,
                           int size) {
        auto& label = parent.AddChild<Label>(name, rect);
        label.Text = text;
        label.Style.FontSize = size;
        return label;
    }

    static void CenterText(Label& label) {
        label.Style.Horizontal = HorizontalAlignment::Center;
        label.Style.Vertical = VerticalAlignment::Middle;
    }

    // Child rectangles are relative to the panel: Accept at 0, 500 with a size of 200 by 100
    // covers x 560 to 760 and y 740 to 840 on the screen.
    static void BuildPanelContent(Image& panel, const std::string& title) {
        auto& heading = AddLabel(panel, "Title", {0, 20, 800, 60}, title, 40);
        heading.Style.Bold = true;
        heading.Style.Horizontal = HorizontalAlignment::Center;
        auto& body = AddLabel(panel, "Body", {40, 100, 420, 0},
                              "The hull groans as the station drifts. Someone has to decide what the crew "
                              "does today, and the rations will not last for ever.",
                              26);
        // The rectangle's height is given as 0 because it follows from the text once that is
        // wrapped at 420 wide.
        body.Wrap = true;
        body.AutoHeight = true;
        body.Style.LineSpacing = 1.2f;

        auto& list = panel.AddChild<ScrollView>("List", Rect{500, 100, 250, 300});
        auto& column =
            list.Content().AddChild<LayoutGroup>("Entries", Rect{0, 0, 250, 0}, LayoutAxis::Vertical);
        // The height is worked out from the content: eight entries of 50, seven gaps of 8 and a
        // padding of 10 at both ends make 476. That exceeds the list's 300, so the list has
        // something to scroll.
        column.Spacing = 8;
        column.Padding = {10, 10, 10, 10};
        column.FitToContent = true;
        for (int i = 1; i <= 8; ++i) {
            auto& entry = column.AddChild<Button>("Entry" + std::to_string(i), Rect{0, 0, 230, 50});
            entry.Color = {70, 90, 140, 255};
            CenterText(AddLabel(entry, "Text", {0, 0, 230, 50}, "Entry " + std::to_string(i), 24));
        }
        auto& bar = panel.AddChild<Slider>("Scrollbar", Rect{760, 100, 20, 300});
        bar.Color = {20, 30, 50, 255};
        bar.Direction = SliderDirection::TopToBottom;
        auto& handle = bar.AddChild<Image>("Handle", Rect{0, 0, 20, 0});
        handle.Color = {180, 190, 220, 255};
        bar.Handle = &handle;
        bar.SetHandleSize(0.3f);

        auto& group = panel.AddChild<ToggleGroup>("Rations");
        for (int i = 0; i < 3; ++i) {
            auto& toggle = panel.AddChild<Toggle>("Ration" + std::to_string(i),
                                                  Rect{40.0f + 60.0f * static_cast<float>(i), 420, 40, 40});
            toggle.Color = {200, 200, 210, 255};
            auto& mark = toggle.AddChild<Image>("Mark", Rect{8, 8, 24, 24});
            mark.Color = {30, 160, 60, 255};
            toggle.Checkmark = &mark;
            toggle.SetGroup(&group);
            // The middle toggle alone starts on, as fits a group where one choice excludes the
            // others. Setting it without notify runs no change listeners while the panel is being
            // built.
            toggle.SetIsOnWithoutNotify(i == 1);
        }

        auto& accept = panel.AddChild<Button>("Accept", Rect{0, 500, 200, 100});
        accept.Color = {60, 150, 80, 255};
        CenterText(AddLabel(accept, "Text", {0, 0, 200, 100}, "Accept", 32));
        auto& decline = panel.AddChild<Button>("Decline", Rect{220, 500, 200, 100});
        decline.Color = {170, 60, 60, 255};
        decline.Interactable = false;
        CenterText(AddLabel(decline, "Text", {0, 0, 200, 100}, "Decline", 32));
    }

    RecordingWindow& BuildWindow(Scene& scene, const std::string& name, const std::string& title) {
        auto& object = scene.CreateObject(name);
        auto& layer = object.AddComponent<UiLayer>(name, ScreenLayers::WINDOWS).Root();
        auto& panel = layer.AddChild<Image>("Panel", WINDOW_PANEL);
        panel.Color = PANEL;
        BuildPanelContent(panel, title);
        panel.Visible = false;
        auto& window = object.AddComponent<RecordingWindow>(heard);
        window.SetPanel(&panel);
        window.SetComputerLampsListenerList(&lamps);
        // The handlers run after this call has returned, so they hold a copy of the name; the
        // parameter refers to a temporary string made in SetUp.
        window.onWindowViewShown.Add(WindowView::WindowViewStatusChanged::Handler::FromFunction(
            [this, name] { heard.push_back(name + " shown"); }));
        window.onWindowViewHidden.Add(WindowView::WindowViewStatusChanged::Handler::FromFunction(
            [this, name] { heard.push_back(name + " hidden"); }));
        return window;
    }

    static DisplayView& BuildProp(Scene& scene, const std::string& name, Rect area, WindowView& window) {
        auto& object = scene.CreateObject(name);
        AddSprite(object, area, PROP, 0);
        int index = 0;
        for (Color lamp : {LAMP_RED, LAMP_YELLOW, LAMP_GREEN}) {
            AddSprite(object.CreateChild("Lamp" + std::to_string(index)),
                      {30.0f + 50.0f * static_cast<float>(index), 20, 40, 40}, lamp, 1);
            ++index;
        }
        auto& prop = object.AddComponent<DisplayView>();
        prop.SetWindowView(&window);
        return prop;
    }

    // A press and a release at the point, a frame each, through the interface and then the scene.
    void Tap(Point at) {
        // The interface is routed before the scene, because a touch over a widget must not open
        // the prop under it. The step after each half lets the engine act on the press before the
        // release arrives.
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, screen);
            sceneLayer.Route(input, screen);
            engine.Step(FRAME_SECONDS);
        }
    }

    bool CatcherRaised() { return GameManager::Instance()->RaycastCatcher()->IsBlockingRaycasts(); }

    // The layers made by the UiLayer components turn up in this root, where tests find widgets by
    // path, such as EventWindow/Panel/Accept.
    UiRoot screen;
    TapFeed input;
    UiInputRouter router;
    SceneLayer sceneLayer;
    CountingLamps lamps;
    std::vector<std::string> heard;
    RecordingWindow* eventWindow = nullptr;
    RecordingWindow* workshopWindow = nullptr;
    DisplayView* eventProp = nullptr;
};

} // namespace quelvar::testing

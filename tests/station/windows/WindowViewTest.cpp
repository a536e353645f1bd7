#include "station/windows/WindowView.h"
#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/input/IInput.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRoot.h"
#include "station/windows/DisplayView.h"
#include "station/windows/LampsUpdateNotifier.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

class TapFeed : public IInput {
public:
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
        Next.clear();
    }
};

struct CountingLamps : LampsUpdateNotifier {
    void NotifyOnLampsUpdate() override { ++Updates; }
    int Updates = 0;
};

// A window that tells what its hooks did.
class RecordingWindow : public WindowView {
public:
    explicit RecordingWindow(std::vector<std::string>& heard) : _heard(heard) {}

protected:
    void OnShow() override { _heard.push_back(Object().Name() + " OnShow"); }
    void OnHide() override { _heard.push_back(Object().Name() + " OnHide"); }

private:
    std::vector<std::string>& _heard;
};

constexpr Rect EVENT_PROP{100, 700, 200, 200};
constexpr Rect WORKSHOP_PROP{1500, 700, 200, 200};
constexpr Rect WINDOW_PANEL{560, 240, 800, 600};
constexpr Point ON_EVENT_PROP{200, 800};
constexpr Point ON_WORKSHOP_PROP{1600, 800};
constexpr Point ON_WINDOW{960, 540};
constexpr Point BESIDE_WINDOWS{200, 100};

// The station fixture: the game manager with its click-away catcher, two props and their
// windows, each window a panel over the catcher.
class WindowViewTest : public quelvar::platform::testing::EngineTest {
protected:
    void SetUp() override {
        LoadNow("Survival", [this](Scene& scene) {
            BuildGameManager(scene.CreateObject("GameManager"));
            eventWindow = &BuildWindow(scene, "EventWindow");
            workshopWindow = &BuildWindow(scene, "WorkshopWindow");
            eventProp = &BuildProp(scene, "EventComputer", EVENT_PROP, *eventWindow);
            BuildProp(scene, "Workshop", WORKSHOP_PROP, *workshopWindow);
        });
    }

    void BuildGameManager(SceneObject& object) {
        object.AddComponent<GameManager>(GameManager::Settings{});
        auto& catcherObject = object.CreateChild("RaycastCatcher");
        auto& layer =
            catcherObject.AddComponent<UiLayer>("RaycastCatcher", ScreenLayers::RAYCAST_CATCHER).Root();
        auto& image = layer.AddChild<Button>("Catcher", layer.Rect);
        image.BlocksPointer = false;
        auto& catcher = catcherObject.AddComponent<RaycastCatcher>(Weak<Image>(&image));
        image.OnClick.AddListener(UiEvent<>::Listener::Bind<&RaycastCatcher::SendOnClickAway>(catcher));
    }

    RecordingWindow& BuildWindow(Scene& scene, const std::string& name) {
        auto& object = scene.CreateObject(name);
        auto& layer = object.AddComponent<UiLayer>(name, ScreenLayers::WINDOWS).Root();
        auto& panel = layer.AddChild<Image>("Panel", WINDOW_PANEL);
        panel.AddChild<Button>("Accept", Rect{0, 500, 200, 100});
        panel.Visible = false;
        auto& window = object.AddComponent<RecordingWindow>(heard);
        window.SetPanel(&panel);
        window.SetComputerLampsListenerList(&lamps);
        window.onWindowViewShown.Add(WindowView::WindowViewStatusChanged::Handler::FromFunction(
            [this, name] { heard.push_back(name + " shown"); }));
        window.onWindowViewHidden.Add(WindowView::WindowViewStatusChanged::Handler::FromFunction(
            [this, name] { heard.push_back(name + " hidden"); }));
        return window;
    }

    DisplayView& BuildProp(Scene& scene, const std::string& name, Rect area, WindowView& window) {
        auto& object = scene.CreateObject(name);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.LocalOffset = area.Origin();
        sprite.Size = {area.Width, area.Height};
        auto& prop = object.AddComponent<DisplayView>();
        prop.SetWindowView(&window);
        return prop;
    }

    // A press and a release at the point, a frame each, through the interface and then the scene.
    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, screen);
            sceneLayer.Route(input, screen);
            engine.Step(FRAME_SECONDS);
        }
    }

    bool CatcherRaised() { return GameManager::Instance()->RaycastCatcher()->IsBlockingRaycasts(); }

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

} // namespace

TEST_F(WindowViewTest, APropOpensItsWindowAndASecondPropIsIgnoredUntilATapBesideClosesIt) {
    Tap(ON_EVENT_PROP);
    EXPECT_TRUE(eventWindow->IsOpen());
    EXPECT_TRUE(screen.Find("EventWindow/Panel")->Visible);
    EXPECT_TRUE(CatcherRaised());
    EXPECT_THAT(heard, ElementsAre("EventWindow OnShow", "EventWindow shown"));

    workshopWindow->Show();
    EXPECT_EQ(WindowView::CurrentlyOpenedWindowView(), eventWindow)
        << "a second window never opens over the first";

    Tap(ON_WINDOW);
    EXPECT_TRUE(eventWindow->IsOpen()) << "a tap on the window is not beside it";

    // The second prop lies beside the window: its tap closes the window and opens nothing.
    Tap(ON_WORKSHOP_PROP);
    EXPECT_EQ(WindowView::CurrentlyOpenedWindowView(), nullptr);
    EXPECT_FALSE(CatcherRaised());
    EXPECT_TRUE(eventWindow->Object().ActiveSelf()) << "Hide leaves the object to its animation";
    EXPECT_FALSE(screen.Find("EventWindow/Panel")->Visible);
    EXPECT_EQ(lamps.Updates, 1);

    Tap(ON_WORKSHOP_PROP);
    EXPECT_TRUE(workshopWindow->IsOpen());
    EXPECT_THAT(heard, ElementsAre("EventWindow OnShow", "EventWindow shown", "EventWindow hidden",
                                   "EventWindow OnHide", "WorkshopWindow OnShow", "WorkshopWindow shown"));
}

TEST_F(WindowViewTest, AHiddenWindowTakesNoTapsThoughItsObjectStaysActive) {
    int accepted = 0;
    auto* accept = dynamic_cast<Button*>(screen.Find("EventWindow/Panel/Accept"));
    ASSERT_NE(accept, nullptr);
    accept->OnClick.AddListener([&accepted] { ++accepted; });
    eventWindow->Show();
    Tap({660, 790});
    EXPECT_EQ(accepted, 1);
    eventWindow->Hide(true);
    Tap({660, 790});
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(eventWindow->Object().ActiveInHierarchy());
}

TEST_F(WindowViewTest, AHideThatKeepsTheCatcherLetsFurtherTapsBesideReachIt) {
    eventWindow->Show();
    eventWindow->Hide(false);
    EXPECT_TRUE(CatcherRaised());
    heard.clear();
    Tap(ON_WORKSHOP_PROP);
    EXPECT_FALSE(workshopWindow->IsOpen()) << "input stays blocked";
    EXPECT_THAT(heard, ElementsAre("EventWindow hidden", "EventWindow OnHide"))
        << "the catcher still reaches the window";
    EXPECT_FALSE(CatcherRaised());
    EXPECT_EQ(lamps.Updates, 2);
    Tap(BESIDE_WINDOWS);
    EXPECT_EQ(lamps.Updates, 2);
}

TEST_F(WindowViewTest, APropOpensNothingWithoutATouchOverTheInterfaceOrWhileTheRunEnds) {
    eventProp->ShowWindowView();
    EXPECT_FALSE(eventWindow->IsOpen()) << "no touch";

    auto& hud = screen.AddLayer("Hud", ScreenLayers::SCENE).AddChild<Image>("Clock", EVENT_PROP);
    Tap(ON_EVENT_PROP);
    EXPECT_FALSE(eventWindow->IsOpen()) << "under the interface";
    hud.Visible = false;

    bool ending = true;
    eventProp->SetRunEndingQuery(DisplayView::RunEndingQuery::FromFunction([&ending] { return ending; }));
    Tap(ON_EVENT_PROP);
    EXPECT_FALSE(eventWindow->IsOpen()) << "the run is ending";
    ending = false;
    Tap(ON_EVENT_PROP);
    EXPECT_TRUE(eventWindow->IsOpen());
}

// A window destroyed while open (a run left from the pause menu) must not keep every window
// of the next scene shut.
TEST_F(WindowViewTest, AWindowDestroyedWhileOpenBlocksNoLaterWindow) {
    eventWindow->Show();
    Destroy(eventWindow->Object());
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(WindowView::CurrentlyOpenedWindowView(), nullptr);
    EXPECT_FALSE(CatcherRaised());
    Tap(ON_WORKSHOP_PROP);
    EXPECT_TRUE(workshopWindow->IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

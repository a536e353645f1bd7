/*
 * Follows windows from opening to closing through taps, direct calls and destruction. One window
 * can be open at a time, and while it is, the catcher takes the taps that miss its panel and
 * closes it. The shared list shows the order: on opening the hook comes before the event, on
 * closing after it. A Hide adds one lamp update, a Show none.
 */
#include "StationFixture.h"

#include <gmock/gmock.h>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::ElementsAre;

namespace {
using WindowViewTest = StationFixture;
} // namespace

TEST_F(WindowViewTest, APropOpensItsWindowAndASecondPropIsIgnoredUntilATapBesideClosesIt) {
    Tap(ON_EVENT_PROP);
    EXPECT_TRUE(eventWindow->IsOpen());
    EXPECT_TRUE(screen.Find("EventWindow/Panel")->Visible);
    EXPECT_TRUE(CatcherRaised());
    EXPECT_THAT(heard, ElementsAre("EventWindow OnShow", "EventWindow shown"));

    // Called directly, past the prop and the catcher, so the refusal comes from the window itself.
    // It leaves no entry in the list either.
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
    // Passing false leaves the catcher up, so the next tap goes to it and hides the window a
    // second time, which makes the two entries checked below and a second lamp update. The same
    // tap lowers the catcher, after which a tap beside changes nothing.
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
    // Hidden so that it no longer shields the prop; otherwise the check for an ending run would
    // pass for the wrong reason.
    hud.Visible = false;

    bool ending = true;
    // The query is asked at each tap, so flipping the captured flag is enough to let the next tap
    // through.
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
    // Destruction has taken effect after this step, and with it the open window is forgotten and
    // the catcher lowered.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(WindowView::CurrentlyOpenedWindowView(), nullptr);
    EXPECT_FALSE(CatcherRaised());
    Tap(ON_WORKSHOP_PROP);
    EXPECT_TRUE(workshopWindow->IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

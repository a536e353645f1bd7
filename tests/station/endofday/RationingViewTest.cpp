/*
 * Checks the rationing window that opens from a member's rations prop: needs, statuses, stock
 * counts and the toggles that hand out one portion or one to everybody. The fixture makes Ada
 * hungry and reads the journal, so each test starts by tapping a prop. A toggle changes the shown
 * stock and the prop at once, without a night being played. The last test draws the same window
 * and compares pixels.
 */
#include "platform/errors/EngineException.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "station/props/SignalCampaign.h"
#include "support/ScreenWindow.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Ada, the captain, is hungry; Bo is well. The store holds 2.5 soup (one portion each) and a
// medkit.
class RationingViewTest : public SignalCampaignTest {
protected:
    RationingViewTest() {
        // Takes Ada's food from 0.5 to 0.2, which gives the Hungry status and the bar fill the
        // tests expect. It has to come before a window is opened and its contents are read.
        Member(0).RuntimeData().ChangeNeedValue("need_food", -0.3f);
        ReadJournal();
    }

    Character& Member(int index) const {
        return *run.Get<CharacterList>("crew_list").CharactersInGame().at(static_cast<size_t>(index));
    }

    // Looks only in Ada's window, RationingWindow0; the path must name a Label there, as the cast
    // is not checked. Switch does the same for toggles.
    std::string Text(const std::string& path) const {
        return dynamic_cast<Label*>(station.WindowWidget("RationingWindow0", path))->Text;
    }
    Toggle& Switch(const std::string& path) const {
        return *dynamic_cast<Toggle*>(station.WindowWidget("RationingWindow0", path));
    }
};

} // namespace

TEST_F(RationingViewTest, ShowsTheMembersNeedsAndRationsSingleAndToAll) {
    station.TapProp("Rations0");
    ASSERT_EQ(station.OpenWindow(), "RationingWindow0");
    EXPECT_EQ(Text("Panel/Name"), "Ada Vance");
    EXPECT_EQ(Text("Need1/Name"), "Food");
    EXPECT_EQ(Text("Need1/Status"), "Hungry");
    EXPECT_EQ(dynamic_cast<Label*>(station.WindowWidget("RationingWindow0", "Need1/Status"))->Style.Color,
              (Color{230, 60, 50, 255}))
        << "a negative status";
    EXPECT_NEAR(
        dynamic_cast<Image*>(station.WindowWidget("RationingWindow0", "Need1/Bar/Value"))->FillAmount(), 0.2f,
        1e-5f);
    EXPECT_EQ(Text("Item0/Count"), "2.5");
    EXPECT_EQ(Text("Item1/Count"), "1");
    EXPECT_FALSE(station.IsDrawn("Ration_item_soup"));

    // The count falls as soon as the toggle is on: 2.5 - 1 = 1.5. That still covers a portion for
    // Bo, so the toggle for all stays open.
    Switch("Item0/Single").Tap();
    EXPECT_TRUE(Switch("Item0/Single").IsOn());
    EXPECT_EQ(Text("Item0/Count"), "1.5");
    EXPECT_TRUE(station.IsDrawn("Ration_item_soup")) << "the prop shows the ration";
    EXPECT_FALSE(Switch("Item0/All").IsOn());
    ASSERT_TRUE(Switch("Item0/All").IsInteractableInHierarchy()) << "one portion left for Bo";
    Switch("Item0/All").Tap();
    EXPECT_TRUE(Switch("Item0/All").IsOn());
    // Ada's portion is not taken twice: two members make 2.5 - 2 = 0.5.
    EXPECT_EQ(Text("Item0/Count"), "0.5");

    Switch("Item1/Single").Tap();
    EXPECT_EQ(Text("Item1/Count"), "0") << "the medkit is held by the ration";
}

TEST_F(RationingViewTest, AMemberWhoCannotBeRationedOpensNoWindow) {
    // The status goes on before the tap, because whether the window opens is decided when the prop
    // is used.
    Member(1).RuntimeData().AddStatus(&run.Get<CharacterStatus>("status_onexpedition"));
    station.TapProp("Rations1");
    EXPECT_EQ(station.OpenWindow(), "none");
    station.TapProp("Rations2");
    EXPECT_EQ(station.OpenWindow(), "none") << "no third member";
    // Shows that props do answer at this point, so the two refusals above come from the members
    // and not from blocked input.
    station.TapProp("Rations0");
    EXPECT_EQ(station.OpenWindow(), "RationingWindow0");
}

TEST_F(RationingViewTest, WhileShownTextsWordThemselvesByTheMembersSex) {
    // Asks again on each call, since the same term gives a different text depending on whose
    // window is open, or whether one is.
    const auto text = [] { return Localization::Instance().GetTranslation("RATION_SEX"); };
    station.TapProp("Rations0");
    EXPECT_EQ(text(), "She waits for a ration");
    station.Tap(BESIDE_WINDOWS);
    EXPECT_NE(text(), "She waits for a ration") << "a closed window answers nothing";
    station.TapProp("Rations1");
    EXPECT_EQ(text(), "He waits for a ration");
}

namespace {

// The window drawn by the SDL renderer; under a virtual display it shows on the screen.
class RationingScreenTest : public RationingViewTest {
protected:
    void SetUp() override {
        // Without video the test body is skipped; the fixture's constructor has already run by
        // then.
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }

    Color Centre(const PixelBuffer& pixels, const std::string& path) const {
        // The widget's place is read from the live layout, so nothing may move between drawing the
        // frame and sampling it.
        const auto area = station.WindowWidget("RationingWindow0", path)->ScreenRect();
        return pixels.At(static_cast<int>(area.X + area.Width / 2),
                         static_cast<int>(area.Y + area.Height / 2));
    }

    quelvar::testing::ScreenWindow window;
};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frame for a look.
TEST_F(RationingScreenTest, ShowsTheNeedBarsStatusesAndFlippedToggles) {
    station.TapProp("Rations0");
    Switch("Item0/Single").Tap();
    const auto frame = DrawFrame("rationing.png");
    EXPECT_EQ(Centre(frame, "Item0/Single"), (Color{90, 220, 110, 255})) << "the soup toggle is on";
    EXPECT_EQ(Centre(frame, "Item1/Single"), (Color{30, 40, 45, 255})) << "the medkit toggle is off";
    const auto bar = station.WindowWidget("RationingWindow0", "Need1/Bar")->ScreenRect();
    // The bar is 0.2 full, so a point at 0.1 of its width lies in the fill and one at 0.3 lies in
    // the empty part. The two samples together place the edge between them.
    EXPECT_EQ(frame.At(static_cast<int>(bar.X + bar.Width * 0.1f), static_cast<int>(bar.Y + 20)),
              (Color{90, 170, 230, 255}))
        << "the food bar filled to 0.2";
    EXPECT_EQ(frame.At(static_cast<int>(bar.X + bar.Width * 0.3f), static_cast<int>(bar.Y + 20)),
              (Color{30, 35, 40, 255}));
}

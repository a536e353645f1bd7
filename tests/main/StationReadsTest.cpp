// The station of the game's content read without tooltips: each prop's name plate, the first
// day's hint in its pulsing ring, the locked End day and the long event's scrollbar.
#include "support/CampaignRun.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "platform/ui/Label.h"
#include "station/event/EventView.h"
#include "survival/crew/CharacterList.h"
#include "survival/events/EventContentData.h"
#include "survival/items/ItemList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// GoogleTest builds a new fixture object for each test, so the tests share no folder, run or pilot
// and each begins at the start of survival.
class StationReadsTest : public ::testing::Test {
public:
    // The order matters: the generator is seeded before the run is built, so whatever is drawn
    // from it from then on follows the same sequence each time. The pilot comes last because it is
    // given the run and pointers to three of its assets.
    void SetUp() override {
        Random::Seed(3);
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
        pilot.emplace(*run, SurvivalAutopilotLinks{&run->Get<SurvivalData>("survival_data"),
                                                   &run->Get<CharacterList>("crew_list"),
                                                   &run->Get<ItemList>("item_list")});
        pilot->StartSurvivalFromMenu();
    }

    // What the scene layer draws of the object now.
    std::optional<SceneLayer::DrawnSprite> Drawn(const std::string& object) {
        // Draws the screen afresh on each call and returns the first sprite with that object name;
        // an object that is not drawn gives nullopt, not a sprite with an empty area.
        for (const auto& sprite : pilot->Screen().Draw())
            if (sprite.Object == object) return sprite;
        return std::nullopt;
    }

    Widget* WindowWidget(const std::string& window, const std::string& path) {
        return pilot->Screen().WindowWidget(window, path);
    }

    // Members are destroyed in reverse order: the pilot, which works on the run, then the run,
    // then the folder whose path the run was given. Keep this order when adding members.
    TempFolder folder;
    std::optional<CampaignRun> run;
    std::optional<SurvivalAutopilot> pilot;
};

// Touching edges count as inside: an inner rectangle from 10 to 15 fits an outer one ending at 15,
// and a rectangle is inside itself.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
           inner.Y + inner.Height <= outer.Y + outer.Height;
}

} // namespace

TEST_F(StationReadsTest, EveryPropShowsItsNameOnAPlate) {
    struct Plate {
        const char* Prop;
        const char* Name;
    };
    const std::vector<Plate> plates{{"EventComputer", "Event computer"},
                                    {"StarlogComputer", "Journal"},
                                    {"DayDisplay", "End the day"},
                                    {"Workshop", "Workbench"},
                                    {"Map", "Expedition bay"}};
    // All plates are drawn under the same object name, so only their text and their area tell them
    // apart.
    std::vector<SceneLayer::DrawnSprite> names;
    for (const auto& sprite : pilot->Screen().Draw())
        if (sprite.Object == "Name") names.push_back(sprite);
    // Catches a surplus plate, which the loop below would miss because it looks only for the
    // expected names.
    ASSERT_EQ(names.size(), plates.size());
    for (const auto& plate : plates) {
        SCOPED_TRACE(plate.Prop);
        const auto prop = pilot->Screen().AreaOf(plate.Prop);
        ASSERT_TRUE(prop);
        int found = 0;
        // The right text is not enough; the plate must lie wholly within its own prop's area, so
        // two swapped names fail for both props.
        for (const auto& name : names)
            if (name.Text == plate.Name && Inside(name.Area, *prop)) ++found;
        EXPECT_EQ(found, 1);
    }
    // The plate lets the tap through to its prop.
    if (StationScene::OpenWindow() != "none") pilot->Screen().Tap(BESIDE_WINDOWS);
    const auto journal = pilot->Screen().AreaOf("StarlogComputer");
    // Taps the middle of the plate, not of the prop: a plate at X 100 with width 40 is tapped at
    // 120. The journal window opens only if the tap gets past the plate.
    for (const auto& name : names)
        if (Inside(name.Area, *journal))
            pilot->Screen().Tap({name.Area.X + name.Area.Width / 2, name.Area.Y + name.Area.Height / 2});
    EXPECT_EQ(StationScene::OpenWindow(), "StarlogWindow");
}

TEST_F(StationReadsTest, TheFirstDaysHintSitsInAPulsingRing) {
    if (StationScene::OpenWindow() != "none") pilot->Screen().Tap(BESIDE_WINDOWS);
    // Comparing the whole list also fails when a second prop shows a hint.
    ASSERT_EQ(pilot->Screen().HintsShown(), std::vector<std::string>{"StarlogComputer"});
    // Taken once, before the frames run, so each later ring is held against this one icon area.
    const auto hint = Drawn("TapHere");
    ASSERT_TRUE(hint);
    std::vector<float> alphas;
    for (int frame = 0; frame < 40; ++frame) {
        run->Step();
        const auto ring = Drawn("HintRing");
        ASSERT_TRUE(ring);
        ASSERT_TRUE(Inside(hint->Area, ring->Area)) << "the icon inside its ring";
        alphas.push_back(static_cast<float>(ring->Tint.A));
    }
    // The swing must be more than 60: alphas between 120 and 180 fail, between 120 and 181 they
    // pass.
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()),
              *std::min_element(alphas.begin(), alphas.end()) + 60)
        << "the ring breathes";
}

TEST_F(StationReadsTest, EndDayShowsAPadlockAndWhyUntilTheEventIsAnswered) {
    if (StationScene::OpenWindow() != "none") pilot->Screen().Tap(BESIDE_WINDOWS);
    pilot->TapProp("DayDisplay");
    // The pointer is kept and read again after the day is played, so the check at the end concerns
    // this same widget.
    const auto* glass = WindowWidget("EndOfDayWindow", "Panel/EndOfDayButtonGlass");
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->IsVisibleInHierarchy());
    EXPECT_TRUE(WindowWidget("EndOfDayWindow", "Panel/EndOfDayButtonGlass/Padlock")->IsVisibleInHierarchy());
    // The cast gives null both for an absent widget and for one that is not a label, so the
    // assertion below covers both.
    const auto* why =
        dynamic_cast<const Label*>(WindowWidget("EndOfDayWindow", "Panel/EndOfDayButtonGlass/NotReady"));
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->Text, "decide today's event first");
    pilot->TapWidget("EndOfDayWindow", "Close");

    pilot->PlayDay();
    // The window is opened again before the check; with it closed, a hidden glass would say
    // nothing about the event.
    pilot->TapProp("DayDisplay");
    EXPECT_FALSE(glass->IsVisibleInHierarchy()) << "the event is answered";
}

TEST_F(StationReadsTest, ALongEventShowsItsScrollbarAndAShortOneDoesNot) {
    // Whether or not the journal is already open, it is open after this line, so the Close tap has
    // a window to act on.
    if (StationScene::OpenWindow() != "StarlogWindow") pilot->TapProp("StarlogComputer");
    pilot->TapWidget("StarlogWindow", "Close");
    pilot->TapProp("EventComputer");
    ASSERT_EQ(StationScene::OpenWindow(), "EventWindow");
    const auto* scrollbar = WindowWidget("EventWindow", "Panel/ScrollSlider");
    ASSERT_NE(scrollbar, nullptr);
    // The window lays out as it is drawn.
    const auto drawAndStep = [this] {
        // Drawing on both sides of the step means that what the step changes is laid out too
        // before the scrollbar is read.
        run->renderer.Draw(run->screen);
        run->Step();
        run->renderer.Draw(run->screen);
    };
    drawAndStep();
    EXPECT_FALSE(scrollbar->Visible) << "the first day's event fits";
    auto& window = *FindFirst<EventView>();
    // The lines go into the event already on show, so the same window passes from fitting to
    // overflowing.
    for (int line = 0; line < 30; ++line)
        window.AddContent(
            EventContentData::PlainText(EEventContentType::TEXT, "One more line of a long event."));
    drawAndStep();
    EXPECT_TRUE(scrollbar->Visible);
}

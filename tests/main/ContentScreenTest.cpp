// The game's own content in a window: the menu, the journal, the event window with its cards
// and the rationing window, reached by taps. Set QUELVAR_SCREENSHOT_DIR to keep the frames.
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "survival/items/ItemList.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

class ContentScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
        Random::Seed(2);
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
        pilot.emplace(*run, SurvivalAutopilotLinks{&run->Get<SurvivalData>("survival_data"),
                                                   &run->Get<CharacterList>("crew_list"),
                                                   &run->Get<ItemList>("item_list")});
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(pilot->Screen().sceneLayer, run->screen, keepAs);
    }

    // How many pixels of the widget's area differ from the colour at its top left corner.
    int Drawn(const PixelBuffer& frame, const std::string& layer, const std::string& path) {
        const auto* widget = pilot->Screen().WindowWidget(layer, path);
        if (!widget) return 0;
        const auto area = widget->ScreenRect();
        const auto corner = frame.At(static_cast<int>(area.X), static_cast<int>(area.Y));
        int count = 0;
        for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Y + area.Height); ++y)
            for (int x = static_cast<int>(area.X); x < static_cast<int>(area.X + area.Width); ++x)
                if (frame.At(x, y) != corner) ++count;
        return count;
    }

    ScreenWindow window;
    TempFolder folder;
    std::optional<CampaignRun> run;
    std::optional<SurvivalAutopilot> pilot;
};

} // namespace

TEST_F(ContentScreenTest, TheFirstDayShowsTheJournalTheEventWithItsCardsAndTheRations) {
    pilot->OpenMenu();
    auto frame = DrawFrame("menu.png");
    EXPECT_GT(Drawn(frame, "Menu", "CadetPanel/Posture"), 1000) << "the captain's portrait";

    pilot->TapWidget("Menu", "Survival");
    run->WaitUntilDayStarted();
    pilot->TapProp("StarlogComputer");
    frame = DrawFrame("journal.png");
    EXPECT_EQ(StationScene::OpenWindow(), "StarlogWindow");
    pilot->TapWidget("StarlogWindow", "Close");

    pilot->TapProp("EventComputer");
    ASSERT_EQ(StationScene::OpenWindow(), "EventWindow");
    pilot->TapWidget("EventWindow", "Card3");
    frame = DrawFrame("event.png");
    EXPECT_GT(Drawn(frame, "EventWindow", "Card3/Icon"), 1000) << "the picked card's picture";
    EXPECT_GT(Drawn(frame, "EventWindow", "CurrentChoiceDisplay"), 1000) << "the picked card beside them";
    pilot->TapWidget("EventWindow", "Accept");

    pilot->TapProp("Rations0");
    ASSERT_EQ(StationScene::OpenWindow(), "RationingWindow0");
    pilot->TapWidget("RationingWindow0", "Item0/Single");
    frame = DrawFrame("rationing.png");
    EXPECT_GT(Drawn(frame, "RationingWindow0", "Icon"), 1000) << "the member's portrait";
}

// The game's own ship: the crew posed by their statuses, the food shelves and item props after
// a night, and a member's rations opened by a tap. Set QUELVAR_SCREENSHOT_DIR to keep the frame
// of the window test.
#include "platform/random/Random.h"
#include "station/props/StationScene.h"
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/ItemList.h"
#include "survival/items/Remedium.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Runs the game's real content with an autopilot that plays from the menu. Nothing is built until
// a test calls Start, which lets the window test open its window first and pass the renderer in.
class ShipViewContentTest : public ::testing::Test {
protected:
    void Start(IRenderer* textures = nullptr) {
        // The seed is set before the run is built, so that random draws made while it is being
        // built follow it too.
        Random::Seed(TestSeed(5));
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU, textures);
        pilot.emplace(*run, SurvivalAutopilotLinks{&run->Get<SurvivalData>("survival_data"),
                                                   &run->Get<CharacterList>("crew_list"),
                                                   &run->Get<ItemList>("item_list")});
        StartWithFirstDay(*run, [this] { pilot->StartSurvivalFromMenu(); });
    }
    void TearDown() override {
        // The log is printed for failed tests only. The run is empty when a test ended before
        // Start, so it has to be checked before its log is read.
        if (HasFailure() && run)
            for (const auto& entry : run->log.Entries())
                if (entry.Level != LogLevel::Info) std::cerr << entry.Text << "\n";
    }

    StationScene& Screen() { return pilot->Screen(); }
    // Counts by the start of the name, so a short prefix takes in the longer names as well: "Food"
    // also counts FoodOpen and FoodOverflow.
    int CountDrawn(const std::string& prefix) {
        const auto& drawn = Screen().Draw();
        return static_cast<int>(std::ranges::count_if(
            drawn, [&prefix](const auto& sprite) { return sprite.Object.starts_with(prefix); }));
    }
    CharacterList& Crew() { return run->Get<CharacterList>("crew_list"); }
    // Relies on the captain being first in the list and on at least one member being in the game.
    Character& Captain() { return *Crew().CharactersInGame().front(); }
    ConsumableRemedium& Food() { return run->Get<ConsumableRemedium>("item_asset_food"); }
    Remedium& Medkit() { return run->Get<Remedium>("item_asset_medkit"); }
    // The night that follows a wounded captain, 4.5 food and the medkits gone.
    void NightAfterChanges() {
        // The changes are made while the day still runs, so the night's update is the first to
        // show them.
        Captain().RuntimeData().AddStatus(&run->Get<CharacterStatus>("status_wounded"));
        Food().RuntimeData().SetAmount(4.5f);
        Medkit().RuntimeData().SetIsAvailable(false);
        NameTomorrow(*run);
        run->EndDay();
    }

    TempFolder folder;
    std::optional<CampaignRun> run;
    // Declared after the run it refers to, so it is destroyed before the run.
    std::optional<SurvivalAutopilot> pilot;
};

TEST_F(ShipViewContentTest, TheCrewStandsAboardAndTheShipChangesAfterTheNight) {
    Start();
    EXPECT_EQ(CountDrawn("PoseWell"), Crew().GetCharacterCount()) << "every member stands well on day one";
    EXPECT_EQ(CountDrawn("PoseHurt"), 0);
    EXPECT_EQ(CountDrawn("Food"), 10) << "nine units and the overflow crate for 30";
    EXPECT_EQ(CountDrawn("Medkit"), 1);
    EXPECT_TRUE(run->log.Texts(LogLevel::Error).empty())
        << "the slots' forced order leaves the day display its own at its creation";

    NightAfterChanges();
    EXPECT_EQ(CountDrawn("PoseHurt"), 1) << "the wounded captain";
    EXPECT_EQ(CountDrawn("Bandage"), 1);
    EXPECT_EQ(CountDrawn("PoseWell"), Crew().GetCharacterCount() - 1);
    // The night itself may change the amount, so the expected count comes from what is left and
    // not from the 4.5 set before. If 4.5 were left, "Food" would count 5 sprites, and taking off
    // the one FoodOpen gives 4 whole units.
    const int whole = static_cast<int>(std::trunc(Food().RuntimeData().Amount()));
    // The comparison below takes each whole food for one sprite, which holds just while the amount
    // needs no overflow crate.
    ASSERT_LT(whole, 9) << "the night left the shelf without overflow";
    EXPECT_EQ(CountDrawn("Food") - CountDrawn("FoodOpen"), whole);
    EXPECT_EQ(CountDrawn("FoodOverflow"), 0);
    EXPECT_EQ(CountDrawn("Medkit"), 0) << "no medkit left";
    // Errors on other subjects are let through here; what must not appear is a complaint about a
    // body part, which the changed poses could cause.
    for (const auto& error : run->log.Texts(LogLevel::Error))
        EXPECT_EQ(error.find("bodypart"), std::string::npos) << error;
}

TEST_F(ShipViewContentTest, ATapOnAMemberOpensTheirRationsAndTheEyelidsBlink) {
    Start();
    pilot->TapProp("CharacterSlot0");
    EXPECT_EQ(StationScene::OpenWindow(), "RationingWindow0");
    pilot->TapWidget("RationingWindow0", "Close");
    bool closed = false;
    bool open = false;
    // A blink comes at no fixed frame, so each frame is sorted into eyelids drawn or not drawn,
    // and the loop stops once both have been seen. 1000 frames are the limit for a crew that
    // doesn't blink.
    for (int frame = 0; frame < 1000 && !(closed && open); ++frame) {
        run->Step();
        (CountDrawn("Eyelids") > 0 ? closed : open) = true;
    }
    EXPECT_TRUE(closed && open) << "the eyelids came and went within 20 s";
}

class ShipViewWindowTest : public ShipViewContentTest {
protected:
    ScreenWindow window;
};

TEST_F(ShipViewWindowTest, TheCrewAboardInAWindow) {
    // Without a video device the test is skipped before Start, which leaves the run and the pilot
    // empty.
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    Start(&window.Renderer());
    NightAfterChanges();
    run->StepSeconds(CampaignRun::FIRST_CAPTION_SECONDS);
    // The journal may have opened itself for the new day and would cover the crew. The step after
    // closing it brings the scene up to date before the frame is drawn.
    if (StationScene::OpenWindow() == "StarlogWindow") pilot->TapWidget("StarlogWindow", "Close");
    run->Step();
    const auto frame = window.DrawFrame(Screen().sceneLayer, run->screen, "crew-aboard.png");
    EXPECT_GT(frame.Width, 0);
}

} // namespace

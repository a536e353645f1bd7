#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "platform/render/PixelBuffer.h"
#include "station/props/StationScene.h"
#include "support/FirstDay.h"
#include "support/ScreenWindow.h"
#include "survival/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// The game's own content with the greenhouse event on day 2: its report chooses the tray's
// variant, and the grow lamp above it goes dark while the tray is harvested.
class ContentVisualsTest : public ::testing::Test {
protected:
    explicit ContentVisualsTest(const CampaignContent& content = GameContent())
        : run(folder.Path(), content), station(run) {
        Random::Seed(TestSeed(3));
        StartWithFirstDay(run, [this] { run.StartNewGame(); });
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>("event_greenhouse"), 1, 1, true);
        station.TapProp("StarlogComputer");
        station.Tap(BESIDE_WINDOWS);
        station.AnswerEvent("Card2");
        station.PlayNight();
    }

    // The greenhouse's variants drawn now, and whether the grow lamp is.
    std::string Greenhouse() {
        std::string drawn;
        for (const char* variant : {"GreenhouseSprouts", "GreenhouseBloom", "GreenhouseHarvested"})
            if (station.IsDrawn(variant)) drawn += (drawn.empty() ? "" : "+") + std::string(variant);
        return drawn + (station.IsDrawn("GrowLampOn") ? " lit" : " dark");
    }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

TEST_F(ContentVisualsTest, TheGreenhouseReportChoosesTheTraysVariantForTheNight) {
    EXPECT_EQ(Greenhouse(), "GreenhouseSprouts lit") << "the default variant on day 2";
    EXPECT_TRUE(station.IsDrawn("StarlogBook"));
    // Each answer's day also puts the greenhouse on the next day.
    const struct {
        const char* Card;
        const char* Shown;
    } answers[] = {{"Card3", "GreenhouseBloom lit"}, {"Card2", "GreenhouseHarvested dark"}};
    std::string before = Greenhouse();
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.Card);
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>("event_greenhouse"), 1, 1, true);
        station.AnswerEvent(answer.Card);
        EXPECT_EQ(Greenhouse(), before) << "nothing changes before the night";
        station.PlayNight();
        EXPECT_EQ(Greenhouse(), answer.Shown);
        before = answer.Shown;
    }
    EXPECT_TRUE(run.log.Texts(LogLevel::Error).empty()) << run.log.Texts(LogLevel::Error).front();
}

// Without the game's atlases, which the headless run would load for a renderer of its own: every
// prop shows as its tinted rectangle in the window.
CampaignContent ContentWithoutAtlases() {
    auto content = GameContent();
    content.AsStartUp = false;
    content.AssetFolders.pop_back();
    return content;
}

class ContentVisualsScreenTest : public ContentVisualsTest {
protected:
    ContentVisualsScreenTest() : ContentVisualsTest(ContentWithoutAtlases()) {}

    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    ScreenWindow window;
};

// Set QUELVAR_SCREENSHOT_DIR to keep the frame for a look.
TEST_F(ContentVisualsScreenTest, TheStationShowsTheChosenVariants) {
    station.AnswerEvent("Card3");
    NameTomorrow(run);
    run.EndDay();
    run.StepSeconds(0.2);
    station.Tap(BESIDE_WINDOWS);
    const auto frame = window.DrawFrame(station.sceneLayer, run.screen, "visuals.png");
    const auto tray = *station.AreaOf("GreenhouseBloom");
    EXPECT_EQ(frame.At(static_cast<int>(tray.X) + 20, static_cast<int>(tray.Y) + 20),
              (Color{220, 120, 200, 255}));
}

} // namespace

#include "station/props/StationProps.h"
#include "platform/errors/EngineException.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiInputRouter.h"
#include "station/windows/WindowView.h"
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

const std::vector<std::string> PROPS{"EventComputer", "StarlogComputer", "DayDisplay", "Workshop", "Map"};
constexpr Point BESIDE_WINDOWS{60, 60};

std::string ColourName(Color colour) {
    if (colour == LAMP_RED) return "red";
    if (colour == LAMP_YELLOW) return "yellow";
    if (colour == LAMP_GREEN) return "green";
    return "other";
}

class CardsReset : public Component {
public:
    explicit CardsReset(SurvivalData& data) : _data(data) {}
    void Run() { _data.DailyEventResolved = false; }

private:
    SurvivalData& _data;
};

// A new game of the fixture campaign on day 1, driven by taps through the interface and the
// scene layer as the game loop routes them.
class StationPropsTest : public ::testing::Test {
protected:
    StationPropsTest() : run(folder.Path()) { run.StartNewGame(); }

    const std::vector<SceneLayer::DrawnSprite>& Draw() {
        sceneLayer.Draw(renderer);
        return sceneLayer.Drawn();
    }

    std::optional<Rect> AreaOf(const std::string& object) {
        for (const auto& sprite : Draw())
            if (sprite.Object == object) return sprite.Area;
        return std::nullopt;
    }

    // The lamp colours each prop shows now, read from what the scene layer draws.
    std::map<std::string, std::string> Lamps() {
        std::map<std::string, std::string> lit;
        const auto drawn = Draw();
        for (const auto& prop : PROPS) {
            const auto area = AreaOf(prop);
            if (!area) continue;
            for (const auto& sprite : drawn)
                if (sprite.Object.ends_with("Lamp") && area->Contains(sprite.Area.Origin()))
                    lit[prop] += (lit[prop].empty() ? "" : "+") + ColourName(sprite.Tint);
        }
        return lit;
    }

    std::vector<std::string> HintsShown() {
        std::vector<std::string> shown;
        const auto drawn = Draw();
        for (const auto& prop : PROPS)
            for (const auto& sprite : drawn)
                if (sprite.Object == "TapHere" && sprite.Area.Y + sprite.Area.Height == AreaOf(prop)->Y &&
                    AreaOf(prop)->Contains({sprite.Area.X, AreaOf(prop)->Y}))
                    shown.push_back(prop);
        return shown;
    }

    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, run.screen);
            sceneLayer.Route(input, run.screen);
            run.Step();
        }
    }

    void TapProp(const std::string& prop) {
        const auto area = AreaOf(prop);
        ASSERT_TRUE(area) << prop << " is not drawn";
        Tap({area->X + area->Width / 2, area->Y + area->Height / 2});
    }

    std::string OpenWindow() const {
        const auto* window = WindowView::CurrentlyOpenedWindowView();
        return window ? window->Object().Name() : "none";
    }

    SurvivalData& Data() { return run.Get<SurvivalData>("survival_data"); }

    // What the choice cards' night reset does to the day's flag.
    void ResetCardsAtNight() {
        auto& scene = *run.engine.Scenes().FindScene("Survival");
        auto& reset = scene.CreateObject("CardsReset").AddComponent<CardsReset>(Data());
        run.Get<EndOfDayListenerList>("pipeline")
            .RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::Bind<&CardsReset::Run>(reset),
                                EndOfDayListenerList::PREPARE_SYSTEM_LAYER, 2, "test");
    }

    TempFolder folder;
    CampaignRun run;
    TapFeed input;
    UiInputRouter router;
    SceneLayer sceneLayer;
    HeadlessRenderer renderer;
};

} // namespace

TEST_F(StationPropsTest, APropOpensItsWindowOneAtATimeAndATapBesideClosesIt) {
    for (const auto& prop : PROPS)
        EXPECT_TRUE(AreaOf(prop)) << prop << " is drawn";
    TapProp("EventComputer");
    EXPECT_EQ(OpenWindow(), "EventWindow");
    TapProp("Workshop");
    EXPECT_EQ(OpenWindow(), "EventWindow") << "a second prop is ignored while a window is open";
    Tap(BESIDE_WINDOWS);
    EXPECT_EQ(OpenWindow(), "none");
    TapProp("Workshop");
    EXPECT_EQ(OpenWindow(), "WorkshopWindow");
    Tap(BESIDE_WINDOWS);
    TapProp("Map");
    EXPECT_EQ(OpenWindow(), "ExpeditionWindow");
}

TEST_F(StationPropsTest, TheLampsAndHintsChangeThroughTheFirstDayAndTheNight) {
    using Lit = std::map<std::string, std::string>;
    EXPECT_EQ(Lamps(), (Lit{{"EventComputer", "red"},
                            {"StarlogComputer", "yellow"},
                            {"DayDisplay", "red"},
                            {"Workshop", "yellow"},
                            {"Map", "yellow"}}));
    // The day's start refreshes the lamps: before the journal is read its hint shows.
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"StarlogComputer"});
    TapProp("Workshop");
    Tap(BESIDE_WINDOWS);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"StarlogComputer"});

    run.AcceptCard(0);
    TapProp("EventComputer");
    Tap(BESIDE_WINDOWS);
    EXPECT_EQ(Lamps()["EventComputer"], "green");
    EXPECT_EQ(Lamps()["DayDisplay"], "yellow");
    EXPECT_EQ(HintsShown(), (std::vector<std::string>{"StarlogComputer", "DayDisplay"}));

    // At night the hints leave the lamps list ahead of every lamp, which still refreshes.
    ResetCardsAtNight();
    run.EndDay();
    ASSERT_EQ(Data().CurrentDay, 2);
    EXPECT_FALSE(Data().DailyEventResolved);
    EXPECT_EQ(Lamps()["EventComputer"], "yellow");
    EXPECT_EQ(Lamps()["DayDisplay"], "red");
    EXPECT_TRUE(HintsShown().empty());

    TapProp("Workshop");
    Tap(BESIDE_WINDOWS);
    EXPECT_TRUE(HintsShown().empty()) << "day 2 hints no longer listen";
}

namespace {

// The same scene drawn by the SDL renderer: under a virtual display it shows in a window.
class StationPropsScreenTest : public StationPropsTest {
protected:
    void SetUp() override {
        try {
            sdl = std::make_unique<SdlRenderer>();
        } catch (const EngineException& error) {
            GTEST_SKIP() << "no SDL video: " << error.what();
        }
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        sdl->BeginFrame();
        sceneLayer.Draw(*sdl);
        sdl->Draw(run.screen);
        PixelBuffer pixels = sdl->ReadPixels();
        if (const char* folder = std::getenv("QUELVAR_SCREENSHOT_DIR")) {
            EXPECT_TRUE(sdl->SaveScreenshot(std::filesystem::path(folder) / keepAs));
        }
        sdl->EndFrame();
        return pixels;
    }

    std::unique_ptr<SdlRenderer> sdl;
};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(StationPropsScreenTest, ThePropsAndTheirLampsShowAndAWindowOpensOverThem) {
    const auto closed = DrawFrame("station-day1.png");
    const auto event = *AreaOf("EventComputer");
    EXPECT_EQ(closed.At(static_cast<int>(event.X) + 38, static_cast<int>(event.Y) + 34), LAMP_RED);
    EXPECT_EQ(closed.At(static_cast<int>(event.X) + 86, static_cast<int>(event.Y) + 34),
              (Color{120, 130, 150, 255}))
        << "the unlit yellow lamp shows the prop";

    run.AcceptCard(0);
    TapProp("EventComputer");
    Tap(BESIDE_WINDOWS);
    const auto resolved = DrawFrame("station-day1-resolved.png");
    EXPECT_EQ(resolved.At(static_cast<int>(event.X) + 134, static_cast<int>(event.Y) + 34), LAMP_GREEN);

    TapProp("Workshop");
    const auto open = DrawFrame("station-workshop-window.png");
    EXPECT_EQ(open.At(470, 150), (Color{30, 50, 90, 255})) << "the window's panel";
}

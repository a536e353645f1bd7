// The rescue ending names its cast: its stage's four screens show the living crew, friends
// merged into duets, and the visitor, and its last day's slide lines up the living crew's
// figures; a member who died before the end sings on no screen and stands nowhere.
#include "core/content/ContentManager.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/endgame/EndGameData.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "station/props/StationScene.h"
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/RuntimeCharacterData.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::UnorderedElementsAreArray;

namespace {

constexpr const char* YES = "Card2";
const std::vector<std::string> PICTURES{"crew_pose_well", "portrait_captain", "portrait_tobin",
                                        "portrait_ilse", "portrait_corwin"};

class ContentConcertEndingTest : public ::testing::TestWithParam<bool> {
protected:
    // Drawn in a window when there is SDL video (QUELVAR_SCREENSHOT_DIR keeps the frame), else headless.
    ContentConcertEndingTest()
        : noVideo(window.Open()),
          run(folder.Path(), GameContent(), false, noVideo ? nullptr : &window.Renderer()), station(run) {}

    void Tomorrow(const char* event) {
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>(event), 1, 1, true);
    }

    // The picture names the stage's screens show, by the content's sprites.
    std::vector<std::string> ScreenPictures() {
        std::vector<std::string> shown;
        for (auto* renderer : FindAll<SpriteRenderer>()) {
            if (!renderer->Object().Name().starts_with("Screen") ||
                renderer->Object().Name().starts_with("ScreenFrame") ||
                !renderer->Object().ActiveInHierarchy())
                continue;
            std::string name = "<other>";
            for (const auto& picture : PICTURES) {
                const auto sprite = ContentManager::GetSprite(picture);
                if (sprite && renderer->Picture && sprite->Texture == renderer->Picture->Texture &&
                    sprite->Source == renderer->Picture->Source)
                    name = picture;
            }
            shown.push_back(name);
        }
        return shown;
    }

    // Books the distress call and its reply, answers yes and plays on to the rescue's slide,
    // Tobin's health run out before the last night when he is to die.
    void PlayToTheRescueSlide(bool tobinDies) {
        Random::Seed(4);
        run.StartNewGame(4);
        auto& crew = run.Get<CharacterList>("crew_list");
        auto& tobin = run.Get<Character>("char_tobin");
        ASSERT_EQ(crew.CharactersInGame().size(), 4u);
        Tomorrow("event_distress_call");
        station.TapProp("StarlogComputer");
        station.Tap(BESIDE_WINDOWS);
        station.AnswerEvent(YES);
        station.PlayNight();
        Tomorrow("event_distress_reply");
        station.AnswerEvent(YES);
        if (tobinDies) tobin.RuntimeData().SetNeedValue("need_health", 0);
        station.PlayNight();
        ASSERT_EQ(tobin.RuntimeData().IsAlive(), !tobinDies);
        station.AnswerEvent(YES);
        station.PlayNight();
        ASSERT_TRUE(run.Get<EndGameData>("end_game_data").ShouldEndGame());
        station.TapProp("StarlogComputer");
        station.TapWidget("StarlogWindow", "Close");
        run.StepSeconds(6);
        ASSERT_EQ(SlideTitle(), "The rescuers came");
    }

    std::string SlideTitle() {
        const auto* title =
            dynamic_cast<const Label*>(station.WindowWidget("EndingPanel", "SlideText/SlideTitle"));
        return title ? title->Text : "<no title>";
    }

    ScreenWindow window;
    std::optional<std::string> noVideo;
    static int StationLayersShown() {
        int shown = 0;
        for (auto* layer : FindAll<UiLayer>())
            if (layer->Object().OwningScene().Name() == "Survival" && layer->Layer() &&
                layer->Layer()->Visible)
                ++shown;
        return shown;
    }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

// The captain (Ysolde's part), Tobin (Orrin), Ilse (Ilvane) and Corwin (Corvay) aboard: Ilse and
// the captain sing as a duet, shown by Ilse's portrait; Tobin alive or dead before the end.
TEST_P(ContentConcertEndingTest, TheRescueStagesScreensShowTheLivingCast) {
    const bool tobinDies = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayToTheRescueSlide(tobinDies));
    const auto shown = ScreenPictures();
    ASSERT_EQ(shown.size(), 4u);
    if (!tobinDies) {
        EXPECT_THAT(shown, UnorderedElementsAreArray(std::vector<std::string>{
                               "crew_pose_well", "portrait_tobin", "portrait_ilse", "portrait_corwin"}));
    } else {
        const std::set<std::string> distinct(shown.begin(), shown.end());
        EXPECT_EQ(distinct, (std::set<std::string>{"crew_pose_well", "portrait_ilse", "portrait_corwin"}))
            << "three views, one screen repeating one of them";
    }
    // The slide panel's own backdrop gives way to the stage's.
    EXPECT_FALSE(station.WindowWidget("EndingPanel", "Background")->Visible);
    if (!noVideo)
        window.DrawFrame(station.sceneLayer, run.screen,
                         tobinDies ? "concert_tobin_dead.png" : "concert.png");

    EXPECT_EQ(StationLayersShown(), 0) << "the station's interface stays under the stage";

    station.TapWidget("EndingPanel", "Next");
    run.StepSeconds(2);
    EXPECT_TRUE(ScreenPictures().empty()) << "the next slide has no stage";
    EXPECT_GT(StationLayersShown(), 0) << "the station's interface is back with the panel's backdrop";
}

// The session slide lines up the figures of the living crew at the first of its places, from the
// middle outwards, in random order; a member who died before the end stands nowhere.
TEST_P(ContentConcertEndingTest, TheLastDaysSlideLinesUpTheLivingCrewAtItsPlaces) {
    const bool tobinDies = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayToTheRescueSlide(tobinDies));
    // The captain's epilogue comes between.
    for (int slide = 0; slide < 3 && SlideTitle() != "The last day aboard"; ++slide) {
        station.TapWidget("EndingPanel", "Next");
        run.StepSeconds(2);
    }
    ASSERT_EQ(SlideTitle(), "The last day aboard");

    std::set<std::string> standing;
    std::multiset<float> places;
    for (auto* figure : FindAll<SpriteRenderer>()) {
        const auto& name = figure->Object().Name();
        if (!name.starts_with("Figure_") || !figure->Object().ActiveInHierarchy()) continue;
        standing.insert(name.substr(7));
        places.insert(figure->Object().Transform().Position().X);
        EXPECT_EQ(figure->Object().Transform().Position().Y, 190) << name << " keeps its height";
    }
    if (!tobinDies) {
        EXPECT_EQ(standing,
                  (std::set<std::string>{"char_captain", "char_tobin", "char_ilse", "char_corwin"}));
        EXPECT_EQ(places, (std::multiset<float>{525, 765, 1005, 1245}));
    } else {
        EXPECT_EQ(standing, (std::set<std::string>{"char_captain", "char_ilse", "char_corwin"}));
        EXPECT_EQ(places, (std::multiset<float>{525, 765, 1005}));
    }
    EXPECT_FALSE(station.WindowWidget("EndingPanel", "Background")->Visible);
    if (!noVideo)
        window.DrawFrame(station.sceneLayer, run.screen, tobinDies ? "lineup_tobin_dead.png" : "lineup.png");
}

INSTANTIATE_TEST_SUITE_P(TobinDiesBeforeTheEnd, ContentConcertEndingTest, ::testing::Bool());

} // namespace

/*
 * Tests two ending-scene helpers: one picks concert views from the living crew and spreads them
 * over four screens, the other moves figures to a list of positions. Both draw from the global
 * random source, so tests install a scripted one and can state exact results. The concert fixture
 * uses the controller directly, without a scene, and reads back which picture each renderer holds.
 * The placement fixture builds three figures in a loaded scene and compares their positions after
 * the call.
 */
#include "outcomes/endgame/DuskraidCharactersPlacementHelper.h"
#include "outcomes/endgame/PipkinConcertEndingController.h"

#include "core/save/SaveRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CrewRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using View = PipkinConcertEndingController::EConcertView;

namespace {

// The band (char_yy, char_xx, char_ii, char_oo, char_rr, char_cc) and a captain outside it.
class ConcertEndingTest : public ::testing::Test {
protected:
    ConcertEndingTest() {
        RegisterSaveTypes(database);
        RegisterCrewTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/outcomes/concert");
        concert._characterList = &Crew();
        // The renderers are referred to by address, which holds because the array is a member and
        // its elements do not move.
        for (auto& screen : screens)
            concert._concertScreensRenderers.emplace_back(&screen);
    }
    ~ConcertEndingTest() override { database.Shutdown(); }

    CharacterList& Crew() const { return *database.Find<CharacterList>("crew_list"); }
    Character& Member(const std::string& guid) const { return *database.Find<Character>(guid); }
    void Aboard(const std::vector<std::string>& guids) {
        for (const auto& guid : guids)
            Crew().AddCharToList(&Member(guid));
    }
    // Death is a status on the character, who stays in the crew list; the view selection has to
    // leave the dead out by itself.
    void Kill(const std::string& guid) {
        Member(guid).RuntimeData().AddStatus(database.Find<CharacterStatus>("status_dead"));
    }
    // Each view's picture is told apart by its source's x: 100 + the view's number.
    static platform::Sprite Picture(View view) {
        return {platform::TextureId{7}, platform::Rect{100.0f + static_cast<float>(view), 0, 10, 10}};
    }
    // Views not listed here have no sprite at all, which is how the tests get a view without a
    // picture.
    void GivePictures(std::initializer_list<View> views) {
        for (auto view : views)
            concert._concertViewsSprites.push_back({view, Picture(view)});
    }
    // Gives one number per screen in screen order: the source x of its picture, or -1 when it has
    // none. View number 2, for example, reads as 102.
    std::vector<float> ShownPictures() const {
        std::vector<float> shown;
        for (const auto& screen : screens)
            shown.push_back(screen.Picture && screen.Picture->Source ? screen.Picture->Source->X : -1.0f);
        return shown;
    }

    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    PipkinConcertEndingController concert;
    std::array<platform::SpriteRenderer, 4> screens;
};

struct ViewCase {
    const char* Name;
    std::vector<std::string> Crew;
    std::vector<std::string> Dead;
    std::vector<View> Expected;
};

TEST_F(ConcertEndingTest, TheLivingBandGivesSolosAndDuetsInOrder) {
    // Pipkin opens the list even with nobody of the band aboard. Solos come next and duets last,
    // so char_yy and char_xx listed before char_ii still give Ilvane ahead of YsoldeBex. With
    // char_ii, char_yy and char_xx together, YsoldeBex wins over IlvaneYsolde and Ilvane is left
    // with a solo; without char_xx the other duet forms.
    const std::vector<ViewCase> cases{
        {"a duet and a solo",
         {"char_cap", "char_yy", "char_xx", "char_ii"},
         {},
         {View::Pipkin, View::Ilvane, View::YsoldeBex}},
        {"one duet alone", {"char_oo", "char_rr"}, {}, {View::Pipkin, View::OrrinBrask}},
        {"a dead partner leaves a solo", {"char_yy", "char_xx"}, {"char_yy"}, {View::Pipkin, View::Bex}},
        {"a member sings in one duet only",
         {"char_ii", "char_yy", "char_xx", "char_cc"},
         {},
         {View::Pipkin, View::Ilvane, View::Corvay, View::YsoldeBex}},
        {"the later duet forms when the earlier cannot",
         {"char_ii", "char_yy"},
         {},
         {View::Pipkin, View::IlvaneYsolde}},
        {"nobody of the band", {"char_cap"}, {}, {View::Pipkin}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one crew list and the same characters, so both the list and the dead
        // status from an earlier case have to be cleared. The captain is not in the loop because
        // no case kills him.
        Crew().ResetCharFromList();
        for (const auto& guid : {"char_yy", "char_xx", "char_ii", "char_oo", "char_rr", "char_cc"})
            Member(guid).ResetData();
        Aboard(c.Crew);
        for (const auto& guid : c.Dead)
            Kill(guid);
        EXPECT_THAT(concert.GetPossibleConcertViews(), ElementsAreArray(c.Expected));
    }
}

TEST_F(ConcertEndingTest, EachViewTakesARandomFreeScreenAndTheRestRepeatViews) {
    GivePictures({View::Pipkin, View::Ilvane});
    // Free screens 0-3: index 2 (screen 2), then index 0 of [0, 1, 3], then index 1 of [1, 3]; the
    // screen left over repeats view 1 of the list.
    platform::ScriptedRandom random{2, 0, 1, 1};
    // The source is replaced until the end of the scope; the scripted object is declared first, so
    // it outlives its use.
    platform::ScopedRandomSource scope(random);
    concert.SetImagesForConcertViews({View::Pipkin, View::Ilvane, View::YsoldeBex});

    const float pipkin = 100 + static_cast<float>(View::Pipkin);
    const float ilvane = 100 + static_cast<float>(View::Ilvane);
    // Pipkin lands on screen 2, Ilvane on screen 0 and YsoldeBex on screen 3, which shows -1
    // because that view was given no picture. Screen 1 is left over and repeats Ilvane.
    EXPECT_THAT(ShownPictures(), ElementsAre(ilvane, ilvane, pipkin, -1.0f));
    // The script is used up, so there were exactly four draws: three to place the views and one to
    // fill the spare screen.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Setting Pipkin is sprite null?False"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Setting YsoldeBex is sprite null?True"));
}

TEST_F(ConcertEndingTest, ViewsBeyondTheFourScreensAreSkippedWithAWarning) {
    GivePictures({View::Pipkin, View::Ilvane, View::Corvay, View::Orrin, View::Brask});
    // A draw of 0 takes the first free screen, so the first four views fill screens 0 to 3 in
    // order. Nothing is left for Brask, and the script holds no fifth number for it.
    platform::ScriptedRandom random{0, 0, 0, 0};
    platform::ScopedRandomSource scope(random);
    concert.SetImagesForConcertViews({View::Pipkin, View::Ilvane, View::Corvay, View::Orrin, View::Brask});

    EXPECT_THAT(ShownPictures(),
                ElementsAre(100 + static_cast<float>(View::Pipkin), 100 + static_cast<float>(View::Ilvane),
                            100 + static_cast<float>(View::Corvay), 100 + static_cast<float>(View::Orrin)));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No free concert screen for view Brask"));
}

// Three figures at y and z of their own, in a loaded scene.
class PlacementTest : public ::testing::Test {
protected:
    PlacementTest() {
        engine.Scenes().RegisterScene("Ending", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Ending");
        // A frame is run before the scene is looked up, since the pointer from FindScene is used
        // without a check.
        engine.Step(platform::Time::FIXED_STEP_SECONDS);
        auto* scene = engine.Scenes().FindScene("Ending");
        helper = &scene->CreateObject("Placement").AddComponent<DuskraidCharactersPlacementHelper>();
        for (int i = 0; i < 3; ++i) {
            auto& figure = scene->CreateObject("Figure" + std::to_string(i));
            // Figure i starts at x = -5 - i, y = 1 + i and z = 3, so figure 2 stands at (-7, 3,
            // 3). The distinct values show which figure moved and which coordinates were kept.
            figure.Transform().SetPosition(
                {-5.0f - static_cast<float>(i), 1.0f + static_cast<float>(i), 3.0f});
            figures.push_back(&figure);
            helper->_visualsList.emplace_back(&figure);
        }
    }
    // The scene is unloaded while the engine and the log still exist; helper and figures are plain
    // pointers to its objects and are not to be used after this.
    ~PlacementTest() override { engine.Scenes().UnloadAll(); }

    platform::Vector3 At(int i) const { return figures[static_cast<size_t>(i)]->Transform().Position(); }

    platform::CapturingLogSink log;
    platform::Engine engine;
    DuskraidCharactersPlacementHelper* helper = nullptr;
    std::vector<platform::SceneObject*> figures;
};

TEST_F(PlacementTest, ActiveFiguresTakeThePositionsInTheOrderOfTheirRandomKeys) {
    figures[1]->SetActive(false);
    // The second coordinate of 99 is a marker: it appears in no expected result, because a figure
    // takes just the x of its place and keeps its own y and z.
    helper->_possiblePositions = {{10, 99}, {20, 99}, {30, 99}};
    // Keys: figure 0 draws 0.7, figure 2 draws 0.2, so figure 2 goes first.
    platform::ScriptedRandom random{0.7, 0.2};
    platform::ScopedRandomSource scope(random);
    helper->SetAtCorrectPositions();

    // The lowest key goes first: figure 2 with 0.2 takes x = 10 and figure 0 with 0.7 takes x =
    // 20. Figure 1 is inactive, so it draws no key and uses up no position, and x = 30 stays free.
    EXPECT_EQ(At(2), (platform::Vector3{10, 3, 3}));
    EXPECT_EQ(At(0), (platform::Vector3{20, 1, 3}));
    EXPECT_EQ(At(1), (platform::Vector3{-6, 2, 3})) << "an inactive figure stays";
}

TEST_F(PlacementTest, FiguresBeyondThePositionsStayPutWithAWarning) {
    helper->_possiblePositions = {{10, 0}, {20, 0}};
    // Keys 0.5, 0.1 and 0.9 give the order 1, 0, 2. The two positions go to figures 1 and 0, and
    // figure 2 keeps its starting place and is named in the warning.
    platform::ScriptedRandom random{0.5, 0.1, 0.9};
    platform::ScopedRandomSource scope(random);
    helper->SetAtCorrectPositions();

    EXPECT_EQ(At(1).X, 10);
    EXPECT_EQ(At(0).X, 20);
    EXPECT_EQ(At(2), (platform::Vector3{-7, 3, 3}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No place for figure Figure2"));
}

} // namespace

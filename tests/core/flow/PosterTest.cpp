/*
 * Checks which poster view the loading screen shows and whether its background is mirrored. Random
 * choices come from a prepared list of draws, so each case fixes the outcome and also proves how
 * many draws were made. The fixture builds inactive views around plain widgets, DisplayPoster
 * picks one through its controller, and the tests read the widgets afterwards. A last test calls a
 * controller directly with missing texts and no picture.
 */
#include "core/flow/DisplayPoster.h"
#include "core/flow/PosterController.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/errors/EngineException.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// Integer draws from a list, each checked against its bounds; no other draw is expected.
class DrawList : public IRandomSource {
public:
    // The draws are handed out in order, so a case must list them in the order in which the code
    // asks for them.
    explicit DrawList(std::vector<int> draws) : _draws(std::move(draws)) {}

    // Zero at the end shows that no expected draw was left out. The subtraction can't wrap, since
    // _next advances only while it is below the size.
    size_t Remaining() const { return _draws.size() - _next; }

    // Seeding is ignored, so code that seeds the source can't disturb the list.
    void Seed(int) override {}
    int Range(int min, int maxExclusive) override {
        if (_next >= _draws.size()) throw EngineException("an unexpected draw");
        const int draw = _draws[_next++];
        // A draw outside the requested range fails the test but is still returned, so the run goes
        // on.
        EXPECT_TRUE(draw >= min && draw < maxExclusive)
            << draw << " outside [" << min << ", " << maxExclusive << ")";
        return draw;
    }
    float Range(float, float) override { throw EngineException("an unexpected draw"); }
    float Value() override { throw EngineException("an unexpected draw"); }

private:
    std::vector<int> _draws;
    size_t _next = 0;
};

// The controller is given pointers to the widgets, so a View has to stay where it is while its
// controller is in use.
struct View {
    Label Top;
    Label Bottom;
    Image Picture;
    PosterController* Controller = nullptr;

    // Controller is null until AddViews has run, and stays null for a tutorial view that was left
    // out; don't call this then.
    bool Shown() const { return Controller->Object().ActiveSelf(); }
};

class PosterTest : public platform::testing::EngineTest {
protected:
    PosterTest() {
        Localization::Instance().LoadTerms(std::filesystem::path(QUELVAR_CONTENT_DIR) / "l10n" /
                                           "terms.json");
    }

    // Leaves the picture empty; only the two text terms matter to these tests.
    static Poster PosterOf(std::string top, std::string bottom = {}) {
        return Poster{{}, std::move(top), std::move(bottom)};
    }

    // The views start inactive, as in the loading scenes.
    DisplayPoster::Views AddViews(Scene& scene, bool withTutorial) {
        DisplayPoster::Views views;
        for (auto* view : {&plain, &mission, &tutorial}) {
            // The skipped view gets no object and no controller, like a loading scene without a
            // tutorial poster.
            if (view == &tutorial && !withTutorial) continue;
            auto& object = scene.CreateObject("View");
            object.SetActive(false);
            view->Controller =
                &object.AddComponent<PosterController>(&view->Top, &view->Bottom, &view->Picture);
        }
        views.Poster = plain.Controller;
        views.MissionPoster = mission.Controller;
        if (withTutorial) views.TutorialPoster = tutorial.Controller;
        views.Transform = &background;
        return views;
    }

    View plain;
    View mission;
    View tutorial;
    Image background;
};

// Shipped terms, so that the label tells which poster is shown.
constexpr const char* TOP_TERMS[] = {"POSTER_SCAVENGE_TOP", "POSTER_RATIONS_TOP", "POSTER_EXPEDITIONS_TOP"};
constexpr const char* TOP_TEXTS[] = {"Every second counts", "Ration wisely",
                                     "The planets hold what you lack"};

// Negative values can't clash with a poster's index, so "ShownPoster >= 0" means that a poster
// from the list is expected.
constexpr int TUTORIAL = -1;
constexpr int NONE = -2;
constexpr int MISSION = -3;

struct ChoiceCase {
    const char* Name;
    // At most 3, the number of entries in TOP_TERMS.
    int PosterCount;
    bool WithTutorial;
    bool ItsTutorial;
    bool MissionRuns;
    // The last draw is the background's: 0 mirrors it.
    std::vector<int> Draws;
    // A poster's index, or TUTORIAL, NONE or MISSION.
    int ShownPoster;
    bool Mirrored;
};

class PosterChoiceTest : public PosterTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PosterChoiceTest, ShowsTheDrawnViewAndMirrorsTheBackgroundByItsOwnDraw) {
    const auto& param = GetParam();
    DrawList random(param.Draws);
    // Replaces the random source for this scope, which has to span both the scene's load and the
    // frame stepped after it.
    ScopedRandomSource source(random);
    DisplayPoster::Settings settings;
    for (int i = 0; i < param.PosterCount; ++i)
        settings.Posters.push_back(PosterOf(TOP_TERMS[i]));
    GlobalBoolVariable itsTutorial;
    itsTutorial.Value = param.ItsTutorial;
    const Poster missionPoster = PosterOf("POSTER_EXPEDITIONS_TOP");
    DisplayPoster::Links links;
    links.ItsTutorial = &itsTutorial;
    // Returns null when no mission runs. The poster is a local of the test, so the pointer is good
    // only until the test ends.
    links.MissionPoster = [&]() { return param.MissionRuns ? &missionPoster : nullptr; };
    LoadNow("Loading", [&](Scene& scene) {
        auto views = AddViews(scene, param.WithTutorial);
        scene.CreateObject("Screen").AddComponent<DisplayPoster>(settings, views, links);
    });
    engine.Step(FRAME_SECONDS);

    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(plain.Shown(), param.ShownPoster >= 0);
    EXPECT_EQ(mission.Shown(), param.ShownPoster == MISSION);
    // Without a tutorial view its controller is null, and Shown would dereference it.
    if (param.WithTutorial) {
        EXPECT_EQ(tutorial.Shown(), param.ShownPoster == TUTORIAL);
    }
    if (param.ShownPoster >= 0) {
        EXPECT_EQ(plain.Top.Text, TOP_TEXTS[param.ShownPoster]);
    }
    if (param.ShownPoster == MISSION) {
        EXPECT_EQ(mission.Top.Text, "The planets hold what you lack");
    }
    EXPECT_EQ(background.MirrorX, param.Mirrored);
}

// With two posters and a tutorial view, the first draw can be 0, 1 or 2. {2, 0} takes 2, one past
// the last index, as the tutorial, then 0 mirrors the background. {1, 1, 1} passes over the
// tutorial, draws index 1 and leaves the background unmirrored. The mission and the tutorial flag
// need no draw for the choice, so their lists hold only the background's.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosterChoiceTest,
    ::testing::Values(
        ChoiceCase{"TheMissionsPosterComesFirst", 2, true, true, true, {0}, MISSION, true},
        ChoiceCase{"TheTutorialFlagShowsTheTutorialWithoutADraw", 2, true, true, false, {1}, TUTORIAL, false},
        ChoiceCase{"TheFlagWithoutATutorialViewShowsARandomPoster", 2, false, true, false, {1, 0}, 1, true},
        ChoiceCase{
            "EmptyListWithTutorialAlwaysShowsTheTutorial", 0, true, false, false, {0, 1}, TUTORIAL, false},
        ChoiceCase{"TheLastDrawShowsTheTutorial", 2, true, false, false, {2, 0}, TUTORIAL, true},
        ChoiceCase{"AnotherDrawShowsARandomPoster", 2, true, false, false, {1, 1, 1}, 1, false},
        ChoiceCase{"WithoutTutorialOnlyTheIndexIsDrawn", 3, false, false, false, {2, 0}, 2, true},
        ChoiceCase{"AnEmptyListShowsNoPoster", 0, false, false, false, {1}, NONE, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PosterTest, SetPosterShowsTranslationsOnlyAndReportsAMissingPicture) {
    LoadNow("Loading", [&](Scene& scene) { AddViews(scene, false); });
    plain.Picture.Sprite = Sprite{};
    // An old text in the label shows that the later value really comes from SetPoster.
    plain.Top.Text = "old";

    // The second term doesn't exist: the label must become empty instead of showing the term's
    // name.
    plain.Controller->SetPoster(PosterOf("POSTER_RATIONS_TOP", "NO_SUCH_TERM"));
    EXPECT_EQ(plain.Top.Text, "Ration wisely");
    EXPECT_EQ(plain.Bottom.Text, "");
    EXPECT_FALSE(plain.Picture.Sprite);
    EXPECT_TRUE(log.Contains(LogLevel::Error, PosterController::NO_POSTER_SPRITE_ERROR));
    // The missing picture is only reported; the view is activated all the same.
    EXPECT_TRUE(plain.Shown());

    // An empty term also clears the label, which held "Ration wisely" until now.
    plain.Controller->SetPoster(PosterOf(""));
    EXPECT_EQ(plain.Top.Text, "");
}

} // namespace

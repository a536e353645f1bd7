/*
 * Plays the planet landing in three settings: inside a whole night, as a bare routine on sequences
 * built here, and drawn in a real window. The night test ends days at several screen sizes and
 * gathers what holds on the frames where the landing is active. The routine test starts the
 * controller itself and measures when it ends, whether it warns and what the music is told. The
 * fixture's renderer is made the active one for the life of a test, and its sound table supplies
 * the buses that are muted and played on.
 */
#include "core/flow/LoadingObscurerController.h"
#include "core/sound/SoundSlot.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Bus.h"
#include "platform/audio/SoundTable.h"
#include "platform/audio/TestSounds.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "station/expedition/PlanetLandingController.h"
#include "support/ScreenWindow.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/MusicManager.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/expeditions/ExpeditionFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// What the night showed while the station landed on the fixture's first planet.
struct LandingSeen {
    // A set, since a clip is seen on many frames. Exactly one element at the end means that no
    // other clip ran on a sampled frame.
    std::set<std::string> Clips;
    // Starts false and one fitting frame turns it true, while the two flags below start true and
    // one failing frame turns them false. If the landing is not shown at all those two stay true,
    // so they mean something only together with Clips.
    bool ShownWithTheCurtainAway = false;
    bool EffectsMutedWhileShown = true;
    bool PauseHiddenWhileShown = true;
    // Stays -1 when no planet animator is found, which keeps that case apart from index 0.
    int PlanetIndex = -1;
};

constexpr const char* MUSIC_EVENT = "event:/Music";
constexpr const char* MUSIC_BUS = "bus:/Master/Music";

// The effects bus carries no event here; it is there so that its mute flag can be read. The music
// event goes to the other bus, the one the music manager is given below.
SoundTable LandingSounds(const platform::testing::TempSounds& sounds) {
    SoundTable table;
    table.AddBus(EndOfDayManager::SFX_BUS);
    table.AddBus(MUSIC_BUS);
    table.AddEvent(MUSIC_EVENT, {sounds.Wav("music.wav", 30), MUSIC_BUS, true, 0});
    return table;
}

class PlanetLandingTest : public ExpeditionCampaignTest {
public:
    PlanetLandingTest() : audio(LandingSounds(sounds)) { SetActiveRenderer(&renderer); }
    // Runs before the members are destroyed, so the active renderer does not point at a dead
    // object.
    ~PlanetLandingTest() override { SetActiveRenderer(nullptr); }

    Bus Effects() { return AudioSystem::Main().GetBus(EndOfDayManager::SFX_BUS); }

    // Also has to find the landing while it is inactive, since tests look at it after it was put
    // away. It throws when there is none, so callers use the result without a check.
    SceneObject& Landing() {
        for (auto* root : Run().engine.Scenes().FindScene("Survival")->Roots())
            if (root->Name() == "PlanetLanding") return *root;
        throw EngineException("no planet landing in the survival scene");
    }
    // The first animator under the landing counts as the sequence; a different one found there is
    // taken for the planet picture. The true includes inactive objects, needed once the landing is
    // put away.
    Animator& Sequence() { return *Landing().GetComponentInChildren<Animator>(true); }

    // Ends the day and steps until the night is over, sampling after a step and only while the
    // landing is active. MAX_FRAMES keeps a night that does not end from hanging the test.
    LandingSeen EndDayWatchingTheLanding() {
        LandingSeen seen;
        auto& dayCycle = Run().DayCycle();
        auto* curtain = dayCycle.Settings().Obscurer.Get();
        auto* pause = dayCycle.Settings().PauseButton.Get();
        dayCycle.EndOfDay();
        for (int frame = 0; frame < CampaignRun::MAX_FRAMES && dayCycle.NightRunning(); ++frame) {
            Run().Step();
            if (!Landing().ActiveInHierarchy()) continue;
            for (const auto& clip : Sequence().CurrentClipNames())
                seen.Clips.insert(clip);
            seen.ShownWithTheCurtainAway =
                seen.ShownWithTheCurtainAway || !curtain->Object().ActiveInHierarchy();
            seen.EffectsMutedWhileShown = seen.EffectsMutedWhileShown && Effects().GetMute();
            // The pause button may be missing, which counts as hidden; the curtain above is used
            // without such a check and has to exist.
            seen.PauseHiddenWhileShown = seen.PauseHiddenWhileShown && (!pause || !pause->Visible);
        }
        Run().Step();
        // Read after the night, as the index stays in the animator's parameter when the landing is
        // inactive.
        for (auto* animator : Landing().GetComponentsInChildren<Animator>(true))
            if (animator != &Sequence())
                seen.PlanetIndex = animator->GetInteger(PlanetLandingController::PLANET_INDEX_PARAMETER);
        return seen;
    }

    HeadlessRenderer renderer;
    // Declared before audio, whose initialiser writes the sound file through it. Members are built
    // in declaration order, so swapping the two would use it before it exists.
    platform::testing::TempSounds sounds;
    platform::testing::HeadlessAudio audio;
};

TEST_F(PlanetLandingTest, TheNightOfArrivalPlaysTheSequenceForTheScreenShapeOnce) {
    // Width over height decides: 2340/1080 is 2.17 and 2280/1080 is 2.11, exactly 19/9, so both
    // are wide; 1920/1080 is 1.78 and 1600/1200 is 1.33, both normal. Wide and normal alternate,
    // so a choice kept from the landing before would fail.
    struct Case {
        Size Screen;
        const char* Clip;
    };
    // 19:9 itself counts as wide.
    const Case cases[] = {{{2340, 1080}, "PlanetLanding_Wide"},
                          {{1920, 1080}, "PlanetLanding_Normal"},
                          {{2280, 1080}, "PlanetLanding_Wide"},
                          {{1600, 1200}, "PlanetLanding_Normal"}};
    StartOnPlanet();
    auto& data = Run().Get<SurvivalData>("survival_data");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Screen.Width)) + "x" +
                     std::to_string(static_cast<int>(c.Screen.Height)));
        // What an event graph does to have the next landing shown.
        data.LandedOnPlanet = false;
        renderer.SetScreenSize(c.Screen);
        const auto seen = EndDayWatchingTheLanding();
        EXPECT_THAT(seen.Clips, ::testing::ElementsAre(c.Clip));
        EXPECT_TRUE(seen.ShownWithTheCurtainAway);
        EXPECT_TRUE(seen.EffectsMutedWhileShown);
        EXPECT_TRUE(seen.PauseHiddenWhileShown);
        EXPECT_EQ(seen.PlanetIndex, 1) << "planet_one's index";
        EXPECT_FALSE(Landing().ActiveSelf()) << "put away after the landing";
        EXPECT_TRUE(Run().DayCycle().Settings().Obscurer.Get()->Object().ActiveSelf());
        EXPECT_FALSE(Effects().GetMute());
        EXPECT_FALSE(data.ShouldLandOnPlanet);

        // A second night without resetting LandedOnPlanet, so no clip may play. The next case
        // clears the flag again.
        EXPECT_THAT(EndDayWatchingTheLanding().Clips, ::testing::IsEmpty()) << "landed already";
    }
}

// Sequences built here, so that their length is the test's own.
AnimatorController LandingSequence(bool comesToRest) {
    // Two states: the trigger leads from rest to the 2 second landing. Without comesToRest there
    // is no transition back, so only the routine's own bound can end the wait.
    AnimatorLayer layer;
    layer.States = {{PlanetLandingController::RESTING_STATE, 0, std::nullopt, false, {}},
                    {"Landing", 2, std::string("Landing"), !comesToRest, {}}};
    layer.Transitions = {{PlanetLandingController::RESTING_STATE,
                          "Landing",
                          {{PlanetLandingController::LAND_ON_PLANET_TRIGGER, ConditionMode::If, 0}},
                          std::nullopt,
                          0}};
    // No condition, only the exit time: 1.0 is one full pass of the state, so rest is reached 2
    // seconds after the landing began.
    if (comesToRest)
        layer.Transitions.push_back({"Landing", PlanetLandingController::RESTING_STATE, {}, 1.0f, 0});
    return {{{PlanetLandingController::LAND_ON_PLANET_TRIGGER, AnimatorParameterKind::Trigger, 0}}, {layer}};
}

// A single state without a clip; all it has to do is hold the index parameter that the test reads
// back.
AnimatorController PlanetPicture() {
    AnimatorLayer layer;
    layer.States = {{"Planet", 0, std::nullopt, false, {}}};
    return {{{PlanetLandingController::PLANET_INDEX_PARAMETER, AnimatorParameterKind::Int, 0}}, {layer}};
}

TEST_F(PlanetLandingTest, TheRoutineEndsOnceTheSequenceRestsOrAtItsBoundAndThenRestartsTheMusic) {
    // In the first case the end is due at 0.1 + 2 = 2.1 s, between the checks at 2.0 and 2.3. In
    // the second the bound is enclosed by half a second on either side.
    struct Case {
        bool ComesToRest;
        double StillRunningAt;
        double EndedBy;
        bool Warned;
    };
    // The sequence lasts 2 s after the 0.1 s start; the bound is far above it.
    const Case cases[] = {{true, 2.0, 2.3, false},
                          {false, PlanetLandingController::MAX_LANDING_SECONDS - 0.5,
                           PlanetLandingController::MAX_LANDING_SECONDS + 0.5, true}};
    StartOnPlanet();
    // A value the music parameter gets only if the routine passes the planet's own setting on; it
    // is checked at the end of the loop.
    Planet("planet_one").LandingAudioParameter = 7;
    auto& scene = *Run().engine.Scenes().FindScene("Survival");
    SoundSlot music;
    music.SetSoundEventName(MUSIC_EVENT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ComesToRest ? "comes to rest" : "never rests");
        // Keeps a warning from an earlier case from being counted for this one.
        Run().log.Clear();
        auto& object = scene.CreateObject("Landing");
        MusicManagerSettings settings;
        settings.Music = &music;
        settings.MusicBus = MUSIC_BUS;
        auto& manager = object.AddComponent<MusicManager>(settings);
        PlanetLandingLinks links;
        links.LandingAnimator = &object.AddComponent<Animator>(LandingSequence(c.ComesToRest));
        auto& planet = object.CreateChild("Planet").AddComponent<Animator>(PlanetPicture());
        links.PlanetAnimator = &planet;
        links.Music = &manager;
        // Both shapes get the same sequence as the animator above, so the screen size has no
        // influence on the timing.
        links.AnimatorControllerForNormalScreens = LandingSequence(c.ComesToRest);
        links.AnimatorControllerForWideScreens = LandingSequence(c.ComesToRest);
        auto& controller = object.AddComponent<PlanetLandingController>(std::move(links));
        Run().StepSeconds(MusicManager::DEFAULT_FADE_OUT_TIME + 0.5);
        const double started = Run().engine.Clock().GameTime();
        const auto handle = controller.StartRoutine(controller.LandOnPlanet(Planet("planet_one")));
        Run().StepSeconds(c.StillRunningAt);
        EXPECT_EQ(handle.Status(), RoutineStatus::Running);
        // The rest is worked out from the game clock and not from the table, because stepping
        // whole frames may overshoot. In the first case about 0.3 s remain.
        Run().StepSeconds(c.EndedBy - (Run().engine.Clock().GameTime() - started));
        EXPECT_EQ(handle.Status(), RoutineStatus::Completed);
        EXPECT_EQ(planet.GetInteger(PlanetLandingController::PLANET_INDEX_PARAMETER), 1);
        EXPECT_EQ(Run().log.Contains(LogLevel::Warning, "The planet landing did not come to rest"), c.Warned);
        // The old music fades out first.
        Run().StepSeconds(MusicManager::DEFAULT_FADE_OUT_TIME + 0.5);
        EXPECT_EQ(manager.MusicEvent().GetParameter(MusicManager::MUSIC_PARAMETER), 7.0f);
        // Removes this case's music manager and controller, so the next case runs without them in
        // the scene.
        Destroy(object);
    }
}

// In a real window: the station halfway down onto the planet. Set QUELVAR_SCREENSHOT_DIR to keep the frame.
TEST_F(PlanetLandingTest, TheWindowShowsTheStationComingDownOntoThePlanet) {
    ScreenWindow window;
    // Open returns a reason when it fails, so a machine without video skips the test before a game
    // is started.
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    StartOnPlanet();
    Run().DayCycle().EndOfDay();
    // Stops at the first frame at least halfway through the landing clip and leaves the night
    // running, so the picture is taken in mid-sequence.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES; ++frame) {
        Run().Step();
        if (Landing().ActiveInHierarchy() && Sequence().CurrentStateName() == "Landing" &&
            Sequence().NormalizedTime() >= 0.5f)
            break;
    }
    ASSERT_TRUE(Landing().ActiveInHierarchy());
    // Fills the scene argument with an empty layer, so the picture comes from the game's screen.
    SceneLayer nothing;
    const auto frame = window.DrawFrame(nothing, Run().screen, "landing.png");
    EXPECT_EQ(frame.At(100, 1000), (Color{70, 130, 170, 255})) << "planet_one's colour";
    EXPECT_EQ(frame.At(10, 650), (Color{6, 8, 22, 255})) << "the sky";
}

} // namespace

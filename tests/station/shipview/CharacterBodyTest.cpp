/*
 * Builds one crew member's body from a template and checks which pose, face, marks and eyelids are
 * active for the statuses the member holds. A status does nothing by itself: the choice is made
 * when the displayed body is updated, either directly after building or in the next frame once
 * Refresh is set. The tests read the result from the active objects in the scene tree. Blinking is
 * tested with scripted random draws and a game clock that the test can stop.
 */
#include "station/shipview/CharacterBody.h"
#include "core/save/SaveRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "station/shipview/CharacterBodyTemplate.h"
#include "station/shipview/ShipViewRegistration.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CrewRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

using Names = std::vector<std::string>;

// One member, Pip, and the test body: poses Plain, Hungry, HungryToo, Hurt (wounded or fever),
// HurtHungry, Dead (dead and cold) and Cold, each with faces, marks or eyelids of its own;
// wounded and fever are the priority statuses.
class CharacterBodyTest : public ::testing::Test {
protected:
    CharacterBodyTest() {
        RegisterSaveTypes(database);
        RegisterCrewTypes(database);
        RegisterShipViewTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/station/shipview/body");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/station/shipview/member");
        // The scene is registered with an empty builder, and the step after LoadScene must run
        // before FindScene looks it up.
        engine.Scenes().RegisterScene("Ship", [](Scene&) {});
        engine.Scenes().LoadScene("Ship");
        Step();
        scene = engine.Scenes().FindScene("Ship");
        pip = database.Find<Character>("char_pip");
        // An EXPECT, because the ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << "the fixture loads cleanly";
    }

    void Step() { engine.Step(Time::FIXED_STEP_SECONDS); }
    void StepSeconds(double seconds) {
        // The small margin absorbs rounding: if the added steps end a hair below the requested
        // time, no extra step runs.
        for (double t = 0; t < seconds - 1e-9; t += Time::FIXED_STEP_SECONDS)
            Step();
    }
    void Hold(const Names& statuses) {
        for (const auto& id : statuses)
            pip->RuntimeData().AddStatus(database.Find<CharacterStatus>(id));
    }
    // Hangs the body under a new Slot object and updates it once, so statuses given before this
    // call are already reflected when it returns.
    CharacterBody& Build() {
        const auto* body = database.Find<CharacterBodyTemplate>("body_test");
        auto& built = body->Instantiate(scene->CreateObject("Slot"), pip);
        built.UpdateDisplayedBody();
        return built;
    }
    // The active objects under the body, by name, in tree order.
    static Names Shown(const CharacterBody& body) {
        // An inactive object hides its whole subtree here, even where a child is active itself.
        // The body's own object is not listed.
        Names shown;
        const std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
            for (const auto* child : object.Children()) {
                if (!child->ActiveSelf()) continue;
                shown.push_back(child->Name());
                walk(*child);
            }
        };
        walk(body.Object());
        return shown;
    }

    CapturingLogSink log;
    AssetDatabase database;
    Engine engine;
    Scene* scene = nullptr;
    Character* pip = nullptr;
};

TEST_F(CharacterBodyTest, ThePoseAndItsPartsFollowTheStatuses) {
    // A pose scores one for each required status and one for each met group. Hungry and cold
    // together give Hungry 1 and Cold 1, so the earlier Hungry wins, and its face FaceHungryCold
    // matches two statuses against one for FaceHungry. Wounded and hungry give HurtHungry 2 and
    // Hurt 1. Rows with Hurt list no face because that pose has none.
    const struct {
        const char* Name;
        Names Statuses;
        Names Shown;
    } cases[] = {
        {"no status: the pose that needs nothing; a grandchild is never a part of the pose",
         {},
         {"Plain", "FacePlain", "Group"}},
        {"a better match wins, the earlier of a tie (HungryToo)", {"st_hungry"}, {"Hungry", "FaceHungry"}},
        {"the face matching more statuses wins; Cold ties with Hungry and comes later",
         {"st_hungry", "st_cold"},
         {"Hungry", "FaceHungryCold"}},
        {"a priority status rules out poses without it; every mark that matches shows",
         {"st_wounded"},
         {"Hurt", "MarkWound", "MarkAny"}},
        {"one group of two counts once",
         {"st_fever", "st_wounded"},
         {"Hurt", "MarkWound", "MarkFever", "MarkAny"}},
        {"a required status and a met group count two",
         {"st_wounded", "st_hungry"},
         {"HurtHungry", "FaceHurtHungry"}},
        {"an empty list of groups: the required statuses alone", {"st_cold"}, {"Cold", "FaceCold"}},
        {"a dead member: only a pose requiring death, its other needs untested",
         {"st_dead"},
         {"Dead", "FaceDead"}},
        {"dead and wounded: the priority list plays no part",
         {"st_dead", "st_wounded"},
         {"Dead", "FaceDead"}},
        {"not drawn on the ship: nothing", {"st_hidden", "st_hungry"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Statuses would pile up from case to case without the reset, and they must be held before
        // Build, which makes the choice.
        pip->Reset();
        Hold(c.Statuses);
        auto& body = Build();
        EXPECT_EQ(Shown(body), c.Shown);
        EXPECT_EQ(body.IsBodyVisible(), !c.Shown.empty());
        // Removes the slot together with the body when there is one, and the step lets the engine
        // run a frame before the next case builds its own.
        Destroy(body.Object().Parent() ? *body.Object().Parent() : body.Object());
        Step();
    }
}

TEST_F(CharacterBodyTest, AMandatoryKindWithoutAPartIsLoggedAndTheOtherKindsStillShow) {
    Hold({"st_wounded"});
    auto& body = Build();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "No matching parts of mandatory bodypart type Face found in body_test!"));
    EXPECT_EQ(Shown(body), (Names{"Hurt", "MarkWound", "MarkAny"}));
}

TEST_F(CharacterBodyTest, ARefreshFollowsTheStatusesOfNowAndHidesWhatWentBefore) {
    auto& body = Build();
    ASSERT_EQ(Shown(body), (Names{"Plain", "FacePlain", "Group"}));
    Hold({"st_fever"});
    EXPECT_EQ(Shown(body), (Names{"Plain", "FacePlain", "Group"})) << "the statuses alone change nothing";
    // The flag is only a request: the frame in Step carries it out and clears it, so it has to be
    // set again for each later change.
    body.Refresh = true;
    Step();
    EXPECT_EQ(Shown(body), (Names{"Hurt", "MarkFever", "MarkAny"}));
    EXPECT_FALSE(body.Refresh) << "the frame clears the flag";
}

// Durations and intervals come from the script: eyelids show after the first duration and
// interval, stay for the second duration, then hide for the second interval.
TEST_F(CharacterBodyTest, TheEyelidsBlinkOnGameTimeAndStopWithAPausedClock) {
    // Read as pairs of duration and interval: the lids show at 0.5 + 2.0 = 2.5 s, hide 1.0 s later
    // at 3.5 s and show again 3.0 s after that, at 6.5 s. The last pair hides them at 7.0 s, after
    // the test's final check.
    ScriptedRandom draws{0.5, 2.0, 1.0, 3.0, 0.5, 100};
    // Must be in place before Build, so that the body's draws come from the script.
    ScopedRandomSource source(draws);
    auto& body = Build();
    const auto lids = [&body] {
        const auto shown = Shown(body);
        return std::ranges::count(shown, "Lids") == 1;
    };
    Step();
    StepSeconds(2.4);
    EXPECT_FALSE(lids()) << "hidden through the first duration and interval";
    StepSeconds(0.2);
    EXPECT_TRUE(lids()) << "shown after 2.5 s";
    EXPECT_TRUE(body.AreEyelidsVisible());
    engine.Clock().SetTimeScale(0);
    // Five seconds of steps are far more than the 1.0 s the lids stay open, so they would have
    // closed if the blink did not follow the scaled clock.
    StepSeconds(5);
    EXPECT_TRUE(lids()) << "a paused clock holds the blink";
    engine.Clock().SetTimeScale(1);
    // Game time goes on from 2.6 s to 3.4 s, just before the lids hide at 3.5 s; the next 0.3 s
    // pass that point.
    StepSeconds(0.8);
    EXPECT_TRUE(lids());
    StepSeconds(0.3);
    EXPECT_FALSE(lids()) << "hidden after the second duration";
    body.Refresh = true;
    Step();
    EXPECT_FALSE(lids()) << "a refresh keeps closed eyelids closed";
    // Ends near 6.7 s, between the showing at 6.5 s and the next hiding at 7.0 s.
    StepSeconds(3.0);
    EXPECT_TRUE(lids()) << "shown again after the second interval";
}

TEST_F(CharacterBodyTest, AHiddenBodyNeverShowsItsEyelids) {
    // The draws are so short that a visible body would show its lids after 0.2 s, well within the
    // second stepped below.
    ScriptedRandom draws{0.1, 0.1, 0.1, 100};
    ScopedRandomSource source(draws);
    Hold({"st_hidden"});
    auto& body = Build();
    StepSeconds(1);
    // Both are checked: the body's own answer about its lids and the objects that are really
    // active.
    EXPECT_FALSE(body.AreEyelidsVisible());
    EXPECT_EQ(Shown(body), Names{});
}

} // namespace

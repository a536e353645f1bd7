/*
 * Checks the path of animator cues from a JSON scene file to a running animator. The first test
 * writes a file into a temporary data folder and reads its cues back, sorted and with the broken
 * ones reported. The second skips the file, puts cues straight into a timeline component, and
 * steps the engine to see when the lamp changes state.
 */
#include "support/TempFolder.h"

#include "platform/animation/Animator.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/run/ScavengeTimeline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A timeline's animator cues read from a scene file of the test's and played on a lamp's animator.
class TimelineCue : public platform::testing::EngineTest {
protected:
    // The read-only data folder is set for the whole process, so the destructor must reset it, or
    // later tests would look in a folder that is gone.
    TimelineCue() { files::SetReadOnlyDataFolder(folder.Path()); }
    ~TimelineCue() override { files::SetReadOnlyDataFolder({}); }

    // It returns void because ASSERT_TRUE leaves by a plain return. A failed write therefore ends
    // only this helper, and the calling test goes on.
    void WriteScene(const std::string& text) {
        files::CreateFolders(folder / "scenes");
        ASSERT_TRUE(files::WriteFileReplacing(folder / "scenes" / "Cues.json", text));
    }
    // Off at first; "Flash" leads to Flashing, and "On" is played by name.
    static AnimatorController LampStates() {
        AnimatorLayer layer;
        layer.States = {{"Off", 0, std::nullopt, false, {}},
                        {"On", 1, std::nullopt, true, {}},
                        {"Flashing", 1, std::nullopt, true, {}}};
        // With no source state named, the trigger can take the lamp out of Off without a
        // transition written for that state.
        layer.Transitions = {{"", "Flashing", {{"Flash", ConditionMode::If, 0}}, std::nullopt, 0}};
        layer.DefaultState = "Off";
        return {{{"Flash", AnimatorParameterKind::Trigger, 0}}, {layer}};
    }

    TempFolder folder;
};

TEST_F(TimelineCue, BrokenCuesAreLoggedAndLeftOutAndTheRestComeInTimeOrder) {
    WriteScene(R"({"Outro": {"AnimatorTrack": [
        {"time": 0.5, "object": "Lamp", "state": "On"},
        {"object": "Lamp", "state": "On"},
        {"time": 0.1, "state": "On"},
        {"time": 0.1, "object": "Lamp"},
        {"time": 0.1, "object": "Lamp", "state": "On", "trigger": "Flash"},
        {"time": 0.2, "object": "Lamp", "trigger": "Flash"}]}})");
    // Of six entries four are dropped: one lacks a time, one an object, one has neither state nor
    // trigger, and one has both. The two left swap places, since 0.2 comes before 0.5.
    const auto cues = ScavengeTimeline::ReadCues("Cues", "Outro");

    std::vector<std::string> read;
    for (const auto& cue : cues)
        read.push_back(std::to_string(cue.Time).substr(0, 3) + " " + cue.Object + " " + cue.State + "/" +
                       cue.Trigger);
    EXPECT_THAT(read, ElementsAre("0.2 Lamp /Flash", "0.5 Lamp On/"));
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    for (const auto& error : errors) {
        EXPECT_THAT(error, HasSubstr("Cues.json: Outro.AnimatorTrack: a cue needs"));
    }
}

TEST_F(TimelineCue, CuesPlayOnGameTimeWithoutAManagerAndAMissingObjectIsLogged) {
    Animator* lamp = nullptr;
    ScavengeTimeline* timeline = nullptr;
    LoadNow("Ship", [&](Scene& scene) {
        lamp = &scene.CreateObject("Hull").CreateChild("Lamp").AddComponent<Animator>(LampStates());
        timeline = &scene.CreateObject("Outro").AddComponent<ScavengeTimeline>();
    });
    timeline->Cues = {{0.2f, "Lamp", "", "Flash"}, {0.5f, "Lamp", "On", ""}, {0.6f, "Bulb", "On", ""}};
    timeline->Play(nullptr);

    // Frames of 1/50 s: the trigger's cue is due about the tenth, the state's about the twenty-fifth.
    std::vector<std::string> states;
    // Samples are taken a few frames away from the due frames 10 and 25, so rounding in the summed
    // time cannot change them. The last cue, at 0.6 s, is due about frame 30; its missing object
    // must not keep the timeline playing.
    for (int frame = 1; frame <= 31; ++frame) {
        engine.Step(FRAME_SECONDS);
        if (frame == 8 || frame == 13 || frame == 23 || frame == 28)
            states.push_back(lamp->CurrentStateName());
    }
    EXPECT_THAT(states, ElementsAre("Off", "Flashing", "Flashing", "On"));
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_THAT(
        log.Texts(LogLevel::Error),
        ElementsAre("Outro: the animator cue at 0.6 s names 'Bulb', which is no object with an animator"));
}

} // namespace

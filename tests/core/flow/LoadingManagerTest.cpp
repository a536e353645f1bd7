/*
 * Runs scene changes through a LoadingManager frame by frame and checks the order in which things
 * happen. The fixture puts the manager, its curtain and a Recorder on one persistent object. Scene
 * markers, asset steps and the manager's start and finish events all write to that Recorder, and
 * each entry carries the curtain's state at that moment. A test requests a change, steps the
 * engine until the manager is idle, then compares the collected timeline with the expected one.
 * The later tests add a save store, or a scavenge scene whose ship has to be generated.
 */
#include "core/flow/LoadingManager.h"
#include "core/content/StorageManager.h"
#include "core/flow/LoadingObscurer.h"
#include "core/save/RecordingSaveable.h"
#include "core/save/StorageDataManager.h"
#include "platform/animation/Animator.h"
#include "platform/errors/EngineException.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/run/ScavengeManager.h"
#include "scenes/flow/GameLoadingSteps.h"
#include "station/cursor/HandCursor.h"
#include "support/ShipContent.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

// Notes what happens in a transition, each with the curtain's state and the
// game time, and offers asset steps that note themselves.
class Recorder : public Component {
public:
    // Timeline and Times grow together, so one index names the same note in both. Clear both or
    // neither, or the times no longer belong to their notes.
    std::vector<std::string> Timeline;
    std::vector<double> Times;

    // The entry is the text plus the curtain's state, as in "loaded Target | covered"; the tests
    // compare these strings whole, so changing the separator breaks them.
    void Note(const std::string& what) {
        Timeline.push_back(what + " | " + CurtainState());
        Times.push_back(Engine::Current().Clock().GameTime());
    }

    Routine LoadStep() { return Step("load step"); }
    Routine UnloadStep() { return Step("unload step"); }
    // The co_return after the throw is never reached, but it makes the function a coroutine. The
    // exception therefore belongs to the Routine and is not thrown by an ordinary function that
    // merely returns one.
    Routine FailingStep() {
        Note("failing step");
        throw EngineException("the step broke");
        co_return;
    }

    // The state comes from the Animator found among this object's children. Without an animator
    // the name is empty, and that also reads as "moving", as does any state other than the two
    // resting ones.
    std::string CurtainState() const {
        const auto* animator = Object().GetComponentInChildren<Animator>();
        const auto& state = animator ? animator->CurrentStateName() : std::string();
        if (state == "LoadingObscurer_Hidden") return "uncovered";
        if (state == "LoadingObscurer_Visible") return "covered";
        return "moving";
    }

private:
    // The name is taken by value because the coroutine suspends: a reference to the caller's
    // temporary string would dangle afterwards. The note is made before the wait, so it shows the
    // curtain as the step begins.
    Routine Step(std::string name) {
        Note(name);
        co_await NextFrame();
    }
};

// Notes the load and unload of its scene.
class SceneMarker : public Component {
public:
    // The recorder is held by reference and must outlive the marker, which still writes to it
    // while being destroyed. The fixture ensures this across scene changes by keeping the recorder
    // on a persistent object.
    SceneMarker(Recorder& recorder, std::string scene) : _recorder(recorder), _scene(std::move(scene)) {}

protected:
    void Awake() override { _recorder.Note("loaded " + _scene); }
    void OnDestroy() override { _recorder.Note("unloaded " + _scene); }

private:
    Recorder& _recorder;
    std::string _scene;
};

// A persistent loading manager with its curtain and a recorder, over the
// active scene "Old"; every other scene notes its load and unload.
class LoadingManagerTest : public platform::testing::EngineTest {
protected:
    LoadingManagerTest() {
        // StorageManager keeps static state that outlives a test, so it is reset here and again in
        // the destructor; otherwise scene names from one test could show up in the next.
        StorageManager::ResetState();
        auto& manager = LoadNow("Boot").CreateObject("GameManager");
        loading = &manager.AddComponent<LoadingManager>(LoadingManager::Settings{}, GameLoadingSteps());
        recorder = &manager.AddComponent<Recorder>();
        loading->SetObscurerController(BuildLoadingObscurer(manager.CreateChild("Curtain"), {}, 1000));
        // Must come before "Old" is loaded in Single mode, which replaces "Boot" and would take
        // the manager, curtain and recorder with it.
        manager.MarkPersistent();
        // The builder lambdas run long after this loop. Capturing the name by value is enough,
        // because it is a pointer to a string literal that stays valid for the whole program.
        for (const char* name : {"Old", "Target", "Loading", "Opening", "Survival"})
            engine.Scenes().RegisterScene(name, [this, name](Scene& scene) { Mark(scene, name); });
        engine.Scenes().LoadScene("Old", LoadSceneMode::Single);
        engine.Step(FRAME_SECONDS);
        // Throws away what loading "Old" has noted, so each test starts with an empty timeline.
        TakeTimeline();
        // The start and finish events go into the same timeline as the scene markers, which is
        // what lets a test check their order against the loads and unloads.
        loading->OnLoadingStarted.Add(LoadingManager::LoadingEvent::Handler::FromFunction(
            [this](LoadingManager&, const LoadingEventArgs& args) {
                recorder->Note("started " + args.LoadedSceneName + " from " + args.UnloadedSceneName);
            }));
        loading->OnLoadingFinished.Add(LoadingManager::LoadingEvent::Handler::FromFunction(
            [this](LoadingManager&, const LoadingEventArgs& args) {
                recorder->Note("finished " + args.LoadedSceneName + " from " + args.UnloadedSceneName);
            }));
    }
    ~LoadingManagerTest() override { StorageManager::ResetState(); }

    void Mark(Scene& scene, const std::string& name) {
        scene.CreateObject("Marker").AddComponent<SceneMarker>(*recorder, name);
    }

    // The bound handler calls back into the recorder, so the step's note lands in the timeline
    // that the test reads.
    AssetLoadEventHandler LoadStep() { return AssetLoadEventHandler::Bind<&Recorder::LoadStep>(*recorder); }
    AssetLoadEventHandler UnloadStep() {
        return AssetLoadEventHandler::Bind<&Recorder::UnloadStep>(*recorder);
    }

    // Steps until the running transition has ended.
    void RunTransition() {
        // The limit of 1000 frames turns a transition that never ends into a failed assertion
        // instead of a hanging test.
        for (int frame = 0; frame < 1000 && loading->CurrentlyLoading(); ++frame)
            engine.Step(FRAME_SECONDS);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with its
        // own checks.
        ASSERT_FALSE(loading->CurrentlyLoading());
        // One more frame passes after the manager reports idle, so what the caller checks is the
        // state a frame after the end.
        engine.Step(FRAME_SECONDS);
    }

    // Hands over the notes and leaves the recorder empty for the next transition. The times are
    // dropped as well, so a test that needs them has to read them before this call.
    std::vector<std::string> TakeTimeline() {
        recorder->Times.clear();
        return std::exchange(recorder->Timeline, {});
    }

    UiRoot screen;
    // Both point to components of the persistent object; the constructor sets them and the fixture
    // doesn't own them.
    LoadingManager* loading = nullptr;
    Recorder* recorder = nullptr;
};

// An unload step belongs to the scene it was requested with and runs when that scene is left. The
// step passed with "Target" is therefore missing from the first timeline and appears in the
// second, ahead of the load step for "Old".
TEST_F(LoadingManagerTest, TwoTransitionsRunInOrderAndTheUnloadStepWaitsForTheNext) {
    loading->LoadScene("Target", LoadStep(), UnloadStep());
    // The request sets the name at once, before a single frame has run.
    EXPECT_EQ(loading->SceneBeingLoaded(), "Target");
    RunTransition();
    // The old scene goes and the loading scene arrives under the curtain. The curtain then opens,
    // so the load step runs with the loading scene in view, and it closes again for the swap to
    // the target.
    EXPECT_THAT(TakeTimeline(),
                ElementsAre("started Target from Old | uncovered", "unloaded Old | covered",
                            "loaded Loading | covered", "load step | uncovered", "loaded Target | covered",
                            "unloaded Loading | covered", "finished Target from Old | uncovered"));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Target");
    // One step is now held back for leaving "Target", while the load steps have been used up.
    EXPECT_EQ(loading->UnloadAssetsHandler().size(), 1u);
    EXPECT_TRUE(loading->LoadAssetsHandler().empty());
    EXPECT_FALSE(loading->SceneBeingLoaded());

    loading->LoadScene("Old", LoadStep(), UnloadStep());
    RunTransition();
    EXPECT_THAT(TakeTimeline(),
                ElementsAre("started Old from Target | uncovered", "unloaded Target | covered",
                            "loaded Loading | covered", "unload step | uncovered", "load step | uncovered",
                            "loaded Old | covered", "unloaded Loading | covered",
                            "finished Old from Target | uncovered"));
    // Still one and not two: the step of "Target" has run and been removed, and the one passed
    // with "Old" has taken its place.
    EXPECT_EQ(loading->UnloadAssetsHandler().size(), 1u);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
}

TEST_F(LoadingManagerTest, ASecondRequestWhileOneRunsIsDroppedWithItsSteps) {
    loading->LoadScene("Target", {}, {});
    // No frame runs between the two requests, so the first is certainly still under way when this
    // one arrives.
    loading->LoadScene("Survival", LoadStep(), UnloadStep());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Loading can't be started because there is already one ongoing."));
    RunTransition();
    const auto timeline = TakeTimeline();
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "finished Target from Old | uncovered"), 1);
    EXPECT_THAT(engine.Scenes().SceneLog(), ::testing::Not(::testing::Contains("loaded Survival")));
    // The running request brought no steps, so an entry here could only have come from the dropped
    // one.
    EXPECT_TRUE(loading->UnloadAssetsHandler().empty());

    // A further request shows that the refusal has left the manager able to start again.
    loading->LoadScene("Old", {}, {});
    RunTransition();
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Old");
}

TEST_F(LoadingManagerTest, AFailedAssetStepIsLoggedAndTheQueueGoesOn) {
    // Passed as the unload step of "Target", so it doesn't run in this transition but in the next
    // one, when "Target" is left.
    loading->LoadScene("Target", {}, AssetLoadEventHandler::Bind<&Recorder::FailingStep>(*recorder));
    RunTransition();
    TakeTimeline();
    loading->LoadScene("Old", LoadStep(), {});
    RunTransition();
    const auto timeline = TakeTimeline();
    // The load step comes after the failing one in the same transition, so finding both shows that
    // the exception ended only its own step.
    EXPECT_THAT(timeline, ::testing::Contains("failing step | uncovered"));
    EXPECT_THAT(timeline, ::testing::Contains("load step | uncovered"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the step broke"));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Old");
}

// A transition whose own step fails must not block every later one.
TEST_F(LoadingManagerTest, AChangeToASceneTheGameLacksIsRefusedBeforeTheCurtain) {
    loading->LoadScene("Nowhere", {}, {});
    // No frame is stepped between the request and these checks: the refusal happens inside the
    // call, and the curtain has had no chance to move.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Can't change to the scene Nowhere: the game has no scene of that name"));
    EXPECT_FALSE(loading->CurrentlyLoading());
    EXPECT_EQ(recorder->CurtainState(), "uncovered");
    loading->LoadScene("Target", {}, {});
    RunTransition();
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Target");
}

TEST_F(LoadingManagerTest, AFailedTransitionClearsItsStateAndTheNextRequestRuns) {
    // The name is registered this time, so the request is accepted and fails only when the scene
    // is built, in the middle of the transition.
    engine.Scenes().RegisterScene("Nowhere", [](Scene&) { throw platform::EngineException("no way in"); });
    // This longer form also names the scene to show in between, "Opening" instead of "Loading".
    loading->LoadScene("Nowhere", {Weak<Scene>(engine.Scenes().ActiveScene())}, {}, LoadStep(), UnloadStep(),
                       "Opening");
    // Stops midway, as soon as "Opening" exists, because the lowered loading priority can be seen
    // only while the transition is running.
    while (!engine.Scenes().FindScene("Opening"))
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(engine.Scenes().BackgroundLoadingPriority(), LoadingPriority::Low);
    RunTransition();
    // After a failure the manager must look idle in every respect: names cleared here and in
    // StorageManager, priority back to Normal, curtain open, and the failed request's unload step
    // not kept for a later change.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Loading Nowhere from Old failed"));
    EXPECT_FALSE(loading->SceneBeingLoaded());
    EXPECT_FALSE(StorageManager::CurrentlyLoadedSceneName());
    EXPECT_FALSE(StorageManager::CurrentlyUnloadedSceneName());
    EXPECT_EQ(engine.Scenes().BackgroundLoadingPriority(), LoadingPriority::Normal);
    EXPECT_EQ(recorder->CurtainState(), "uncovered");
    EXPECT_TRUE(loading->UnloadAssetsHandler().empty());

    loading->LoadScene("Target", {}, {});
    RunTransition();
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Target");
}

TEST_F(LoadingManagerTest, SurvivalEndsUncoveredAtOnceAndHidesTheHandCursor) {
    auto& cursor = engine.Scenes().ActiveScene()->CreateObject("Cursor").AddComponent<HandCursor>();
    engine.Step(FRAME_SECONDS);
    loading->LoadScene("Survival", {}, {});
    RunTransition();
    const auto timeline = TakeTimeline();
    // For "Target" the finish is noted with the curtain already open. For "Survival" it is noted
    // while still covered, and the curtain is found open once RunTransition returns.
    EXPECT_EQ(timeline.back(), "finished Survival from Old | covered");
    EXPECT_EQ(recorder->CurtainState(), "uncovered");
    EXPECT_FALSE(cursor.MouseCursorVisible());
}

TEST_F(LoadingManagerTest, FromASaveTheLoadingSceneComesAdditivelyBeforeTheOldSceneGoes) {
    // Leaves an unload step pending, so that the load from a save below has one to run.
    loading->LoadScene("Target", {}, UnloadStep());
    RunTransition();
    TakeTimeline();
    loading->LoadSave(LoadStep(), {});
    // Unlike LoadScene, LoadSave doesn't yet give a target name right after the call.
    EXPECT_FALSE(loading->SceneBeingLoaded());
    RunTransition();
    // "Loading" arrives before "Target" goes, the reverse of an ordinary change. The curtain stays
    // closed throughout, so both asset steps run covered.
    EXPECT_THAT(TakeTimeline(),
                ElementsAre("started Survival from Target | uncovered", "loaded Loading | covered",
                            "unloaded Target | covered", "unload step | covered", "load step | covered",
                            "loaded Survival | covered", "unloaded Loading | covered",
                            "finished Survival from Target | covered"));
    EXPECT_EQ(recorder->CurtainState(), "uncovered");
}

// A transition with a save tag reads the file through the store while the loading scene is up.
class SaveTagTransitionTest : public LoadingManagerTest {
protected:
    // A member that notes in the timeline when its record arrives.
    class NotingMember : public quelvar::testing::RecordingSaveable {
    public:
        NotingMember(SaveEvent& event, Recorder& recorder)
            : RecordingSaveable(event, "member"), _recorder(recorder) {}
        // The base class takes the record first; the note then marks when the data arrived,
        // relative to the scene loads.
        void Deserialize(const std::string& jsonData) override {
            RecordingSaveable::Deserialize(jsonData);
            _recorder.Note("read " + jsonData);
        }

    private:
        Recorder& _recorder;
    };

    // The base constructor has already run, so the manager object exists and the store can be
    // added to it. The data folder points to the temporary one before the store is created.
    SaveTagTransitionTest() {
        files::SetWritableDataFolder(folder.Path());
        store = &loading->Object().AddComponent<StorageDataManager>();
        store->SetSaveEventList({&event});
        member.Register();
    }
    // The destructor's body runs before the members are destroyed, so the global path is reset
    // while the temporary folder still exists.
    ~SaveTagTransitionTest() override { files::SetWritableDataFolder({}); }

    // These tests have no SchedulerManager, so each attempt to mark a run as loaded from a save
    // logs this error. Counting the errors counts the marks.
    size_t Marks() const {
        const auto errors = log.Texts(LogLevel::Error);
        return static_cast<size_t>(
            std::count(errors.begin(), errors.end(),
                       "There is no SchedulerManager to mark the run as loaded from a save"));
    }

    TempFolder folder;
    SaveEvent event{{.DataTag = "run", .UseEncryption = false}};
    // Dereferencing the recorder here is valid because the base constructor sets it before the
    // members of this class are initialised. It also has to stay below the event it refers to.
    NotingMember member{event, *recorder};
    StorageDataManager* store = nullptr;
};

TEST_F(SaveTagTransitionTest, TheStoreReadsTheFileBeforeTheOldSceneGoesAndTheTargetIsMarkedFromSave) {
    // Opens the store; the test for a store that isn't open leaves out this call.
    store->Initialize(ConsoleUser(-1), nullptr);
    ASSERT_TRUE(files::WriteFileReplacing(folder / "run", R"({member:{"n":1}})"));
    loading->LoadScene("Target", "run", {}, {});
    RunTransition();
    // A store that completes at once lets no frame pass.
    ASSERT_GE(recorder->Times.size(), 4u);
    // Index 2 is "loaded Loading" and index 3 is the read, so equal game times mean that both fell
    // in the same frame. This stands before TakeTimeline, which clears the times.
    EXPECT_EQ(recorder->Times[3], recorder->Times[2]);
    EXPECT_THAT(TakeTimeline(), ElementsAre("started Target from Old | uncovered", "unloaded Old | covered",
                                            "loaded Loading | covered", R"(read {"n":1} | covered)",
                                            "loaded Target | covered", "unloaded Loading | covered",
                                            "finished Target from Old | uncovered"));
    EXPECT_EQ(Marks(), 1u);

    // A missing file completes at once and still marks.
    ASSERT_TRUE(files::Delete(folder / "run"));
    loading->LoadScene("Old", "run", {}, {});
    RunTransition();
    EXPECT_EQ(Marks(), 2u);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Old");
    loading->LoadScene("Target", {}, {});
    RunTransition();
    EXPECT_EQ(Marks(), 2u) << "no save tag, no mark";
}

TEST_F(SaveTagTransitionTest, AStoreThatIsNotOpenFailsTheTransitionInsteadOfHoldingItForEver) {
    loading->LoadScene("Target", "run", {}, {});
    // The store was never initialised. A fixed 200 frames gives the transition time to fail, and
    // one that waited for ever would still be loading at the check below.
    for (int frame = 0; frame < 200; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Loading Target from Old failed: Storage data not initialized"));
    EXPECT_FALSE(loading->CurrentlyLoading());
    // The failure comes before the target is loaded, so there is neither a scene nor a mark.
    EXPECT_EQ(engine.Scenes().FindScene("Target"), nullptr);
    EXPECT_EQ(Marks(), 0u);
}

TEST_F(LoadingManagerTest, TheScavengeSceneIsRevealedOnlyOnceItsShipIsGenerated) {
    platform::AssetDatabase shipAssets;
    const auto ship = quelvar::testing::LoadShipContent(shipAssets, engine);
    // The scene is built with real managers, since the wait under test depends on the ship being
    // generated. ScavengeManager is added last because its links point to the components created
    // before it.
    engine.Scenes().RegisterScene(SceneNames::SCAVENGE, [this, ship](Scene& scene) {
        Mark(scene, "Scavenge_start");
        auto& managers = scene.CreateObject("Managers");
        auto& players = managers.AddComponent<ScavengePlayersManager>();
        players.AvailableCharacters = {AvatarTemplate{"Captain", "Captain", true}};
        ScavengeManager::Links links;
        links.PlayersManager = &players;
        links.Generator = &managers.AddComponent<ShipGenerator>(ship);
        managers.AddComponent<ScavengeManager>(ScavengeManager::Settings{}, links);
    });
    loading->LoadScene(SceneNames::SCAVENGE, {}, {});
    RunTransition();
    // Read in place instead of through TakeTimeline, which would clear the times needed below.
    const auto& timeline = recorder->Timeline;
    // The scavenge scene loads while the curtain is open on the loading scene; the curtain closes
    // only later, when "Loading" is unloaded.
    const auto loaded = std::find(timeline.begin(), timeline.end(), "loaded Scavenge_start | uncovered");
    const auto unloaded = std::find(timeline.begin(), timeline.end(), "unloaded Loading | covered");
    ASSERT_NE(loaded, timeline.end());
    ASSERT_NE(unloaded, timeline.end());
    // The distance from the start of the timeline is the index into Times. The difference is the
    // game time between the scene's load and the removal of the loading scene, which must be at
    // least the manager's delay.
    const double shipSeconds = recorder->Times[static_cast<size_t>(unloaded - timeline.begin())] -
                               recorder->Times[static_cast<size_t>(loaded - timeline.begin())];
    EXPECT_GE(shipSeconds, ScavengeManager::LOADED_DELAY_SECONDS);
    EXPECT_EQ(recorder->CurtainState(), "uncovered");
    // The ship's materials live in this test's database.
    engine.Scenes().UnloadAll();
}

} // namespace

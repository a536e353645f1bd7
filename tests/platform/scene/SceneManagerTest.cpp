/*
 * Checks how scenes are loaded, replaced, unloaded and searched through the engine's scene
 * manager. A request returns a routine handle at once and is carried out by the next engine step,
 * so tests compare the state before and after a step. The manager's scene log gives the order of
 * loads and unloads, and the HookRecorders show what components noticed of it. Bad requests throw
 * from the call itself, whereas a builder that fails during the step reports through its handle.
 * Objects in the persistent scene outlive the loads that replace other scenes.
 */
#include "platform/scene/EngineTest.h"
#include "platform/scene/HookRecorder.h"

#include "platform/errors/EngineException.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <utility>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using SceneManagerTest = EngineTest;

struct Marker : Component {
    explicit Marker(int id) : Id(id) {}
    int Id;
};

// Being Trackable lets a delegate bind to it. Name and mode are copied, so the record stays
// readable after the scene has gone.
struct LoadListener : Trackable {
    std::vector<std::pair<std::string, LoadSceneMode>> Seen;
    void OnLoaded(Scene& scene, LoadSceneMode mode) { Seen.emplace_back(scene.Name(), mode); }
};

TEST_F(SceneManagerTest, LoadTakesEffectInTheNextFrame) {
    auto& scenes = engine.Scenes();
    scenes.RegisterScene("Menu", [](Scene& scene) { scene.CreateObject("Title"); });
    RoutineHandle loading = scenes.LoadScene("Menu");
    EXPECT_TRUE(loading.IsRunning());
    EXPECT_EQ(scenes.FindScene("Menu"), nullptr);

    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(loading.Status(), RoutineStatus::Completed);
    ASSERT_NE(scenes.FindScene("Menu"), nullptr);
    // With no other scene loaded, the first one becomes active without being asked to.
    EXPECT_EQ(scenes.ActiveScene(), scenes.FindScene("Menu"));
    EXPECT_THAT(scenes.SceneLog(), ElementsAre("loaded Menu"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Scene loaded: Menu"));
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryScenePersistentObjectsStay) {
    auto& scenes = engine.Scenes();
    SceneObject* managerObject = nullptr;
    LoadNow("First", [&](Scene& scene) {
        managerObject = &scene.CreateObject("GameManager");
        managerObject->AddComponent<HookRecorder>(hooks, "manager");
        // The mark is put on a child on purpose: persistence applies to a whole tree, so the root
        // and its recorder must move too.
        managerObject->CreateChild("Catcher").MarkPersistent();
    });
    LoadNow("Second");
    SceneObject& manager = *managerObject;
    Weak<SceneObject> managerHandle(manager);

    hooks.clear();
    scenes.RegisterScene("Third", [](Scene&) {});
    scenes.LoadScene("Third", LoadSceneMode::Single);
    engine.Step(FRAME_SECONDS);

    // A single load removes the old scenes in load order before it adds the new one.
    EXPECT_THAT(scenes.SceneLog(), ElementsAre("loaded First", "loaded Second", "unloaded First",
                                               "unloaded Second", "loaded Third"));
    ASSERT_TRUE(managerHandle.IsAlive()) << "marking a child keeps its whole tree";
    EXPECT_TRUE(manager.OwningScene().IsPersistent());
    EXPECT_EQ(&manager.Children().front()->OwningScene(), &scenes.PersistentScene());
    // The manager sees an ordinary frame. An OnDisable or OnDestroy here would mean that it was
    // torn down with its first scene.
    EXPECT_THAT(hooks, ElementsAre("manager:Update"));
    // The persistent scene isn't counted among the loaded ones.
    ASSERT_EQ(scenes.LoadedScenes().size(), 1u);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Third");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheOtherScenesAndTheActiveOne) {
    auto& scenes = engine.Scenes();
    LoadListener listener;
    scenes.AddSceneLoadedHandler(SceneLoadedHandler::Bind<&LoadListener::OnLoaded>(listener));
    Scene& survival = LoadNow(
        "Survival", [](Scene&) {}, LoadSceneMode::Single);
    Scene& end = LoadNow("EndOfGame");
    // An additive load leaves the active scene alone, even though EndOfGame is newer.
    EXPECT_EQ(scenes.ActiveScene(), &survival);
    EXPECT_THAT(scenes.LoadedScenes(), ElementsAre(&survival, &end));
    EXPECT_THAT(listener.Seen, ElementsAre(std::pair{std::string("Survival"), LoadSceneMode::Single},
                                           std::pair{std::string("EndOfGame"), LoadSceneMode::Additive}));

    Weak<Scene> survivalHandle(survival);
    scenes.UnloadScene(survival);
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(survivalHandle.IsAlive());
    // When the active scene is unloaded, the role passes to the one that is left.
    EXPECT_EQ(scenes.ActiveScene(), &end);
    EXPECT_TRUE(scenes.SetActiveScene(end));
    // The persistent scene can't be made active. The refusal is a false result, not an exception.
    EXPECT_FALSE(scenes.SetActiveScene(scenes.PersistentScene()));

    // A delegate bound afresh to the same object and method equals the one added earlier, so no
    // copy has to be kept for removal. The later load of Menu must leave the count at 2.
    scenes.RemoveSceneLoadedHandler(SceneLoadedHandler::Bind<&LoadListener::OnLoaded>(listener));
    LoadNow("Menu");
    EXPECT_EQ(listener.Seen.size(), 2u);
}

TEST_F(SceneManagerTest, UnloadingASceneTwiceUnloadsItOnce) {
    auto& scenes = engine.Scenes();
    Scene& loading = LoadNow("Loading");
    RoutineHandle first = scenes.UnloadScene(loading);
    // Made before the frame runs, so the scene is still found by name. Both handles complete, but
    // the log shows a single unload.
    RoutineHandle second = scenes.UnloadScene("Loading");
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(first.Status(), RoutineStatus::Completed);
    EXPECT_EQ(second.Status(), RoutineStatus::Completed);
    EXPECT_THAT(scenes.SceneLog(), ElementsAre("loaded Loading", "unloaded Loading"));
}

TEST_F(SceneManagerTest, BadRequestsThrow) {
    auto& scenes = engine.Scenes();
    Scene& menu = LoadNow("Menu");
    EXPECT_THROW(scenes.LoadScene("Nowhere"), EngineException);
    EXPECT_THROW(scenes.UnloadScene("Nowhere"), EngineException);
    EXPECT_THROW(scenes.UnloadScene(scenes.PersistentScene()), EngineException);
    // A scene name can be registered once; LoadNow has already taken this one.
    EXPECT_THROW(scenes.RegisterScene("Menu", [](Scene&) {}), EngineException);
    EXPECT_THROW(Engine(), EngineException) << "one engine at a time";
    EXPECT_EQ(&SceneManager::Instance(), &scenes);
    // The refused calls must leave the running engine and its scene untouched.
    EXPECT_EQ(&menu.CreateObject("Still usable").OwningScene(), &menu);
}

TEST_F(SceneManagerTest, FailingBuilderLeavesNoSceneAndFailsTheLoad) {
    auto& scenes = engine.Scenes();
    scenes.RegisterScene("Broken", [this](Scene& scene) {
        scene.CreateObject("Half").AddComponent<HookRecorder>(hooks, "half");
        // Thrown after a component was added, so the load has a half-built scene to discard.
        throw std::runtime_error("missing content");
    });
    RoutineHandle loading = scenes.LoadScene("Broken");
    engine.Step(FRAME_SECONDS);
    // The exception doesn't escape from Step. The handle keeps it, and the log repeats its message
    // with the scene's name.
    EXPECT_EQ(loading.Status(), RoutineStatus::Failed);
    EXPECT_EQ(MessageOf(loading.Error()), "missing content");
    EXPECT_EQ(scenes.FindScene("Broken"), nullptr);
    EXPECT_THAT(scenes.SceneLog(), IsEmpty());
    // Components wake only after their builder returns, so the discarded one has no hooks to run,
    // not even OnDestroy.
    EXPECT_THAT(hooks, IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Broken' failed to load: missing content"));
}

TEST_F(SceneManagerTest, FindWalksActiveObjectsOfLoadedScenesThenPersistent) {
    auto& scenes = engine.Scenes();
    LoadNow("Menu", [](Scene& scene) {
        SceneObject& hidden = scene.CreateObject("Hidden");
        hidden.AddComponent<Marker>(1);
        hidden.SetActive(false);
        scene.CreateObject("Shown").CreateChild("Deep").AddComponent<Marker>(2);
    });
    LoadNow("Survival", [](Scene& scene) { scene.CreateObject("Director").AddComponent<Marker>(3); });
    scenes.PersistentScene().CreateObject("Service").AddComponent<Marker>(4);

    ASSERT_NE(FindFirst<Marker>(), nullptr);
    EXPECT_EQ(FindFirst<Marker>()->Id, 2);
    std::vector<int> ids;
    for (auto* marker : FindAll<Marker>())
        ids.push_back(marker->Id);
    // Marker 1 sits on an inactive object and is skipped. The others follow load order, with the
    // persistent scene last, though marker 4 was not created by a load.
    EXPECT_THAT(ids, ElementsAre(2, 3, 4));
    EXPECT_EQ(FindFirst<HookRecorder>(), nullptr);
}

TEST_F(SceneManagerTest, ChildLookupsHonourTheInactiveFlag) {
    Scene& scene = LoadNow("Main");
    SceneObject& root = scene.CreateObject("Root");
    root.AddComponent<Marker>(1);
    SceneObject& off = root.CreateChild("Off");
    off.SetActive(false);
    off.AddComponent<Marker>(2);
    // Its own flag is on, but its parent is off. It therefore counts as inactive, and only a
    // search that includes inactive objects returns marker 3.
    off.CreateChild("UnderOff").AddComponent<Marker>(3);
    root.CreateChild("On").AddComponent<Marker>(4);

    struct Case {
        const SceneObject* From;
        bool IncludeInactive;
        std::vector<int> Expected;
    };
    // The search begins with the starting object itself and goes depth first: 3, below Off, comes
    // before 4 on the later sibling. Starting at the inactive Off without the flag yields nothing.
    const Case cases[] = {
        {&root, false, {1, 4}},
        {&root, true, {1, 2, 3, 4}},
        {&off, false, {}},
        {&off, true, {2, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (auto* marker : c.From->GetComponentsInChildren<Marker>(c.IncludeInactive))
            ids.push_back(marker->Id);
        EXPECT_EQ(ids, c.Expected) << c.From->Name() << " includeInactive=" << c.IncludeInactive;
        auto* first = c.From->GetComponentInChildren<Marker>(c.IncludeInactive);
        // Ids start at 1, so 0 can stand for no component. The single lookup must agree with the
        // first entry of the list.
        EXPECT_EQ(first ? first->Id : 0, c.Expected.empty() ? 0 : c.Expected.front());
    }
}

TEST_F(SceneManagerTest, BackgroundLoadingPriorityIsRecorded) {
    auto& scenes = engine.Scenes();
    EXPECT_EQ(scenes.BackgroundLoadingPriority(), LoadingPriority::Normal);
    scenes.SetBackgroundLoadingPriority(LoadingPriority::Low);
    EXPECT_EQ(scenes.BackgroundLoadingPriority(), LoadingPriority::Low);
}

} // namespace

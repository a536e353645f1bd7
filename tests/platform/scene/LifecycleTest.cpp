/*
 * Pins down when a component's hooks run, and in which order, as objects are created, switched on
 * and off, moved, destroyed or unloaded. Most tests attach HookRecorders that write to the
 * fixture's hooks list, act on the scene, step the engine and compare the whole list, so an extra
 * hook fails a test just as a missing one does. Some hooks run inside the call that causes them,
 * such as Awake on AddComponent, while Start, the updates and destruction wait for a frame.
 * Clearing the list between phases keeps each comparison to the phase at hand.
 */
#include "platform/scene/EngineTest.h"
#include "platform/scene/HookRecorder.h"

#include "platform/lifetime/Weak.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <utility>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using LifecycleTest = EngineTest;

// Reads, in Awake, a setting that its builder writes after creating it.
struct Configured : Component {
    int Setting = 0;
    // Starts at -1 so that an Awake that never ran differs from one that read the default 0.
    int SettingSeenInAwake = -1;
    bool SawPartner = false;

protected:
    void Awake() override {
        SettingSeenInAwake = Setting;
        SawPartner = FindFirst<HookRecorder>() != nullptr;
    }
};

TEST_F(LifecycleTest, HooksFollowCreationFirstFramesAndDeferredDestruction) {
    Scene& scene = LoadNow("Main");
    SceneObject& object = scene.CreateObject("Crate");
    auto& recorder = object.AddComponent<HookRecorder>(hooks, "crate");
    recorder.LogFixedUpdate = true;
    EXPECT_THAT(hooks, ElementsAre("crate:Awake", "crate:OnEnable"));

    hooks.clear();
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    // Start comes once, before the first fixed step. A frame lasts exactly one fixed step here, so
    // FixedUpdate and Update alternate.
    EXPECT_THAT(hooks, ElementsAre("crate:Start", "crate:FixedUpdate", "crate:Update", "crate:FixedUpdate",
                                   "crate:Update"));

    hooks.clear();
    Weak<SceneObject> objectHandle(object);
    Weak<HookRecorder> componentHandle(recorder);
    Destroy(object);
    // Destroy only marks the object. Until the frame ends, handles stay alive and searches still
    // find its components.
    EXPECT_TRUE(objectHandle.IsAlive());
    EXPECT_EQ(FindFirst<HookRecorder>(), &recorder);
    engine.Step(FRAME_SECONDS);
    // The doomed object still gets a full frame of updates, and is torn down after them.
    EXPECT_THAT(hooks,
                ElementsAre("crate:FixedUpdate", "crate:Update", "crate:OnDisable", "crate:OnDestroy"));
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_FALSE(componentHandle.IsAlive());
    EXPECT_THAT(scene.Roots(), IsEmpty());
}

TEST_F(LifecycleTest, BuilderWiresComponentsBeforeAnyAwake) {
    Configured* configured = nullptr;
    LoadNow("Main", [&](Scene& scene) {
        configured = &scene.CreateObject("First").AddComponent<Configured>();
        configured->Setting = 7;
        scene.CreateObject("Second").AddComponent<HookRecorder>(hooks, "second");
        // Awake is held back until the builder returns. That is why First can be given its setting
        // after AddComponent, and why its Awake finds a recorder that was created later.
        EXPECT_THAT(hooks, IsEmpty());
    });
    EXPECT_EQ(configured->SettingSeenInAwake, 7);
    EXPECT_TRUE(configured->SawPartner);
    EXPECT_THAT(hooks, ElementsAre("second:Awake", "second:OnEnable", "second:Start", "second:Update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNext) {
    Scene& scene = LoadNow("Main");
    auto& spawner = scene.CreateObject("Spawner").AddComponent<HookRecorder>(hooks, "spawner");
    bool spawned = false;
    spawner.OnUpdate = [this, &spawned](HookRecorder& self) {
        // The exchange returns the old value: false on the first Update, which spawns, and true
        // afterwards. Without it a further child would appear every frame.
        if (std::exchange(spawned, true)) return;
        self.Object().CreateChild("Spawned").AddComponent<HookRecorder>(hooks, "spawned");
    };
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    // The spawned component wakes inside the spawner's Update but gets no Start or Update in that
    // frame. In the next one its Start runs before the spawner's Update, since starts come ahead
    // of updates.
    EXPECT_THAT(hooks, ElementsAre("spawner:Awake", "spawner:OnEnable", "spawner:Start", "spawner:Update",
                                   "spawned:Awake", "spawned:OnEnable", "spawned:Start", "spawner:Update",
                                   "spawned:Update"));
}

TEST_F(LifecycleTest, ActivationAndEnablingDriveTheHooks) {
    Scene& scene = LoadNow("Main");
    SceneObject& parent = scene.CreateObject("Parent");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("Child");
    auto& recorder = child.AddComponent<HookRecorder>(hooks, "child");
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_THAT(hooks, IsEmpty()) << "Awake waits until the object is active in the hierarchy";

    parent.SetActive(true);
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(hooks, ElementsAre("child:Awake", "child:OnEnable", "child:Start", "child:Update"));

    hooks.clear();
    // Three frames follow, but only the last one updates: the component is disabled in the first
    // and its parent is inactive in the second. The hooks for switching run at once, so enabling
    // and then deactivating leaves an OnEnable and OnDisable pair with no Update between. Awake
    // and Start don't come again.
    recorder.SetEnabled(false);
    engine.Step(FRAME_SECONDS);
    recorder.SetEnabled(true);
    parent.SetActive(false);
    engine.Step(FRAME_SECONDS);
    parent.SetActive(true);
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(hooks, ElementsAre("child:OnDisable", "child:OnEnable", "child:OnDisable", "child:OnEnable",
                                   "child:Update"));
}

TEST_F(LifecycleTest, StartWaitsForTheFirstFrameTheComponentIsEnabled) {
    Scene& scene = LoadNow("Main");
    auto& recorder = scene.CreateObject("Lamp").AddComponent<HookRecorder>(hooks, "lamp");
    recorder.SetEnabled(false);
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    recorder.SetEnabled(true);
    engine.Step(FRAME_SECONDS);
    // Awake and the first OnEnable had already run inside AddComponent. The disabled frame adds
    // nothing, and Start is still owed when the component is enabled again.
    EXPECT_THAT(hooks, ElementsAre("lamp:Awake", "lamp:OnEnable", "lamp:OnDisable", "lamp:OnEnable",
                                   "lamp:Start", "lamp:Update"));
}

TEST_F(LifecycleTest, ComponentThatNeverWokeIsDestroyedWithoutHooks) {
    Scene& scene = LoadNow("Main");
    SceneObject& object = scene.CreateObject("Stored");
    object.SetActive(false);
    Weak<HookRecorder> handle(object.AddComponent<HookRecorder>(hooks, "stored"));
    Destroy(object);
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(handle.IsAlive());
    // OnDestroy pairs with Awake. A component that never woke has nothing to undo, so even
    // OnDestroy stays out.
    EXPECT_THAT(hooks, IsEmpty());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    Scene& scene = LoadNow("Main");
    SceneObject& object = scene.CreateObject("Panel");
    auto& kept = object.AddComponent<HookRecorder>(hooks, "kept");
    auto& removed = object.AddComponent<HookRecorder>(hooks, "removed");
    hooks.clear();
    Destroy(removed);
    engine.Step(FRAME_SECONDS);
    // Both starts run before either update. The removed component takes part in its last frame
    // like the other, and only then gets its closing hooks.
    EXPECT_THAT(hooks, ElementsAre("kept:Start", "removed:Start", "kept:Update", "removed:Update",
                                   "removed:OnDisable", "removed:OnDestroy"));
    EXPECT_THAT(object.Components(), ElementsAre(&kept));
}

TEST_F(LifecycleTest, UnloadTearsDownTheWholeSceneParentsFirst) {
    Scene& scene = LoadNow("Main", [this](Scene& scene) {
        SceneObject& parent = scene.CreateObject("Parent");
        parent.AddComponent<HookRecorder>(hooks, "parent");
        parent.CreateChild("Child").AddComponent<HookRecorder>(hooks, "child");
    });
    Weak<Scene> sceneHandle(scene);
    // Loading ran a frame that already logged wake-up, start and update hooks.
    hooks.clear();
    engine.Scenes().UnloadScene("Main");
    engine.Step(FRAME_SECONDS);
    // Disabling covers the whole tree before destruction begins, so the child is already disabled
    // when the parent's OnDestroy runs. No Update appears, because the unload takes effect ahead
    // of the frame's updates.
    EXPECT_THAT(hooks,
                ElementsAre("parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"));
    EXPECT_FALSE(sceneHandle.IsAlive());
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDeactivates) {
    Scene& scene = LoadNow("Main");
    SceneObject& shelf = scene.CreateObject("Shelf");
    shelf.SetActive(false);
    SceneObject& item = scene.CreateObject("Item");
    item.AddComponent<HookRecorder>(hooks, "item");
    hooks.clear();

    // No frame is stepped in this test: a change of parent re-evaluates the active state and runs
    // the hooks within the call.
    item.SetParent(&shelf);
    EXPECT_EQ(item.Parent(), &shelf);
    EXPECT_THAT(shelf.Children(), ElementsAre(&item));
    // A null parent makes the item a root again, away from the inactive shelf, so it is enabled
    // once more.
    item.SetParent(nullptr);
    EXPECT_THAT(hooks, ElementsAre("item:OnDisable", "item:OnEnable"));
    // An object as its own parent would form a cycle, so the request is refused.
    EXPECT_THROW(shelf.SetParent(&shelf), EngineException);
}

} // namespace

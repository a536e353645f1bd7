/*
 * Checks the order in which engine hooks reach a behaviour's custom ones, when the persist flag
 * takes effect, and how the behaviour singleton finds, replaces and loses its instance. Recorders
 * append hook names to one shared list, so the order can be read across objects, though not which
 * object ran a hook.
 */
#include "core/base/TZBehaviour.h"
#include "core/base/TZBehaviourSingleton.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

using namespace quelvar;
using quelvar::platform::LogLevel;
using ::testing::ElementsAre;

namespace {

using TZBehaviourTest = platform::testing::EngineTest;

class Recorder : public TZBehaviour {
public:
    explicit Recorder(std::vector<std::string>& hooks) : _hooks(hooks) {}

protected:
    void CustomAwake() override { _hooks.push_back("CustomAwake"); }
    void CustomStart() override { _hooks.push_back("CustomStart"); }
    void CustomUpdate() override { _hooks.push_back("CustomUpdate"); }
    void CustomTeardown() override { _hooks.push_back("CustomTeardown"); }
    void CustomReset() override { _hooks.push_back("CustomReset"); }

private:
    // Owned outside the recorder and must outlive it, since teardown still writes to it.
    std::vector<std::string>& _hooks;
};

TEST_F(TZBehaviourTest, EngineHooksRunTheCustomOnesAndPersistMovesTheObjectAtCreation) {
    Recorder* kept = nullptr;
    Recorder* late = nullptr;
    auto& scene = LoadNow("Main", [&](platform::Scene& scene) {
        kept = &scene.CreateObject("Kept").AddComponent<Recorder>(hooks);
        // Set while the scene is still being built, which is early enough for the object to be
        // moved.
        kept->SetPersist(true);
        late = &scene.CreateObject("Late").AddComponent<Recorder>(hooks);
    });
    // One frame has run by the time the load returns. Each phase finishes for both objects before
    // the next begins.
    EXPECT_THAT(hooks, ElementsAre("CustomAwake", "CustomAwake", "CustomStart", "CustomStart", "CustomUpdate",
                                   "CustomUpdate"));
    EXPECT_TRUE(kept->Object().OwningScene().IsPersistent());
    // The object is already awake, so the flag alone no longer moves it.
    late->SetPersist(true);
    EXPECT_EQ(&late->Object().OwningScene(), &scene);

    hooks.clear();
    platform::Destroy(late->Object());
    engine.Step(FRAME_SECONDS);
    // Destruction waits until after the updates: the doomed recorder still updates once, then
    // tears down.
    EXPECT_THAT(hooks, ElementsAre("CustomUpdate", "CustomUpdate", "CustomTeardown"));
}

TEST_F(TZBehaviourTest, OnlyTheAuthoringResetRunsCustomReset) {
    Recorder* recorder = nullptr;
    LoadNow("Main", [&](platform::Scene& scene) {
        recorder = &scene.CreateObject("R").AddComponent<Recorder>(hooks);
    });
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(hooks, ::testing::Not(::testing::Contains("CustomReset")));
    hooks.clear();
    recorder->Reset();
    EXPECT_THAT(hooks, ElementsAre("CustomReset"));
}

class Director : public TZBehaviourSingleton<Director> {};

TEST_F(TZBehaviourTest, SingletonLookupFindsTheFirstLiveComponentAndWarnsPerFailedLookup) {
    LoadNow("Main");
    EXPECT_EQ(Director::TheInstance(), nullptr);
    EXPECT_EQ(Director::TheInstance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(log.Texts(LogLevel::Warning)[0], "Didn't find the required singleton instance!");

    log.Clear();
    bool called = false;
    // Unlike TheInstance, this skips the callback without a warning when no instance is found.
    Director::RequireInstance([&](Director&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Entries().size(), 0u);

    auto& scene = *engine.Scenes().FindScene("Main");
    auto& first = scene.CreateObject("First").AddComponent<Director>();
    auto& copy = scene.CreateObject("Copy").AddComponent<Director>();
    EXPECT_EQ(Director::GetInstance(false), &first);
    Director::RequireInstance([&](Director& instance) { called = &instance == &first; });
    EXPECT_TRUE(called);

    // Replaces the instance even though the first component is still alive.
    copy.ForceSingletonInstance();
    EXPECT_EQ(Director::Instance(), &copy);
}

TEST_F(TZBehaviourTest, TheTeardownOfAnyCopyClearsTheInstance) {
    auto& scene = LoadNow("Main");
    auto& first = scene.CreateObject("First").AddComponent<Director>();
    auto& copy = scene.CreateObject("Copy").AddComponent<Director>();
    ASSERT_EQ(Director::TheInstance(), &first);

    platform::Destroy(copy);
    engine.Step(FRAME_SECONDS);
    // The destroyed copy was not the instance, yet its teardown cleared it. Instance only reads
    // the stored value, while TheInstance looks the surviving component up again, hence no
    // warning.
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_EQ(Director::TheInstance(), &first);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

} // namespace

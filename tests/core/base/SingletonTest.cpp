/*
 * Checks how a component singleton picks its instance, what becomes of a duplicate, and how reads
 * behave once the instance is gone. Tests that expect a destruction step the engine once before
 * looking at the result.
 */
#include "core/base/Singleton.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace quelvar;
using quelvar::platform::LogLevel;

namespace {

using SingletonTest = platform::testing::EngineTest;

class ItemManager : public Singleton<ItemManager> {};
class Passenger : public platform::Component {};

TEST_F(SingletonTest, ASecondComponentDestroysItsWholeObject) {
    auto& scene = LoadNow("Main");
    auto& first = scene.CreateObject("First").AddComponent<ItemManager>();
    auto& second = scene.CreateObject("Second");
    second.AddComponent<Passenger>();
    second.AddComponent<ItemManager>();
    // A weak handle, as the object should be gone after the step and a plain reference would
    // dangle. It tracks the object, not just the duplicate component.
    platform::Weak<platform::SceneObject> secondHandle(second);
    engine.Step(FRAME_SECONDS);

    EXPECT_FALSE(secondHandle.IsAlive());
    EXPECT_EQ(ItemManager::Instance(), &first);
    EXPECT_TRUE(first.Object().OwningScene().IsPersistent());
}

TEST_F(SingletonTest, CreationTakesTheFirstLiveComponentFoundNotItself) {
    ItemManager* onA = nullptr;
    ItemManager* onB = nullptr;
    LoadNow("Main", [&](platform::Scene& scene) {
        auto& a = scene.CreateObject("A");
        auto& b = scene.CreateObject("B");
        // B's component is created, and so wakes, first; the lookup finds A's.
        onB = &b.AddComponent<ItemManager>();
        onA = &a.AddComponent<ItemManager>();
    });
    EXPECT_EQ(ItemManager::Instance(), onA);
    // B's object becomes persistent although the instance is A's: the component that wakes first
    // moves its own object, whichever one the lookup picked.
    EXPECT_TRUE(onB->Object().OwningScene().IsPersistent());
    EXPECT_FALSE(onA->Object().OwningScene().IsPersistent());
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedEveryReadWarnsUntilANewOneIsMade) {
    auto& scene = LoadNow("Main");
    auto& first = scene.CreateObject("First").AddComponent<ItemManager>();
    platform::Destroy(first.Object());
    engine.Step(FRAME_SECONDS);

    // A failed read is not remembered, so two reads give two warnings.
    EXPECT_EQ(ItemManager::Instance(), nullptr);
    EXPECT_EQ(ItemManager::Instance(), nullptr);
    ASSERT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(
        log.Texts(LogLevel::Warning)[0],
        "There is no (anonymous namespace)::ItemManager instantiated on scene. Instantiate object first.");

    // The new component takes over without any reset by hand.
    auto& next = scene.CreateObject("Next").AddComponent<ItemManager>();
    EXPECT_EQ(ItemManager::Instance(), &next);
}

} // namespace

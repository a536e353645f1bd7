/*
 * Exercises the component helpers on a live scene: required-component lookup with its error texts,
 * delayed calls, and finding objects through an interface. The small types below exist to be
 * looked up. Each test loads "Main", adds its own objects and steps the engine by hand where time
 * matters.
 */
#include "core/base/ComponentExtensions.h"
#include "core/base/InterfaceHelper.h"
#include "platform/scene/EngineTest.h"

#include <gmock/gmock.h>

using namespace quelvar;
using quelvar::platform::LogLevel;
using ::testing::ElementsAre;

namespace quelvar::helpers_test {

class Body : public platform::Component {};
class Lamp : public platform::Component {};

class IHighlight {
public:
    virtual ~IHighlight() = default;
};
class Glow : public platform::Component, public IHighlight {};
class Blink : public platform::Component, public IHighlight {};
// Has no implementer and is never registered, so a lookup has nothing to return.
class IUnused {
public:
    virtual ~IUnused() = default;
};

} // namespace quelvar::helpers_test

namespace {

using namespace quelvar::helpers_test;
using ComponentExtensionsTest = platform::testing::EngineTest;

TEST_F(ComponentExtensionsTest, RequiredComponentsNameTheMissingTypeShortOrInFull) {
    auto& object = LoadNow("Main").CreateObject("Thing");
    auto& body = object.AddComponent<Body>();
    EXPECT_EQ(ComponentExtensions::GetRequiredComponent<Body>(body), &body);
    EXPECT_EQ(ComponentExtensions::GetRequiredComponent<Lamp>(body), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetRequiredComponent<Lamp>(object), nullptr);
    // The component helper logs the short type name, the object helper the one with namespaces;
    // the successful Body lookup adds no entry.
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre("Missing component: Lamp", "Missing component: quelvar::helpers_test::Lamp"));
}

TEST_F(ComponentExtensionsTest, InvokeCallsOnceAfterTheGameTimeAndEndsWithItsComponent) {
    auto& scene = LoadNow("Main");
    auto& body = scene.CreateObject("Thing").AddComponent<Body>();
    int calls = 0;
    ComponentExtensions::Invoke(
        body, [&] { ++calls; }, 0.05);
    // Two frames must stay short of the 0.05 s delay; the five after them pass it and would also
    // reveal a repeated call.
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 5; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(calls, 1);

    auto& doomed = scene.CreateObject("Doomed").AddComponent<Body>();
    ComponentExtensions::Invoke(
        doomed, [&] { ++calls; }, 0.05);
    // Destroyed before its delay ends, so the pending call must go with it and the count stays at
    // 1.
    platform::Destroy(doomed);
    for (int i = 0; i < 10; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentExtensionsTest, InterfaceObjectsComeByRegisteredTypeInTableOrder) {
    // Blink is registered before Glow, so both Blinks come first below although the Glow object
    // was created earlier.
    InterfaceHelper::Register<IHighlight, Blink>();
    InterfaceHelper::Register<IHighlight, Glow>();
    auto& scene = LoadNow("Main");
    auto& glow = scene.CreateObject("Glow").AddComponent<Glow>();
    auto& blink1 = scene.CreateObject("Blink1").AddComponent<Blink>();
    auto& blink2 = scene.CreateObject("Blink2").AddComponent<Blink>();

    EXPECT_THAT(*InterfaceHelper::FindObjects<IHighlight>(false),
                ElementsAre(static_cast<IHighlight*>(&blink1), static_cast<IHighlight*>(&blink2),
                            static_cast<IHighlight*>(&glow)));
    // With true, the result here holds the first object of each registered type, so blink2 drops
    // out. The search reaches beyond the object it is called on.
    EXPECT_THAT(*SceneObjectExtensions::FindInterfaceObjects<IHighlight>(glow.Object(), true),
                ElementsAre(static_cast<IHighlight*>(&blink1), static_cast<IHighlight*>(&glow)));
    EXPECT_EQ(SceneObjectExtensions::FindInterfaceObject<IHighlight>(glow.Object()), &blink1);

    EXPECT_FALSE(InterfaceHelper::FindObjects<IUnused>(false));
    EXPECT_EQ(InterfaceHelper::FindObject<IUnused>(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "No descendants found for type quelvar::helpers_test::IUnused"));
}

} // namespace

/*
 * Checks the component that finds a global hub by the type of its event source. The first test
 * follows the static instance through the creation and destruction of two resolvers, the second
 * follows the table of hubs. GlobalAvatarHub registers itself through that static instance as it
 * awakens, so a resolver has to be created before the hubs.
 */
#include "core/hubs/GlobalEventHubResolver.h"
#include "core/hubs/HubFixtures.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

using namespace quelvar;
using quelvar::platform::LogLevel;
using quelvar::testing::Avatar;
using quelvar::testing::GlobalAvatarHub;
using ::testing::ElementsAre;

namespace {

using GlobalEventHubResolverTest = platform::testing::EngineTest;

TEST_F(GlobalEventHubResolverTest, TheFirstResolverStaysUntilItIsDestroyedAndASecondIsIgnored) {
    auto& scene = LoadNow("Main");
    auto& first = scene.CreateObject("First").AddComponent<GlobalEventHubResolver>();
    auto& second = scene.CreateObject("Second").AddComponent<GlobalEventHubResolver>();
    EXPECT_EQ(GlobalEventHubResolver::I(), &first);
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre("GlobalEventHubResolver: a second resolver exists in the scene; " +
                            second.Describe() + " is ignored"));

    // Destroying the ignored resolver must leave the instance alone; only the end of the one that
    // holds it resets it to null.
    platform::Destroy(second);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(GlobalEventHubResolver::I(), &first);
    platform::Destroy(first);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(GlobalEventHubResolver::I(), nullptr);
}

TEST_F(GlobalEventHubResolverTest, ALaterHubOfATypeReplacesTheEarlierAndAGoneHubReadsAsNone) {
    auto& scene = LoadNow("Main");
    auto& resolver = scene.CreateObject("Resolver").AddComponent<GlobalEventHubResolver>();
    scene.CreateObject("First").AddComponent<GlobalAvatarHub>();
    // Both hubs register under Avatar, so this one takes the place of the first.
    auto& second = scene.CreateObject("Second").AddComponent<GlobalAvatarHub>();
    EXPECT_EQ(resolver.GetEventHub<Avatar>(), &second);
    // Registered under the source type only.
    EXPECT_EQ(resolver.GetEventHub<GlobalAvatarHub>(), nullptr);
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre("GlobalEventHubResolver.GetEventHub there is no GlobalHub for GlobalAvatarHub"));

    // Drops the error from the lookup above, so the count below covers only the destroyed hub.
    log.Clear();
    platform::Destroy(second);
    engine.Step(FRAME_SECONDS);
    // A type that was registered but whose hub is gone reads as null without an error, unlike a
    // type that was not registered.
    EXPECT_EQ(resolver.GetEventHub<Avatar>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace

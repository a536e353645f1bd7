/*
 * Checks small framework roles that need little set-up: the text a debug data object builds, the
 * reset of online session values, and components that hold what they are given. The data objects
 * are used directly, while the driver, controller and console are added to an object in a loaded
 * scene. Operations that are expected to throw are checked for the platform's exception type.
 */
#include "core/framework/BaseController.h"
#include "core/framework/BasicStateMachine.h"
#include "core/framework/ConsoleManager.h"
#include "core/framework/DebugData.h"
#include "core/framework/Driver.h"
#include "core/framework/SessionData.h"
#include "core/framework/VariableDictionary.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::framework;

namespace {

TEST(DebugDataTest, EntriesAreTagContextAndMessageAndFreeTextEndsItsLineUnlessItGoesOn) {
    DebugData data;
    data.Log("plain");
    // The arguments are message, format and context. The message fills {0} and the context goes in
    // front, which gives "[WARNING]Engine fuel: low fuel".
    data.LogWarning("low fuel", "fuel: {0}", "Engine ");
    // With an empty format the message is taken as it stands, so its unmatched brace does no harm.
    data.LogError("{broken", "", "Hull ");
    // True keeps the line open, so the next append continues it and then ends it with the newline
    // seen in the expected text.
    data.AppendLog("first", true);
    data.AppendLog(" and the rest");
    data.AppendLogWarningInfo();
    data.AppendLogFormat("<{0}>", "x");
    data.AppendLogErrorInfo();
    EXPECT_EQ(
        data.Text(),
        "plain[WARNING]Engine fuel: low fuel[ERROR]Hull {brokenfirst and the rest\n[WARNING]<x>[ERROR]");
    EXPECT_EQ(data.ConstructLogEntry(), "");

    data.ResetData();
    EXPECT_EQ(data.Text(), "");
    EXPECT_THROW(data.LoadSerialized(), platform::EngineException);
    EXPECT_THROW(data.SaveSerialized(), platform::EngineException);
}

TEST(SessionDataTest, AnOnlineSessionsValuesGoWithItsReset) {
    OnlineSessionData data;
    data.Values().SetVarInt("players", 2);
    data.ResetData();
    EXPECT_EQ(data.Values().GetVarInt("players"), 0);

    StringObjectDictionary objects;
    // The value must be stored as std::string: a bare literal would be held as const char*, and
    // the any_cast below would throw.
    objects["crew"] = std::string("four");
    EXPECT_EQ(std::any_cast<std::string>(objects.at("crew")), "four");
}

using FrameworkRolesTest = platform::testing::EngineTest;

// Output type for the driver test; it starts at 0, so reading 4 proves that the output was stored.
struct Shown {
    int Day = 0;
};

TEST_F(FrameworkRolesTest, DriversKeepInputAndOutputAndControllersTakeTheirMachine) {
    PresentationDriver<int, Shown>* driver = nullptr;
    BaseController<BasicStateMachine>* controller = nullptr;
    ConsoleManager* console = nullptr;
    LoadNow("Main", [&](platform::Scene& scene) {
        auto& object = scene.CreateObject("Framework");
        driver = &object.AddComponent<PresentationDriver<int, Shown>>();
        controller = &object.AddComponent<BaseController<BasicStateMachine>>();
        console = &object.AddComponent<ConsoleManager>();
    });

    driver->SetInput(3);
    driver->SetOutput({4});
    EXPECT_EQ(driver->Input(), 3);
    EXPECT_EQ(driver->Output().Day, 4);

    // The machine is passed through the interface and read back from the concrete controller,
    // which must return the same object and not a copy.
    IController& role = *controller;
    auto machine = std::make_shared<BasicStateMachine>();
    role.SetStateMachine(machine);
    EXPECT_EQ(controller->StateMachine(), machine.get());

    EXPECT_THROW(console->ExportLog(), platform::EngineException);
}

} // namespace

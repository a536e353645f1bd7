/*
 * Checks where a static log call ends up: in an active console if the debug manager has one,
 * otherwise in the platform log at the matching level, and nowhere when logging is off. A scene is
 * loaded with the wanted components, the log is cleared of start-up messages, and each operation
 * is then run once so that the whole output can be compared. The last test reads the timestamp,
 * which is built from two named timers.
 */
#include "core/framework/DebugManager.h"
#include "core/framework/ConsoleManager.h"
#include "core/framework/TimeManager.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::framework;
using quelvar::platform::LogLevel;

namespace {

class DebugManagerTest : public platform::testing::EngineTest {
protected:
    // A debug manager, with a console beside it when asked, started.
    void Start(bool withConsole) {
        // The lambda fills the fixture's pointers while the scene is built, so they can be used as
        // soon as Start returns.
        LoadNow("Main", [&](platform::Scene& scene) {
            auto& tools = scene.CreateObject("Tools");
            debug = &tools.AddComponent<DebugManager>();
            if (withConsole) console = &tools.AddComponent<ConsoleManager>();
        });
    }

    // Every static operation once.
    void LogEveryKind() {
        // The expected texts in the tests follow this order. Warnings and errors come with and
        // without a context or arguments, so both forms of the prefix are covered.
        DebugManager::Log("plain");
        DebugManager::LogFormat("format {0}", {"a"});
        DebugManager::LogWarning("warning", debug);
        DebugManager::LogWarningFormat("warning {0}", {"b"});
        DebugManager::LogError("error", debug);
        DebugManager::LogErrorFormat("error {0}", debug, {"c"});
    }

    DebugManager* debug = nullptr;
    // Stays null unless Start was asked for a console.
    ConsoleManager* console = nullptr;
};

// A singleton type with no behaviour of its own. One test looks it up without creating it, another
// uses an instance as a log context.
class Director : public TZBehaviourSingleton<Director> {};

TEST_F(DebugManagerTest, WithoutAConsoleEachOperationWritesThePlatformLogAtItsLevel) {
    Start(false);
    // The manager's own lookup of the console found none.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Didn't find the required singleton instance!"});
    // Drops the start-up warning, so that the lists below hold only what LogEveryKind writes.
    log.Clear();

    LogEveryKind();
    // The context leads the text where one is given.
    const std::string context = debug->Describe() + ": ";
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"plain", "format a"}));
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{context + "warning", "warning b"}));
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{context + "error", context + "error c"}));
}

TEST_F(DebugManagerTest, WithoutADebugManagerThePlatformLogKeepsTheContextToo) {
    platform::Component* context = nullptr;
    LoadNow("Main",
            [&](platform::Scene& scene) { context = &scene.CreateObject("Tools").AddComponent<Director>(); });
    log.Clear();
    DebugManager::LogWarning("warning", context);
    DebugManager::LogErrorFormat("error {0}", context, {"c"});
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{context->Describe() + ": warning"});
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{context->Describe() + ": error c"});
}

TEST_F(DebugManagerTest, AnActiveConsoleTakesEveryLevelUntaggedWithTheContextsGiven) {
    Start(true);
    ASSERT_TRUE(debug->ActiveConsole());
    log.Clear();

    LogEveryKind();
    const std::string context = debug->Describe();
    // An entry is a space, the context, a space and the message. Without a context two spaces
    // remain, as in "  plain"; with one it reads " " + context + " warning". No level tag is
    // added.
    EXPECT_EQ(console->Data().Text(), "  plain"
                                      "  format a"
                                      " " +
                                          context +
                                          " warning"
                                          "  warning b"
                                          " " +
                                          context +
                                          " error"
                                          " " +
                                          context + " error c");
    EXPECT_TRUE(log.Entries().empty());

    // An inactive console is passed over although it still exists, so the next message goes to the
    // platform log.
    console->SetActive(false);
    DebugManager::Log("after");
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"after"});
}

TEST_F(DebugManagerTest, WithLoggingOffNothingIsWrittenAnywhere) {
    Start(true);
    log.Clear();
    // The switch sits in front of both targets: the console is active here and still receives
    // nothing.
    debug->SetLogging(false);

    LogEveryKind();
    EXPECT_TRUE(console->Data().Text().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DebugManagerTest, TheMissingSingletonWarningGoesThroughTheDebugManager) {
    Start(true);
    // The failed lookup returns null and logs its warning through the debug manager, so the text
    // lands in the console and the platform log counts no warning.
    EXPECT_EQ(Director::TheInstance(), nullptr);
    EXPECT_EQ(console->Data().Text(), "  Didn't find the required singleton instance!");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(DebugManagerTest, TheTimestampReadsTheGameAndPlayTimers) {
    LoadNow("Main", [&](platform::Scene& scene) { scene.CreateObject("Time").AddComponent<TimeManager>(); });
    // Neither timer exists yet, and a missing timer reads as 0.
    EXPECT_EQ(DebugManager::GenerateTimestamp(), "[0][0]");

    auto* timeManager = TimeManager::TheInstance();
    // Both timers are paused, so no frame can shift them. Each reads as its start time times its
    // multiplier: 2.5 * 1 = 2.5 and 1 * 3 = 3.
    timeManager->AddTimer("GameTimer", true, 2.5f, 1, {});
    timeManager->AddTimer("PlayTimer", true, 1, 3, {});
    EXPECT_EQ(DebugManager::GenerateTimestamp(), "[2.5][3]");
}

} // namespace

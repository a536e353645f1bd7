/*
 * Sets up and tears down the database and registries that graph tests share, and turns expected
 * node failures into values a test can inspect. Registration happens in the constructor, so
 * derived fixtures can load folders in theirs.
 */
#include "graph/support/GraphTest.h"

#include "graph/GraphRegistration.h"
#include "graph/support/TestNodes.h"
#include "nodes/compare/CompareNodeRegistration.h"

#include <fmt/format.h>

namespace quelvar::testing {

GraphTest::GraphTest() {
    RegisterGraphTypes(_database);
    RegisterCompareNodeClasses(NodeRegistry::Instance());
    RegisterTestNodes(NodeRegistry::Instance());
    _database.RegisterType<NodeCanvas>("NodeCanvas");
    _database.RegisterType<TestEvent>("TestEvent");
}

GraphTest::~GraphTest() {
    // Also runs for tests that never installed the manager.
    EventManagerService::Uninstall(_eventManager);
}

void GraphTest::LoadFixtures(std::string_view folder) {
    _database.LoadFolder(std::string(QUELVAR_FIXTURES_DIR) + "/graph/" + std::string(folder));
}

// Gives the caught failure back as a copy. An exception of another standard type, or no exception,
// marks the test as failed and yields nullopt, so callers must check before reading it.
std::optional<QuelvarNodeExecutionException> GraphTest::NodeFailure(const std::function<void()>& run) {
    try {
        run();
    } catch (const QuelvarNodeExecutionException& failure) {
        return failure;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "expected a node failure, got: " << other.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "expected a node failure, the run succeeded";
    return std::nullopt;
}

std::string WrappedMessage(std::string_view node, int index, std::string_view canvas,
                           std::string_view message, std::string_view stackTrace) {
    // An empty stack trace still leaves its line break, so the text then ends in three newlines
    // after "Trace:".
    return fmt::format(
        "Node \"{0}\", of index \"{1}\", from event \"{2}\", has thrown an exception: \"{3}\".\nStack "
        "Trace:\n{4}\n\n",
        node, index, canvas, message, stackTrace);
}

} // namespace quelvar::testing

/*
 * Builds the setting in which single nodes of an event graph can be run directly. The constructor
 * registers the node classes, loads the graphs, resets the characters, fills the crew list and
 * only then adds the manager. A test fetches an event by guid, sets its phase and runs a node by
 * its position, either letting a failure escape or receiving it as text.
 */
#pragma once

#include "survival/events/EventManagerFixture.h"

#include "graph/events/ExpeditionManagerService.h"
#include "graph/events/PlayerDecision.h"
#include "graph/events/QuelvarEvent.h"
#include "graph/model/NodeRegistry.h"
#include "graph/runtime/QuelvarNode.h"
#include "nodes/crew/CrewNodeRegistration.h"
#include "survival/crew/CharacterManager.h"
#include "survival/crew/CharacterStatusList.h"

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace quelvar::testing {

// Hands on a decision record whose chosen number the test sets.
class TestDecisionNode : public QuelvarNode {
public:
    // Static, so a test can set the number without reaching the node inside its canvas. Nothing
    // here resets it between tests, so a test that depends on it sets it first.
    static inline int32_t ChoosenNumber = 0;
    std::string_view GetID() const override { return "TEST_DecisionNode"; }
    // The number is written at each pull, so a change takes effect without rebuilding the graph.
    NodeValue GetValue(int32_t, NodeCanvas&) override {
        _decision->SetChoosenNumber(ChoosenNumber);
        return NodeValue(_decision);
    }

private:
    std::shared_ptr<PlayerDecision> _decision = std::make_shared<PlayerDecision>();
};

// Stands in for the expedition service; with Member left null it answers that nobody is out.
struct FakeExpeditions : platform::Trackable, IExpeditionManagerService {
    Character* GetExpeditionCharacter() override { return Member; }
    std::vector<IItem*> GetExpeditionItems() override { return {}; }
    Character* Member = nullptr;
};

// The event-manager fixture with the crew and decision nodes and the graphs
// of tests/fixtures/survival/nodes; Ada, Bo and Cy are the crew.
class EventNodesTest : public EventManagerTest {
protected:
    EventNodesTest() {
        RegisterCrewNodeClasses(NodeRegistry::Instance());
        NodeRegistry::Instance().Register<TestDecisionNode>("TestDecisionNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/nodes");
        auto& list = Get<CharacterList>("crew_list");
        // All five are reset although only three join, so status left on the other two cannot leak
        // into a test.
        for (const char* id : {"char_ada", "char_bo", "char_cy", "char_dee", "char_eve"})
            Get<Character>(id).Reset();
        for (const char* id : {"char_ada", "char_bo", "char_cy"})
            list.AddCharToList(&Get<Character>(id));
        crew = &list;
        manager = &AddManager();
        world.scene->CreateObject("Crew").AddComponent<CharacterManager>(
            list, &Get<CharacterStatusList>("status_list"));
    }

    ~EventNodesTest() override {
        // A failed test shows what the content reported.
        if (HasFailure())
            for (const auto& text : log.Texts(platform::LogLevel::Error))
                std::cerr << text << "\n";
    }

    QuelvarEvent& Event(std::string_view guid) const { return Get<QuelvarEvent>(guid); }
    // A position past the end or a node of another class throws here, so a changed graph fails the
    // test at once.
    static QuelvarNode& NodeAt(NodeCanvas& canvas, size_t index) {
        return dynamic_cast<QuelvarNode&>(*canvas.Nodes().at(index));
    }
    static void Run(NodeCanvas& canvas, size_t index) {
        NodeAt(canvas, index).ExecuteWithErrorHandling(canvas);
    }
    // Only node execution failures become text; other exceptions pass through. A run without
    // failure gives "no failure", which makes a failed substring check readable.
    static std::string FailureOf(NodeCanvas& canvas, size_t index) {
        try {
            Run(canvas, index);
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    template <typename T> static std::string PullFailure(NodeCanvas& canvas, size_t index, int32_t output) {
        try {
            NodeAt(canvas, index).GetValueWithErrorHandling<T>(output, canvas);
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }

    QuelvarEventManager* manager = nullptr;
};

} // namespace quelvar::testing

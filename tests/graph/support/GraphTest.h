#pragma once

#include "graph/errors/GraphExceptions.h"
#include "graph/events/EventManagerService.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/model/NodeCanvas.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::testing {

// An event canvas with nothing of its own, for graphs that need an event:
// every run runs its action graph.
class TestEvent : public SingleGraphEvent {
public:
    TestEvent() : SingleGraphEvent(EQuelvarEventPhase::ACTION, "EE_OnActionNode") {}
};

// Stands in for the survival scene's event manager.
class FakeEventManager : public IEventManagerService, public platform::Trackable {
public:
    QuelvarEvent* RuntimeEvent() override { return Running; }
    ChoiceCardController* GetPlayerChoice() override { return nullptr; }
    void DisplayChoiceContent() override {}
    void UpdateEventInDecks(SurvivalEvent& survivalEvent) override { MovedInDecks.push_back(&survivalEvent); }

    QuelvarEvent* Running = nullptr;
    std::vector<SurvivalEvent*> MovedInDecks;
};

// Loads one folder of tests/fixtures/graph into a fresh database with the
// graph types, the test nodes, plain canvases ("NodeCanvas") and test events
// ("TestEvent").
class GraphTest : public ::testing::Test {
protected:
    GraphTest();
    ~GraphTest() override;

    void LoadFixtures(std::string_view folder);

    template <typename T = NodeCanvas> T& Canvas(std::string_view guid) {
        auto* canvas = _database.Find<T>(guid);
        if (!canvas) throw std::runtime_error("no fixture canvas " + std::string(guid));
        return *canvas;
    }
    // Node k of a canvas, as its class.
    template <typename T> T& NodeAt(const NodeCanvas& canvas, size_t index) {
        auto* node = dynamic_cast<T*>(canvas.Nodes().at(index).get());
        if (!node) throw std::runtime_error("fixture node of another class");
        return *node;
    }

    // The node failure a run raises; none (and a test failure) when it raises nothing or something else.
    static std::optional<QuelvarNodeExecutionException> NodeFailure(const std::function<void()>& run);

    platform::CapturingLogSink _log;
    platform::AssetDatabase _database;
    FakeEventManager _eventManager;
};

// The message a wrapped failure must carry.
std::string WrappedMessage(std::string_view node, int index, std::string_view canvas,
                           std::string_view message, std::string_view stackTrace = "");

} // namespace quelvar::testing

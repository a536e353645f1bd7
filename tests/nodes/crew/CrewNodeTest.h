#pragma once

#include "core/save/SaveEvent.h"
#include "graph/GraphRegistration.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/events/EventNodeKinds.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "graph/runtime/EndOfDayManagerService.h"
#include "graph/values/NodeList.h"
#include "nodes/crew/CrewNodeRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterManager.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/items/ItemRegistration.h"
#include "survival/items/Remedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingData.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/rationing/RationingManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvar::testing {

// The names of the probes pulled, in pull order, and the flows that ended.
inline std::vector<std::string> ProbePulls;
inline int FlowsEnded = 0;

// Hands out its authored "_asset", or else its "_bool", and notes each pull.
class CrewTestProbeNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_CrewProbeNode"; }
    NodeValue GetValue(int32_t, NodeCanvas&) override {
        ProbePulls.push_back(Name());
        return _asset ? NodeValue(_asset) : NodeValue(_bool);
    }
    void LoadFields(platform::AssetReader& reader) override {
        reader.Reference("_asset", _asset);
        _bool = reader.Optional<bool>("_bool");
    }
    void SetBool(bool value) { _bool = value; }

private:
    platform::DataAsset* _asset = nullptr;
    bool _bool = false;
};

// Hands out one character list of the authored "_characters", the same list
// object at every pull, so a test sees whether a consumer changed it.
class CrewTestListNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_CrewListNode"; }
    NodeValue GetValue(int32_t, NodeCanvas&) override { return List(); }
    void LoadFields(platform::AssetReader& reader) override {
        reader.ReferenceList("_characters", _characters);
    }
    const std::shared_ptr<CharacterNodeList>& List() {
        if (!_list) _list = std::make_shared<CharacterNodeList>(_characters);
        return _list;
    }

private:
    std::vector<Character*> _characters;
    std::shared_ptr<CharacterNodeList> _list;
};

// Where the flows of the fixtures end.
class CrewTestEndNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_CrewEndNode"; }
    void Execute(NodeCanvas&) override { ++FlowsEnded; }
};

// Answers integer draws from its script and notes their bounds; any other draw fails.
class RecordingRandom : public platform::IRandomSource {
public:
    void Script(std::initializer_list<int> picks) { _picks.insert(_picks.end(), picks); }
    size_t Remaining() const { return _picks.size(); }

    void Seed(int) override {}
    int Range(int min, int maxExclusive) override {
        Bounds.emplace_back(min, maxExclusive);
        if (_picks.empty()) throw std::logic_error("an unscripted draw");
        const int pick = _picks.front();
        _picks.pop_front();
        return pick;
    }
    float Range(float, float) override { throw std::logic_error("a float draw"); }
    float Value() override { throw std::logic_error("a unit draw"); }

    std::vector<std::pair<int, int>> Bounds;

private:
    std::deque<int> _picks;
};

// Stands in for the survival scene's end-of-day manager.
class FakeEndOfDayManager : public IEndOfDayManagerService, public platform::Trackable {
public:
    int32_t AcutalDay() const override { return 1; }
    RationingManager* GetRationingManager() const override { return Rationing; }
    MusicManager* SurvivalMusicManager() const override { return nullptr; }

    RationingManager* Rationing = nullptr;
};

// The fixture crew of tests/fixtures/nodes/crew/queries and its canvases:
// in play Cap (the captain, first), Dead, Away ("status_onexpedition") and
// Busy (a status that forbids selection); New is a character not in play.
class CrewNodeTest : public ::testing::Test {
protected:
    CrewNodeTest() {
        RegisterGraphTypes(database);
        RegisterCrewTypes(database);
        RegisterItemTypes(database);
        database.RegisterType<SaveEvent>("SaveEvent");
        auto& nodes = NodeRegistry::Instance();
        RegisterCrewNodeClasses(nodes);
        nodes.Register<CrewTestProbeNode>("CrewTestProbeNode");
        nodes.Register<CrewTestListNode>("CrewTestListNode");
        nodes.Register<CrewTestEndNode>("CrewTestEndNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/crew/queries");
        ProbePulls.clear();
        FlowsEnded = 0;
    }
    ~CrewNodeTest() override {
        if (_endOfDay) EndOfDayManagerService::Uninstall(*_endOfDay);
    }

    template <typename T> T& Get(std::string_view guid) const {
        auto* asset = database.Find<T>(guid);
        if (!asset) throw std::runtime_error("fixture asset missing: " + std::string(guid));
        return *asset;
    }
    Character& Member(std::string_view name) const { return Get<Character>("char_" + std::string(name)); }
    CharacterStatus& Status(std::string_view guid) const { return Get<CharacterStatus>(guid); }
    CharacterList& Crew() const { return Get<CharacterList>("crew_list"); }

    // The survival scene with the crew manager over Cap, Dead, Away and Busy, started.
    void StartCrew() {
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        Step();
        for (const char* name : {"cap", "dead", "away", "busy"})
            Crew().AddCharToList(&Member(name));
        engine.Scenes()
            .FindScene("Survival")
            ->CreateObject("Crew")
            .AddComponent<CharacterManager>(Crew(), nullptr);
        Step();
        ASSERT_TRUE(Member("cap").RuntimeData().IsCaptain());
    }
    void Step() { engine.Step(platform::Time::FIXED_STEP_SECONDS); }
    // Moves the captain flag from Cap to the member.
    void MakeCaptain(std::string_view name) {
        Member("cap").RuntimeData().SetIsCaptain(false);
        Member(name).RuntimeData().SetIsCaptain(true);
    }

    // An end-of-day manager, with the scene's rationing manager when asked.
    FakeEndOfDayManager& InstallEndOfDay(bool withRationing) {
        _endOfDay = std::make_unique<FakeEndOfDayManager>();
        EndOfDayManagerService::Install(*_endOfDay, _endOfDay->LifetimeToken());
        if (withRationing) {
            _pipeline.OnEnable();
            _rationingData.SetIdentity("RationingData", "rationing_data", "RationingData");
            _endOfDay->Rationing =
                &engine.Scenes()
                     .FindScene("Survival")
                     ->CreateObject("Rationing")
                     .AddComponent<RationingManager>(Crew(), _rationingData, _listeners, _pipeline);
            Step();
        }
        return *_endOfDay;
    }
    void RemoveEndOfDay() {
        EndOfDayManagerService::Uninstall(*_endOfDay);
        _endOfDay.reset();
    }

    NodeCanvas& Canvas(std::string_view guid) const { return Get<NodeCanvas>(guid); }
    static QuelvarNode& NodeNamed(const NodeCanvas& canvas, std::string_view name) {
        for (const auto& node : canvas.Nodes()) {
            if (node->Name() == name) return dynamic_cast<QuelvarNode&>(*node);
        }
        throw std::runtime_error("no fixture node " + std::string(name));
    }
    template <NodeReadable T = NodeValue>
    T Pull(std::string_view canvas, std::string_view node, int32_t output = 0) {
        auto& graph = Canvas(canvas);
        return NodeNamed(graph, node).GetValueWithErrorHandling<T>(output, graph);
    }
    void Run(std::string_view canvas, std::string_view node) {
        auto& graph = Canvas(canvas);
        NodeNamed(graph, node).ExecuteWithErrorHandling(graph);
    }
    // The message of the node failure the call raises, "no failure" without one.
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    // The characters of a pulled character list, by their names.
    static std::vector<std::string> Names(const std::shared_ptr<CharacterNodeList>& list) {
        if (!list) return {"<no list>"};
        std::vector<std::string> names;
        for (const Character* member : list->Elements)
            names.push_back(member ? member->Name() : "<none>");
        return names;
    }
    static std::string NameOf(const Character* character) { return character ? character->Name() : "<none>"; }

    platform::CapturingLogSink log;
    RecordingRandom random;
    platform::ScopedRandomSource scopedRandom{random};
    platform::AssetDatabase database;

private:
    EndOfDayListenerList _pipeline;
    RationingData _rationingData;
    RationingListenerList _listeners;
    std::unique_ptr<FakeEndOfDayManager> _endOfDay;

protected:
    // Last, so that the scene's managers go before what they use.
    platform::Engine engine;
};

} // namespace quelvar::testing

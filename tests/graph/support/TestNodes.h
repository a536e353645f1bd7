#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/model/NodeRegistry.h"
#include "graph/values/NodeList.h"
#include "graph/values/NodeValue.h"
#include "platform/assets/DataAsset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvar::testing {

enum class TestEnum : int32_t { Zero, One, Two };

// Small node classes that make each runtime rule visible in a fixture.

// Counts its runs; continues on output 0 while that output is flagged connected.
class TestCountNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_CountNode"; }
    void Execute(NodeCanvas& canvas) override;
    int32_t Runs() const { return _runs; }

private:
    int32_t _runs = 0;
};

// Answers the same identifier as TestCountNode: one identifier, two classes.
class TestTwinNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_CountNode"; }
};

// Fails in its flow step and in every value pull with its authored "message",
// caused by an error with the authored "cause" when there is one.
class TestThrowNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_ThrowNode"; }
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    [[noreturn]] void Fail() const;

    std::string _message;
    std::string _cause;
};

// Hands out its one authored value ("int", "float", "bool", "string",
// "asset"; empty when none) on output 0 and counts the pulls.
class TestValueNode : public CalculationNode {
public:
    std::string_view GetID() const override { return "TEST_ValueNode"; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    int32_t Pulls() const { return _pulls; }

private:
    NodeValue _value;
    platform::DataAsset* _asset = nullptr;
    int32_t _pulls = 0;
};

// Output 0 hands out one typed crew list ("CharacterList") of the authored
// "characters", the same list object on every pull, as crew queries do.
class TestCrewListNode : public CalculationNode {
public:
    std::string_view GetID() const override { return "TEST_CrewListNode"; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const std::shared_ptr<CharacterNodeList>& List();

private:
    std::vector<Character*> _characters;
    std::shared_ptr<CharacterNodeList> _list;
};

// Output 0 is whatever input 0 gives.
class TestPassNode : public CalculationNode {
public:
    std::string_view GetID() const override { return "TEST_PassNode"; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Reads input 1 in its flow step: "as" names the requested type, "form" the
// read form ("default", "fallback" or "field", the last two over the authored
// int "authored"), "reads" how many times; then continues like TestCountNode.
class TestReadNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_ReadNode"; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeValue& Result() const { return _result; }

private:
    NodeValue Read(NodeCanvas& canvas);

    std::string _as;
    std::string _form;
    int32_t _authored = 0;
    int32_t _reads = 1;
    NodeValue _result;
};

// Records the event it works for, then continues like TestCountNode.
class TestProbeNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_ProbeNode"; }
    void Execute(NodeCanvas& canvas) override;
    QuelvarEvent* SeenEvent() const { return _seenEvent; }
    int32_t Runs() const { return _runs; }

private:
    QuelvarEvent* _seenEvent = nullptr;
    int32_t _runs = 0;
};

// A kind now at version 2: its migration keeps "Item" and renames "Found" to
// "Was Item Found", in that order; any other output goes. Each output hands
// out its own index, so a read shows which port it reached.
class TestMigratedNode : public CalculationNode {
public:
    std::string_view GetID() const override { return "TEST_MigratedNode"; }
    int32_t GetCurrentNodeVersion() const override { return 2; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    void OnRecreate(NodeRect position) override;
};

// Logs the messages a test sets when it is validated.
class TestMessageNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_MessageNode"; }
    std::vector<std::pair<EMessageType, std::string>> ToLog;

protected:
    void OnNodeValidate() override;
};

void RegisterTestNodes(NodeRegistry& registry);

} // namespace quelvar::testing

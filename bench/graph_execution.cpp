// Node executions per second: a flow chain of 1,000 nodes, and a value pulled
// through a chain of 20 nodes. Both canvases go through the real loader.

#include "graph/events/EntryNodes.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/JsonAssetReader.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using nlohmann::ordered_json;
using quelvar::NodeCanvas;
using quelvar::NodeValue;

constexpr int FLOW_CHAIN_LENGTH = 1000;
constexpr int PULL_CHAIN_LENGTH = 20;

// Hands the flow on while its output is connected.
class BenchStepNode : public quelvar::FlowNode {
public:
    std::string_view GetID() const override { return "BENCH_StepNode"; }
    void Execute(NodeCanvas& canvas) override {
        if (Output(OUTPUT_OUT_INDEX).IsConnected()) ContinueFlow(OUTPUT_OUT_INDEX, canvas);
    }
};

// Input 0 plus one; 1 at the end of the chain.
class BenchAddNode : public quelvar::CalculationNode {
public:
    std::string_view GetID() const override { return "BENCH_AddNode"; }
    NodeValue GetValue(int32_t, NodeCanvas& canvas) override {
        return GetInputValue<int32_t>(Input(0), canvas) + 1;
    }
};

enum class PortKind { SingleInput, MultiInput, Output };

constexpr int OPEN = -1;

// A port record linked to [node, port], or left open.
ordered_json Port(const char* name, const char* type, PortKind kind, int node, int port = 0) {
    ordered_json record = {{"name", name}, {"type", type}};
    if (kind == PortKind::MultiInput) record["multi"] = true;
    record["connected"] = node != OPEN;
    if (node == OPEN) return record;
    const auto link = ordered_json::array({node, port});
    if (kind == PortKind::SingleInput) {
        record["connection"] = link;
    } else {
        record["connections"] = ordered_json::array({link});
    }
    return record;
}

// Node 0 an entry, nodes 1..length steps, each flowing into the next.
ordered_json FlowChain(int length) {
    ordered_json nodes = ordered_json::array();
    nodes.push_back({{"class", "OnActionNode"},
                     {"id", "EE_OnActionNode"},
                     {"name", "On Action"},
                     {"outputs", ordered_json::array({Port("Out", "Flow", PortKind::Output, 1)})}});
    for (int i = 1; i <= length; ++i) {
        nodes.push_back({{"class", "BenchStepNode"},
                         {"id", "BENCH_StepNode"},
                         {"name", "Step"},
                         {"inputs", ordered_json::array({Port("In", "Flow", PortKind::MultiInput, i - 1)})},
                         {"outputs", ordered_json::array({Port("Out", "Flow", PortKind::Output,
                                                               i < length ? i + 1 : OPEN)})}});
    }
    return {{"nodes", nodes}};
}

// Node i reads node i + 1; the last reads nothing.
ordered_json PullChain(int length) {
    ordered_json nodes = ordered_json::array();
    for (int i = 0; i < length; ++i) {
        nodes.push_back({{"class", "BenchAddNode"},
                         {"id", "BENCH_AddNode"},
                         {"name", "Add"},
                         {"inputs", ordered_json::array({Port("Value", "Int", PortKind::SingleInput,
                                                              i + 1 < length ? i + 1 : OPEN)})},
                         {"outputs", ordered_json::array(
                                         {Port("Value", "Int", PortKind::Output, i > 0 ? i - 1 : OPEN)})}});
    }
    return {{"nodes", nodes}};
}

std::unique_ptr<NodeCanvas> LoadCanvas(const ordered_json& record) {
    auto& registry = quelvar::NodeRegistry::Instance();
    registry.Register<quelvar::OnActionNode>("OnActionNode");
    registry.Register<BenchStepNode>("BenchStepNode");
    registry.Register<BenchAddNode>("BenchAddNode");
    quelvar::platform::ContentReport report;
    quelvar::platform::JsonAssetReader reader(record, "bench", "bench-canvas", report);
    auto canvas = std::make_unique<NodeCanvas>();
    canvas->Load(reader);
    if (!report.Errors().empty()) throw std::runtime_error(report.Errors().front());
    return canvas;
}

void FlowChainExecution(benchmark::State& state) {
    const auto canvas = LoadCanvas(FlowChain(FLOW_CHAIN_LENGTH));
    for (auto _ : state) {
        canvas->ExecuteNode("EE_OnActionNode");
    }
    state.counters["node executions/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (FLOW_CHAIN_LENGTH + 1), benchmark::Counter::kIsRate);
}
BENCHMARK(FlowChainExecution);

void PullChainValue(benchmark::State& state) {
    const auto canvas = LoadCanvas(PullChain(PULL_CHAIN_LENGTH));
    auto& head = dynamic_cast<BenchAddNode&>(*canvas->Nodes().front());
    for (auto _ : state) {
        const int32_t value = head.GetValueWithErrorHandling<int32_t>(0, *canvas);
        if (value != PULL_CHAIN_LENGTH) throw std::runtime_error("wrong value pulled");
        benchmark::DoNotOptimize(value);
    }
    state.counters["node executions/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PULL_CHAIN_LENGTH, benchmark::Counter::kIsRate);
}
BENCHMARK(PullChainValue);

} // namespace

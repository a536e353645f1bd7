// Node executions per second: a flow chain of 1,000 nodes, and a value pulled
// through a chain of 20 nodes, both through the real loader; the same chains
// as Lua 5.4 closures and as plain virtual calls, so the graph's rate can be
// read against its peers measured in this process; and the load of a canvas
// of 1,000 and 8,000 nodes from its text.

#include "graph/events/EntryNodes.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/json/FlatJson.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

std::unique_ptr<NodeCanvas> LoadCanvas(const quelvar::platform::json::FlatJson& document) {
    auto& registry = quelvar::NodeRegistry::Instance();
    registry.Register<quelvar::OnActionNode>("OnActionNode");
    registry.Register<BenchStepNode>("BenchStepNode");
    registry.Register<BenchAddNode>("BenchAddNode");
    quelvar::platform::ContentReport report;
    quelvar::platform::JsonAssetReader reader(document, quelvar::platform::json::FlatJson::ROOT, "bench",
                                              "bench-canvas", report);
    auto canvas = std::make_unique<NodeCanvas>();
    canvas->Load(reader);
    reader.ReportUnreadKeys();
    if (!report.Errors().empty()) throw std::runtime_error(report.Errors().front());
    if (!report.Warnings().empty()) throw std::runtime_error(report.Warnings().front());
    return canvas;
}

std::unique_ptr<NodeCanvas> LoadCanvas(const ordered_json& record) {
    return LoadCanvas(quelvar::platform::json::FlatJson::FromTree(record));
}

// The graph's chains, run as the game runs them.
struct GraphChains {
    std::unique_ptr<NodeCanvas> Flow = LoadCanvas(FlowChain(FLOW_CHAIN_LENGTH));
    std::unique_ptr<NodeCanvas> Pull = LoadCanvas(PullChain(PULL_CHAIN_LENGTH));

    void RunFlow() { Flow->ExecuteNode("EE_OnActionNode"); }
    int32_t RunPull() {
        auto& head = static_cast<BenchAddNode&>(*Pull->Nodes().front());
        return head.GetValueWithErrorHandling<int32_t>(0, *Pull);
    }
};

// The same chains as Lua closures: each step calls the next (not as a tail
// call, so calls nest as the graph's do); each pull adds one to the next's.
class LuaChains {
public:
    LuaChains() : _state(luaL_newstate()) {
        if (!_state) throw std::runtime_error("Lua could not start");
        luaL_openlibs(_state);
        const char* script = R"lua(
            local function flowChain(length)
                local step = function() end
                for _ = 2, length do
                    local nextStep = step
                    step = function() nextStep() end
                end
                return step
            end
            local function pullChain(length)
                local pull = function() return 1 end
                for _ = 2, length do
                    local source = pull
                    pull = function() return source() + 1 end
                end
                return pull
            end
            return flowChain(...), pullChain(select(2, ...))
        )lua";
        if (luaL_loadstring(_state, script) != LUA_OK) throw std::runtime_error(lua_tostring(_state, -1));
        lua_pushinteger(_state, FLOW_CHAIN_LENGTH + 1);
        lua_pushinteger(_state, PULL_CHAIN_LENGTH);
        if (lua_pcall(_state, 2, 2, 0) != LUA_OK) throw std::runtime_error(lua_tostring(_state, -1));
        _pull = luaL_ref(_state, LUA_REGISTRYINDEX);
        _flow = luaL_ref(_state, LUA_REGISTRYINDEX);
    }
    ~LuaChains() { lua_close(_state); }
    LuaChains(const LuaChains&) = delete;
    LuaChains& operator=(const LuaChains&) = delete;

    void RunFlow() {
        lua_rawgeti(_state, LUA_REGISTRYINDEX, _flow);
        lua_call(_state, 0, 0);
    }
    int32_t RunPull() {
        lua_rawgeti(_state, LUA_REGISTRYINDEX, _pull);
        lua_call(_state, 0, 1);
        const auto value = static_cast<int32_t>(lua_tointeger(_state, -1));
        lua_pop(_state, 1);
        return value;
    }

private:
    lua_State* _state;
    int _flow = LUA_NOREF;
    int _pull = LUA_NOREF;
};

// The floor: the same chains as plain virtual calls, with nothing checked.
// Kept out of line, so each step is one real call through the table.
struct VirtualStep {
    virtual ~VirtualStep() = default;
    [[gnu::noinline]] virtual void Run() {
        benchmark::ClobberMemory();
        if (Next) Next->Run();
    }
    [[gnu::noinline]] virtual int32_t Pull() {
        benchmark::ClobberMemory();
        return Next ? Next->Pull() + 1 : 1;
    }

    VirtualStep* Next = nullptr;
};

class VirtualChains {
public:
    VirtualChains() : _flow(FLOW_CHAIN_LENGTH + 1), _pull(PULL_CHAIN_LENGTH) {
        Link(_flow);
        Link(_pull);
    }
    void RunFlow() { _flow.front()->Run(); }
    int32_t RunPull() { return _pull.front()->Pull(); }

private:
    using Chain = std::vector<std::unique_ptr<VirtualStep>>;
    static void Link(Chain& chain) {
        for (auto& step : chain) {
            step = std::make_unique<VirtualStep>();
        }
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->Next = chain[i + 1].get();
        }
    }
    Chain _flow;
    Chain _pull;
};

constexpr double FLOW_STEPS = FLOW_CHAIN_LENGTH + 1;
constexpr double PULL_STEPS = PULL_CHAIN_LENGTH;

template <typename Chains> void CheckPull(Chains& chains) {
    if (chains.RunPull() != PULL_CHAIN_LENGTH) throw std::runtime_error("wrong value pulled");
}

template <typename Chains> void FlowChainExecution(benchmark::State& state) {
    Chains chains;
    for (auto _ : state) {
        chains.RunFlow();
    }
    state.counters["node executions/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FLOW_STEPS, benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(FlowChainExecution, GraphChains);
BENCHMARK_TEMPLATE(FlowChainExecution, LuaChains);
BENCHMARK_TEMPLATE(FlowChainExecution, VirtualChains);

template <typename Chains> void PullChainValue(benchmark::State& state) {
    Chains chains;
    CheckPull(chains);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chains.RunPull());
    }
    state.counters["node executions/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PULL_STEPS, benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(PullChainValue, GraphChains);
BENCHMARK_TEMPLATE(PullChainValue, LuaChains);
BENCHMARK_TEMPLATE(PullChainValue, VirtualChains);

// The graph's rate over Lua's, each run timed in turn within one iteration so
// that both see the same machine load.
void GraphToLuaRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    GraphChains graph;
    LuaChains lua;
    CheckPull(graph);
    CheckPull(lua);
    Clock::duration graphFlow{}, luaFlow{}, graphPull{}, luaPull{};
    const auto timed = [](Clock::duration& total, const auto& run) {
        const auto start = Clock::now();
        run();
        total += Clock::now() - start;
    };
    constexpr int PULLS_PER_RUN = 50;
    for (auto _ : state) {
        timed(graphFlow, [&] { graph.RunFlow(); });
        timed(luaFlow, [&] { lua.RunFlow(); });
        timed(graphPull, [&] {
            for (int i = 0; i < PULLS_PER_RUN; ++i)
                benchmark::DoNotOptimize(graph.RunPull());
        });
        timed(luaPull, [&] {
            for (int i = 0; i < PULLS_PER_RUN; ++i)
                benchmark::DoNotOptimize(lua.RunPull());
        });
    }
    const auto ratio = [](Clock::duration graphTime, Clock::duration luaTime) {
        return static_cast<double>(luaTime.count()) / static_cast<double>(graphTime.count());
    };
    state.counters["flow graph/Lua"] = ratio(graphFlow, luaFlow);
    state.counters["pull graph/Lua"] = ratio(graphPull, luaPull);
}
BENCHMARK(GraphToLuaRatio);

// A flow chain canvas of that many nodes, loaded from its text as the content loader reads it.
std::unique_ptr<NodeCanvas> LoadCanvasText(const std::string& text) {
    return LoadCanvas(quelvar::platform::json::FlatJson::Parse(text));
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The whole load beside the parse of the same text alone, each timed in turn.
void CanvasLoad(benchmark::State& state) {
    const std::string text = FlowChain(static_cast<int>(state.range(0)) - 1).dump();
    double parse = 0;
    for (auto _ : state) {
        const auto canvas = LoadCanvasText(text);
        benchmark::DoNotOptimize(canvas.get());
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(quelvar::platform::json::FlatJson::Parse(text));
        parse += ThreadMilliseconds() - start;
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                   benchmark::Counter::kIsRate);
    state.counters["parse alone ms"] = parse / static_cast<double>(state.iterations());
    state.counters["text bytes"] = static_cast<double>(text.size());
}
BENCHMARK(CanvasLoad)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// 8,000 and 32,000 nodes loaded in turn, thread CPU time, beside their limits: 8,000 in at most
// 50 ms, 32,000 in at most four times that.
void CanvasLoadGrowth(benchmark::State& state) {
    const std::string small = FlowChain(8000 - 1).dump();
    const std::string large = FlowChain(32000 - 1).dump();
    double smallMs = 0, largeMs = 0;
    const auto timed = [](double& total, const std::string& text) {
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(LoadCanvasText(text).get());
        total += ThreadMilliseconds() - start;
    };
    for (auto _ : state) {
        timed(smallMs, small);
        timed(largeMs, large);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["8000 ms"] = smallMs / iterations;
    state.counters["32000 ms"] = largeMs / iterations;
    state.counters["32000/8000"] = largeMs / smallMs;
    state.counters["limit: 8000 ms"] = 50;
    state.counters["limit: 32000/8000"] = 4;
}
BENCHMARK(CanvasLoadGrowth)->Unit(benchmark::kMillisecond);

} // namespace

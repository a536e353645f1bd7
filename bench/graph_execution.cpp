// Node executions per second: flow chains of 10 to 10,000 nodes and value
// chains of 10 to 1,000 nodes, all through the real loader; the same chains as
// Lua 5.4 closures and as plain virtual calls, so the graph's rate can be read
// against its peers measured in this process; and the load of a canvas of
// 1,000 and 8,000 nodes from its text.

#include "graph/events/EntryNodes.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/json/FlatJson.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using nlohmann::ordered_json;
using quelvar::NodeCanvas;
using quelvar::NodeValue;

// Hands the flow on, as every flow node ends.
class BenchStepNode : public quelvar::FlowNode {
public:
    std::string_view GetID() const override { return "BENCH_StepNode"; }
    void Execute(NodeCanvas& canvas) override { ContinueFlow(OUTPUT_OUT_INDEX, canvas); }
};

// The end of a chain: counts the runs that got there.
class BenchEndNode : public quelvar::FlowNode {
public:
    std::string_view GetID() const override { return "BENCH_EndNode"; }
    void Execute(NodeCanvas&) override { ++Reached; }

    static inline int64_t Reached = 0;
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
        const bool last = i == length;
        nodes.push_back({{"class", last ? "BenchEndNode" : "BenchStepNode"},
                         {"id", last ? "BENCH_EndNode" : "BENCH_StepNode"},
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
    registry.Register<BenchEndNode>("BenchEndNode");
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

// The graph's chains of that many flow steps and pulled values, run as the
// game runs them.
class GraphChains {
public:
    explicit GraphChains(int length)
        : _flow(LoadCanvas(FlowChain(length))), _pull(LoadCanvas(PullChain(length))) {}

    void RunFlow() { _flow->ExecuteNode("EE_OnActionNode"); }
    int32_t RunPull() {
        auto& head = static_cast<BenchAddNode&>(*_pull->Nodes().front());
        return head.GetValueWithErrorHandling<int32_t>(0, *_pull);
    }

private:
    std::unique_ptr<NodeCanvas> _flow;
    std::unique_ptr<NodeCanvas> _pull;
};

// The same chains as Lua closures: each step calls the next (not as a tail
// call, so calls nest as the graph's do); each pull adds one to the next's.
class LuaChains {
public:
    explicit LuaChains(int length) : _state(luaL_newstate()) {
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
        // The graph's flow chain has its entry node before the steps.
        lua_pushinteger(_state, length + 1);
        lua_pushinteger(_state, length);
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
    explicit VirtualChains(int length)
        : _flow(static_cast<size_t>(length) + 1), _pull(static_cast<size_t>(length)) {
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

int ChainLength(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// A chain runs once in a check before it is timed; a graph refusing to run
// it (a chain past its nesting guard) skips the benchmark with its message.
bool CheckedRun(benchmark::State& state, const std::function<void()>& run) {
    try {
        run();
        return true;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return false;
    }
}

template <typename Chains> void CheckFlow(Chains& chains) {
    const auto reachedBefore = BenchEndNode::Reached;
    chains.RunFlow();
    if constexpr (std::is_same_v<Chains, GraphChains>) {
        if (BenchEndNode::Reached != reachedBefore + 1) throw std::runtime_error("the flow stopped early");
    }
}

template <typename Chains> void CheckPull(Chains& chains, int length) {
    if (chains.RunPull() != length) throw std::runtime_error("wrong value pulled");
}

template <typename Chains> void FlowChainExecution(benchmark::State& state) {
    Chains chains(ChainLength(state));
    if (!CheckedRun(state, [&] { CheckFlow(chains); })) return;
    for (auto _ : state) {
        chains.RunFlow();
    }
    state.counters["node executions/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (ChainLength(state) + 1), benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(FlowChainExecution, GraphChains)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(FlowChainExecution, LuaChains)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(FlowChainExecution, VirtualChains)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

template <typename Chains> void PullChainValue(benchmark::State& state) {
    Chains chains(ChainLength(state));
    if (!CheckedRun(state, [&] { CheckPull(chains, ChainLength(state)); })) return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chains.RunPull());
    }
    state.counters["node executions/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * ChainLength(state), benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(PullChainValue, GraphChains)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_TEMPLATE(PullChainValue, LuaChains)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_TEMPLATE(PullChainValue, VirtualChains)->Arg(10)->Arg(100)->Arg(1000);

// The graph's rate over Lua's for one chain length: the graph and Lua timed
// in turn within each iteration, so that both see the same machine load. A
// timed block runs a short chain many times, so the clock's cost stays small.
template <typename Check, typename Run>
void GraphToLuaRatio(benchmark::State& state, const char* counter, Check check, Run run) {
    using Clock = std::chrono::steady_clock;
    const int length = ChainLength(state);
    GraphChains graph(length);
    LuaChains lua(length);
    const int runsPerBlock = std::max(1, 10000 / length);
    const auto block = [&](auto& chains) {
        for (int i = 0; i < runsPerBlock; ++i)
            run(chains);
    };
    if (!CheckedRun(state, [&] {
            check(graph, length);
            check(lua, length);
        }))
        return;
    Clock::duration graphTime{}, luaTime{};
    const auto timed = [](Clock::duration& total, const auto& timedBlock) {
        const auto start = Clock::now();
        timedBlock();
        total += Clock::now() - start;
    };
    for (auto _ : state) {
        timed(graphTime, [&] { block(graph); });
        timed(luaTime, [&] { block(lua); });
    }
    state.counters[counter] = static_cast<double>(luaTime.count()) /
                              static_cast<double>(std::max(graphTime.count(), Clock::rep{1}));
}

void FlowGraphToLua(benchmark::State& state) {
    GraphToLuaRatio(
        state, "flow graph/Lua", [](auto& chains, int) { CheckFlow(chains); },
        [](auto& chains) { chains.RunFlow(); });
}
BENCHMARK(FlowGraphToLua)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void PullGraphToLua(benchmark::State& state) {
    GraphToLuaRatio(
        state, "pull graph/Lua", [](auto& chains, int length) { CheckPull(chains, length); },
        [](auto& chains) { benchmark::DoNotOptimize(chains.RunPull()); });
}
BENCHMARK(PullGraphToLua)->Arg(10)->Arg(100)->Arg(1000);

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

// 2,000 to 64,000 nodes loaded in turn, thread CPU time, beside the limits: 8,000 in at most
// 50 ms, 32,000 in at most four times that. The time a node at each size shows whether the load
// grows in step with its size on both sides of the processor's last cache, which the whole load
// of 8,000 nodes fits and that of 32,000 does not.
void CanvasLoadGrowth(benchmark::State& state) {
    constexpr std::array SIZES = {2000, 8000, 32000, 64000};
    std::vector<std::string> texts;
    for (const int size : SIZES)
        texts.push_back(FlowChain(size - 1).dump());
    std::array<double, SIZES.size()> totalMs{};
    for (auto _ : state) {
        for (size_t i = 0; i < SIZES.size(); ++i) {
            const double start = ThreadMilliseconds();
            benchmark::DoNotOptimize(LoadCanvasText(texts[i]).get());
            totalMs[i] += ThreadMilliseconds() - start;
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    for (size_t i = 0; i < SIZES.size(); ++i)
        state.counters[std::to_string(SIZES[i]) + " ns/node"] = totalMs[i] * 1e6 / iterations / SIZES[i];
    state.counters["8000 ms"] = totalMs[1] / iterations;
    state.counters["32000 ms"] = totalMs[2] / iterations;
    state.counters["32000/8000"] = totalMs[2] / totalMs[1];
    state.counters["64000/32000"] = totalMs[3] / totalMs[2];
    state.counters["limit: 8000 ms"] = 50;
    state.counters["limit: 32000/8000"] = 4;
}
BENCHMARK(CanvasLoadGrowth)->Unit(benchmark::kMillisecond);

} // namespace

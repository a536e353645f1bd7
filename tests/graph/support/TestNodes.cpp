/*
 * Implements small nodes whose counters and recorded values let tests see how a graph is run and
 * read. Flow nodes act in Execute, and those that continue do so through ContinueFlow when their
 * output is connected. Calculation nodes answer GetValue when pulled. LoadFields fills the
 * authored settings from the fixture beforehand, and registration makes the classes available by
 * name.
 */
#include "graph/support/TestNodes.h"

#include "graph/events/QuelvarEvent.h"
#include "graph/functions/NodeFunction.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"

#include <utility>

namespace quelvar::testing {

namespace {

// A NodeValue is returned as it is, while any other readable type is wrapped, so every read form
// ends in the same result type.
template <NodeReadable T> NodeValue Boxed(const T& value) {
    if constexpr (std::is_same_v<T, NodeValue>) {
        return value;
    } else {
        return NodeValue(value);
    }
}

} // namespace

void TestCountNode::Execute(NodeCanvas& canvas) {
    ++_runs;
    if (Output(OUTPUT_OUT_INDEX).IsConnected()) ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void TestThrowNode::Execute(NodeCanvas&) {
    Fail();
}

// Needs no return statement because Fail is declared as never returning.
NodeValue TestThrowNode::GetValue(int32_t, NodeCanvas&) {
    Fail();
}

void TestThrowNode::Fail() const {
    if (_cause.empty()) throw platform::EngineException(_message);
    // The cause travels as a nested exception pointer: message "a" with cause "b" throws "a"
    // carrying an exception that says "b".
    throw platform::EngineException(_message, std::make_exception_ptr(platform::EngineException(_cause)));
}

void TestThrowNode::LoadFields(platform::AssetReader& reader) {
    _message = reader.Required<std::string>("message");
    _cause = reader.Optional<std::string>("cause");
}

NodeValue TestValueNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    // Checked before counting, so a pull of a wrong output does not raise the count.
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    ++_pulls;
    // An asset takes precedence over any plain value authored beside it.
    return _asset ? NodeValue(_asset) : _value;
}

void TestValueNode::LoadFields(platform::AssetReader& reader) {
    // Each field present overwrites the one before, so a fixture with both "int" and "bool" hands
    // out the bool.
    if (reader.Field("int")) _value = reader.Required<int32_t>("int");
    if (reader.Field("float")) _value = reader.Required<float>("float");
    if (reader.Field("bool")) _value = reader.Required<bool>("bool");
    if (reader.Field("string")) _value = reader.Required<std::string>("string");
    reader.Reference("asset", _asset);
}

NodeValue TestCrewListNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    return List();
}

const std::shared_ptr<CharacterNodeList>& TestCrewListNode::List() {
    // Built on the first call and then kept, so a test calling List() gets the very object that
    // pulls hand out.
    if (!_list) _list = std::make_shared<CharacterNodeList>(_characters);
    return _list;
}

void TestCrewListNode::LoadFields(platform::AssetReader& reader) {
    reader.ReferenceList("characters", _characters);
}

NodeValue TestPassNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    return GetInputValue<NodeValue>(Input(0), canvas);
}

void TestReadNode::Execute(NodeCanvas& canvas) {
    // Only the last read is kept: with "reads" at 3 the input is read three times and the third
    // value stays. With 0 the result remains as it was.
    for (int32_t i = 0; i < _reads; ++i) {
        _result = Read(canvas);
    }
    if (Output(OUTPUT_OUT_INDEX).IsConnected()) ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

NodeValue TestReadNode::Read(NodeCanvas& canvas) {
    const NodeInput& input = Input(1);
    if (_form == "fallback") {
        // The const local keeps this form from writing to _authored, so a later read gets the same
        // fallback.
        const int32_t current = _authored;
        return GetInputValue(input, current, canvas);
    }
    if (_form == "field") {
        // Passes the field itself and ignores the returned value, so the result is whatever the
        // read left in _authored. A further read starts from that value.
        GetInputValue(input, _authored, canvas);
        return _authored;
    }
    // The type appears only as a template argument and cannot be deduced, which is why the calls
    // below name operator() explicitly.
    const auto read = [&]<NodeReadable T>() { return Boxed(GetInputValue<T>(input, canvas)); };
    if (_as == "int") return read.operator()<int32_t>();
    if (_as == "float") return read.operator()<float>();
    if (_as == "bool") return read.operator()<bool>();
    if (_as == "string") return read.operator()<std::string>();
    if (_as == "localized") return read.operator()<LocalizedString>();
    if (_as == "enum") return read.operator()<TestEnum>();
    if (_as == "canvas") return read.operator()<NodeCanvas*>();
    if (_as == "event") return read.operator()<QuelvarEvent*>();
    if (_as == "function") return read.operator()<NodeFunction*>();
    // Reached for the default "object" and also for any unrecognised name, so a misspelt "as"
    // reads the untyped value without an error.
    return read.operator()<NodeValue>();
}

void TestReadNode::LoadFields(platform::AssetReader& reader) {
    _as = reader.Optional<std::string>("as", "object");
    _form = reader.Optional<std::string>("form", "default");
    _authored = reader.Optional<int32_t>("authored");
    _reads = reader.Optional<int32_t>("reads", 1);
}

void TestProbeNode::Execute(NodeCanvas& canvas) {
    ++_runs;
    _seenEvent = ParentEvent();
    if (Output(OUTPUT_OUT_INDEX).IsConnected()) ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

NodeValue TestMigratedNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    return outputIndex;
}

void TestMigratedNode::OnRecreate(NodeRect) {
    RecreateOutput("Item", "Item");
    RecreateOutput("Was Item Found", "Bool", "Found");
}

void TestMessageNode::OnNodeValidate() {
    // The list is not cleared, so validating twice logs every message twice.
    for (const auto& [type, text] : ToLog) {
        LogMessage(text, type);
    }
}

// Keys are class names rather than identifiers, which lets TestCountNode and TestTwinNode both be
// registered although they answer the same GetID.
void RegisterTestNodes(NodeRegistry& registry) {
    registry.Register<TestMigratedNode>("TestMigratedNode");
    registry.Register<TestMessageNode>("TestMessageNode");
    registry.Register<TestCountNode>("TestCountNode");
    registry.Register<TestTwinNode>("TestTwinNode");
    registry.Register<TestThrowNode>("TestThrowNode");
    registry.Register<TestValueNode>("TestValueNode");
    registry.Register<TestPassNode>("TestPassNode");
    registry.Register<TestCrewListNode>("TestCrewListNode");
    registry.Register<TestReadNode>("TestReadNode");
    registry.Register<TestProbeNode>("TestProbeNode");
}

} // namespace quelvar::testing

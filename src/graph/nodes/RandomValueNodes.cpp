/*
 * Serves random numbers to a graph and keeps the ports of these nodes in step with their settings.
 * GetValue pulls the bounds into the authored fields and draws between them. On the authoring
 * side, ShouldCreateInputs clears Created when a rebuild is due, and CreateInputs builds the ports
 * and sets it again. Call them in that order: with Created still set, CreateInputs removes the
 * connections and builds nothing.
 */
#include "graph/nodes/RandomValueNodes.h"

#include "graph/nodes/NumericMode.h"
#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"

#include <cmath>
#include <string>

namespace quelvar {

NodeValue GetRandomValueNode::GetValue(int32_t, NodeCanvas& canvas) {
    // Each mode has its own pair of bounds, so pulling in one mode leaves the other pair as it
    // was.
    switch (_type) {
    case EValueType::FLOAT:
        GetInputValue(Input(MIN_INPUT_INDEX), _minFloat, canvas);
        GetInputValue(Input(MAX_INPUT_INDEX), _maxFloat, canvas);
        return platform::Random::Range(_minFloat, _maxFloat);
    case EValueType::INT:
        GetInputValue(Input(MIN_INPUT_INDEX), _minInt, canvas);
        GetInputValue(Input(MAX_INPUT_INDEX), _maxInt, canvas);
        return static_cast<int32_t>(platform::Random::Range(_minInt, _maxInt));
    default:
        ThrowUnsupportedNumericMode(GetID(), _type);
    }
}

void GetRandomValueNode::CopyAuthoredFields(const Node& from) {
    const auto& source = static_cast<const GetRandomValueNode&>(from);
    _minInt = source._minInt;
    _maxInt = source._maxInt;
    _minFloat = source._minFloat;
    _maxFloat = source._maxFloat;
    _type = source._type;
    _ports.CopyFrom(source._ports);
    // Fails for a mode other than int or float before a port is touched, though the fields above
    // are already copied by then.
    const std::string type(NumericPortType(GetID(), _type));
    RemoveCreatedPorts();
    CreateInput("Min", type);
    CreateInput("Max", type);
    CreateOutput("Random", type);
}

void GetRandomValueNode::LoadFields(platform::AssetReader& reader) {
    _minInt = reader.Optional<int32_t>("_minInt");
    _maxInt = reader.Optional<int32_t>("_maxInt");
    _minFloat = reader.Optional<float>("_minFloat");
    _maxFloat = reader.Optional<float>("_maxFloat");
    _type = ReadNumericMode(reader, _ports);
}

// Only records the choice; the ports stay as they are until CreateInputs. A new port type under an
// unchanged mode does not by itself make ShouldCreateInputs answer true.
void GetRandomValueNode::SetProperties(EValueType mode, std::string typeConnection) {
    _type = mode;
    _ports.TypeConnection = std::move(typeConnection);
}

// Each true answer uses up its reason, so a rebuild should follow it. A copy whose mode has also
// changed answers true twice, first for the mode and then for the copy mark.
bool GetRandomValueNode::ShouldCreateInputs() {
    if (_type != _ports.LastType) {
        _ports.Created = false;
        _ports.LastType = _type;
        return true;
    }
    if (!_ports.IsBeingDuplicated) return false;
    _ports.Created = false;
    _ports.IsBeingDuplicated = false;
    return true;
}

void GetRandomValueNode::CreateInputs() {
    RemoveConnections();
    if (_ports.Created) return;
    // A node authored before the field existed takes its mode's port type.
    const std::string type =
        _ports.TypeConnection.empty() ? std::string(NumericPortType(GetID(), _type)) : _ports.TypeConnection;
    CreateInput("Min", type);
    CreateInput("Max", type);
    CreateOutput("Random", type);
    _ports.Created = true;
}

NodeValue GetRandomRoundedValueNode::GetValue(int32_t, NodeCanvas& canvas) {
    GetInputValue(Input(MIN_INPUT_INDEX), _minFloat, canvas);
    GetInputValue(Input(MAX_INPUT_INDEX), _maxFloat, canvas);
    GetInputValue(Input(FLOOR_INPUT_INDEX), _floor, canvas);
    const float steps = static_cast<float>(_precision);
    // With a precision of 10, a draw of 0.237 scales to 2.37 and snaps to 0.2 or 0.3. Snapping
    // follows the draw, so the result can pass a bound that lies between steps: with "Max" at
    // 0.25, a draw of 0.24 rounds up to 0.3.
    const float scaled = platform::Random::Range(_minFloat, _maxFloat) * steps;
    // A precision of 0 gives not-a-number; authored precisions are positive.
    return (_floor ? std::floor(scaled) : std::ceil(scaled)) / steps;
}

void GetRandomRoundedValueNode::CopyAuthoredFields(const Node& from) {
    const auto& source = static_cast<const GetRandomRoundedValueNode&>(from);
    _minFloat = source._minFloat;
    _maxFloat = source._maxFloat;
    _floor = source._floor;
    _precision = source._precision;
    // Marks this node as a copy, which makes the next ShouldCreateInputs answer true; no ports are
    // built here.
    _ports.CopyFrom(source._ports);
}

// The port types are fixed, so there is no mode to compare. Clearing the mark makes a repeated
// call answer false.
bool GetRandomRoundedValueNode::ShouldCreateInputs() {
    if (!_ports.IsBeingDuplicated) return false;
    _ports.Created = false;
    _ports.IsBeingDuplicated = false;
    return true;
}

void GetRandomRoundedValueNode::CreateInputs() {
    RemoveConnections();
    if (_ports.Created) return;
    CreateInput("Min", "Float");
    CreateInput("Max", "Float");
    CreateInput("Floor", "Bool");
    CreateOutput("Random", "Float");
    _ports.Created = true;
}

void GetRandomRoundedValueNode::LoadFields(platform::AssetReader& reader) {
    _minFloat = reader.Optional<float>("_minFloat");
    _maxFloat = reader.Optional<float>("_maxFloat");
    _floor = reader.Optional<bool>("_floor");
    _precision = reader.Optional<int32_t>("_precision");
    // Restores the copy mark too, so a node stored while marked still asks for its rebuild after
    // loading.
    _ports.Read(reader);
}

} // namespace quelvar

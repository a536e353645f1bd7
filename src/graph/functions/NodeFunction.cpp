/*
 * Holds the arguments and results of a callable graph and runs its body. A caller sets the inputs
 * by name, calls Execute and then reads the outputs; nodes inside the body use the same two lists
 * from the other side. Names are looked up by a linear search at each access. The invoking canvas
 * recorded by Execute links nested calls into a chain, which OriginalCanvas walks upwards to find
 * the graph that started it all.
 */
#include "graph/functions/NodeFunction.h"

#include "graph/events/EntryNodes.h"
#include "graph/events/EventManagerService.h"
#include "graph/events/QuelvarEvent.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

namespace {

using Definitions = std::vector<NodeFunctionConnectionDefinition>;

// The pointer goes into the given list, so it is good only until that list is replaced or changes
// size. With duplicate names the earliest definition wins.
const NodeFunctionConnectionDefinition* FirstNamed(const Definitions& definitions, std::string_view name) {
    const auto found = std::find_if(definitions.begin(), definitions.end(), [name](const auto& definition) {
        return definition.ConnectionName == name;
    });
    return found == definitions.end() ? nullptr : &*found;
}

// Goes on after the first hit so that definitions sharing a name hold the same value, whichever of
// them a reader finds.
void SetAllNamed(Definitions& definitions, std::string_view name, const NodeValue& value) {
    for (auto& definition : definitions) {
        if (definition.ConnectionName == name) definition.RuntimeValue = value;
    }
}

Definitions ReadDefinitions(platform::AssetReader& reader, std::string_view field) {
    Definitions definitions;
    for (auto& entry : reader.NestedList(field)) {
        definitions.push_back(NodeFunctionConnectionDefinition::Read(*entry));
    }
    return definitions;
}

} // namespace

void NodeFunction::Execute(NodeCanvas* invokingCanvas) {
    // Must be set before the start node runs, since nodes of the body may ask for the original
    // canvas while running.
    _invokingCanvas = invokingCanvas;
    ExecuteNode(StartNode::ID);
    // Left set when the run fails: the caller stays recorded until the next call.
    _invokingCanvas = nullptr;
}

void NodeFunction::SetInputValue(std::string_view name, const NodeValue& value) {
    SetAllNamed(_inputs, name, value);
}

const NodeValue& NodeFunction::GetInputValue(std::string_view name) const {
    const auto* definition = FirstNamed(_inputs, name);
    if (!definition) {
        throw platform::EngineException(
            fmt::format("Function input {0} was not found in function {1}", name, _functionName));
    }
    // A reference to the stored value, not a copy: the next SetInputValue of this name changes
    // what the caller sees through it.
    return definition->RuntimeValue;
}

void NodeFunction::SetOutputValue(std::string_view name, const NodeValue& value) {
    SetAllNamed(_outputs, name, value);
}

const NodeValue& NodeFunction::GetOutputValue(std::string_view name) const {
    const auto* definition = FirstNamed(_outputs, name);
    if (!definition) {
        throw platform::EngineException(
            fmt::format("Function output {0} was not found in function {1}", name, _functionName));
    }
    return definition->RuntimeValue;
}

const NodeFunctionConnectionDefinition*
NodeFunction::GetInputConnectionDefinition(std::string_view name) const {
    return FirstNamed(_inputs, name);
}

namespace {

EConnectionDefinitionMatchState Match(const NodeFunctionConnectionDefinition* own,
                                      const NodeFunctionConnectionDefinition& definition,
                                      std::string& functionTypeId) {
    if (!own) {
        // Clears what an earlier check may have left in the caller's string.
        functionTypeId.clear();
        return EConnectionDefinitionMatchState::NOT_FOUND;
    }
    // Handed out on a match as well as on a difference, so a caller can name the expected type in
    // either case.
    functionTypeId = own->ConnectionTypeId;
    return own->ConnectionTypeId == definition.ConnectionTypeId
               ? EConnectionDefinitionMatchState::MATCHING
               : EConnectionDefinitionMatchState::DIFFERENT_TYPE;
}

} // namespace

EConnectionDefinitionMatchState
NodeFunction::CheckIsInputDefinitionMatched(const NodeFunctionConnectionDefinition& definition,
                                            std::string& functionTypeId) const {
    return Match(GetInputConnectionDefinition(definition.ConnectionName), definition, functionTypeId);
}

EConnectionDefinitionMatchState
NodeFunction::CheckIsOutputDefinitionMatched(const NodeFunctionConnectionDefinition& definition,
                                             std::string& functionTypeId) const {
    return Match(GetOutputConnectionDefinition(definition.ConnectionName), definition, functionTypeId);
}

const NodeFunctionConnectionDefinition*
NodeFunction::GetOutputConnectionDefinition(std::string_view name) const {
    return FirstNamed(_outputs, name);
}

// If graph G calls A and A calls B, the walk from B passes A, which is a function, and ends at G.
// If A calls B and B calls A again, the walk from A passes B, meets A in the passed list and falls
// back to the running event.
NodeCanvas* NodeFunction::OriginalCanvas() const {
    // Functions already passed: a chain that comes back to one (A calls B
    // calls A) would otherwise be walked for ever.
    std::vector<const NodeFunction*> passed{this};
    for (NodeCanvas* caller = _invokingCanvas;;) {
        // Tested before the cast, because a null caller and a repeated one share the same
        // fallback.
        if (!caller || std::find(passed.begin(), passed.end(), caller) != passed.end()) {
            return EventManagerService::Get("EventManager.RuntimeEvent").RuntimeEvent();
        }
        const auto* function = dynamic_cast<const NodeFunction*>(caller);
        if (!function) return caller;
        passed.push_back(function);
        caller = function->_invokingCanvas;
    }
}

void NodeFunction::Load(platform::AssetReader& reader) {
    NodeCanvas::Load(reader);
    _functionName = reader.Optional<std::string>("functionName");
    // Both lists are replaced whole, so pointers and references to definitions or values obtained
    // before a load must not be used after it.
    _inputs = ReadDefinitions(reader, "inputs");
    _outputs = ReadDefinitions(reader, "outputs");
}

} // namespace quelvar

/*
 * Turns a text node's inputs from an offset on into two lists of equal length, so that one index
 * names the same input in both. Each input is read by the port type at the far end of its
 * connection, and the list it does not fit gets a filler to hold the place. The number pass comes
 * first, so it is the one that meets a missing connection and logs a wrong type.
 */
#include "nodes/crew/TextVariables.h"

#include "graph/events/PlayerDecision.h"
#include "graph/runtime/QuelvarNode.h"
#include "platform/log/Log.h"

#include <memory>
#include <string>

namespace quelvar {

namespace {

constexpr std::string_view BOOL_PORT = "Bool";
constexpr std::string_view INT_PORT = "Int";
constexpr std::string_view DECISION_PORT = "PlayerDecision";
constexpr std::string_view LOCALIZED_STRING_PORT = "LocalizedString";

const std::string& SourcePortType(const QuelvarNode& node, int32_t inputIndex) {
    const NodeInput& input = node.Input(inputIndex);
    if (!input.IsConnected() || !input.Connection())
        throw MissingValueException(node.GetID(), "a connection on its input \"" + input.Name() + "\"");
    return input.Connection()->TypeID();
}

std::vector<int32_t> IntVariables(QuelvarNode& node, int32_t offset, int32_t inputCount, NodeCanvas& canvas) {
    // Inputs of Bool true, LocalizedString and Int 7 give {1, -1, 7} here, and a string list whose
    // first and last entries are default values.
    std::vector<int32_t> variables;
    variables.reserve(static_cast<size_t>(inputCount - offset));
    for (int32_t index = offset; index < inputCount; ++index) {
        const auto& portType = SourcePortType(node, index);
        const NodeInput& input = node.Input(index);
        if (portType == BOOL_PORT) {
            variables.push_back(node.GetInputValue<bool>(input, canvas) ? 1 : 0);
        } else if (portType == INT_PORT) {
            variables.push_back(node.GetInputValue<int32_t>(input, canvas));
        } else if (portType == DECISION_PORT) {
            const auto decision = node.GetInputValue<std::shared_ptr<PlayerDecision>>(input, canvas);
            if (!decision)
                throw MissingValueException(node.GetID(), "a decision on input \"" + input.Name() + "\"");
            variables.push_back(decision->ChoosenNumber());
        } else {
            // A localized string gets its -1 silently because the string pass reads it; other
            // types are logged and the run goes on.
            if (portType != LOCALIZED_STRING_PORT) platform::Log::Error(TextVariables::WRONG_CONNECTION);
            variables.push_back(-1);
        }
    }
    return variables;
}

std::vector<platform::LocalizedString> StringVariables(QuelvarNode& node, int32_t offset, int32_t inputCount,
                                                       NodeCanvas& canvas) {
    std::vector<platform::LocalizedString> variables;
    variables.reserve(static_cast<size_t>(inputCount - offset));
    for (int32_t index = offset; index < inputCount; ++index) {
        if (SourcePortType(node, index) == LOCALIZED_STRING_PORT)
            variables.push_back(node.GetInputValue<platform::LocalizedString>(node.Input(index), canvas));
        else
            variables.emplace_back();
    }
    return variables;
}

} // namespace

TextVariables ReadTextVariables(QuelvarNode& node, int32_t offset, NodeCanvas& canvas) {
    const auto inputCount = static_cast<int32_t>(node.Inputs().size());
    // Leaving here keeps both lists absent rather than empty, and keeps the passes from reserving
    // a negative count, which the cast to size_t would turn into a huge one.
    if (inputCount <= offset) return {};
    TextVariables variables;
    variables.Ints = IntVariables(node, offset, inputCount, canvas);
    variables.Strings = StringVariables(node, offset, inputCount, canvas);
    return variables;
}

} // namespace quelvar

/*
 * Builds the text of each graph error from the ids, names and types it is given and passes the
 * finished message to the base constructor. The formats number their arguments, so a message can
 * use them in another order than the constructor takes them.
 */
#include "graph/errors/GraphExceptions.h"

#include <fmt/format.h>

namespace quelvar {

FunctionNotImplementedException::FunctionNotImplementedException(std::string_view functionName,
                                                                 std::string_view nodeId)
    : QuelvarNodeEditorException(fmt::format(
          "{0} function was not implemented in node {1} but it was invoked.", functionName, nodeId)) {}

MismatchedOutputTypeException::MismatchedOutputTypeException(std::string_view actualType,
                                                             std::string_view requestedType)
    : QuelvarNodeEditorException(
          fmt::format("This output is of the type {0}, not {1}", actualType, requestedType)) {}

NodeNotFoundException::NodeNotFoundException(std::string_view nodeId, std::string_view canvasName)
    : QuelvarNodeEditorException(
          fmt::format("Node of id: {0}, was not found on canvas: {1}.", nodeId, canvasName)) {}

// Besides the message, the output id and a copy of the node id are kept, so a handler can read
// them without parsing the text.
NodeOutputNotFoundException::NodeOutputNotFoundException(int32_t outputId, std::string_view nodeId)
    : QuelvarNodeEditorException(fmt::format("The {0} output is not connected in {1}", outputId, nodeId)),
      _outputId(outputId), _nodeId(nodeId) {}

NotConnectedOutputException::NotConnectedOutputException(std::string_view nodeId, int32_t outputIndex)
    : QuelvarNodeEditorException(
          fmt::format("Node Output \"{0}\"was not connected in {1} node.", outputIndex, nodeId)) {}

// This one is for an index the node does not have, while the error above is for an output with
// nothing connected.
NotExistingOutputException::NotExistingOutputException(std::string_view nodeId, int32_t outputIndex)
    : QuelvarNodeEditorException(fmt::format("{0} doesn't have output of id {1}", nodeId, outputIndex)) {}

WrongDecisionConnectionExcpetion::WrongDecisionConnectionExcpetion(std::string_view nodeId)
    : QuelvarNodeEditorException(fmt::format(
          "Node \"{0}\" has wrong input connection with output connection or there are inconsistent data.",
          nodeId)) {}

WrongDecisionTypeException::WrongDecisionTypeException(std::string_view expectedType,
                                                       std::string_view foundType)
    : QuelvarNodeEditorException(fmt::format(
          "Wrong decision type!. Expected decision type was: {0}, found: {1}.", expectedType, foundType)) {}

// The event comes first in the parameters but last in the text: event "A" and parameter "b" give
// "There is no parameter named b in QuelvarEvent A".
QuelvarEventParameterNotFoundException::QuelvarEventParameterNotFoundException(std::string_view eventName,
                                                                               std::string_view parameterName)
    : QuelvarNodeEditorException(
          fmt::format("There is no parameter named {0} in QuelvarEvent {1}", parameterName, eventName)) {}

// The second argument is set into the sentence, so it should be a noun phrase: "N" and "a target"
// give "N needs a target, but there is none".
MissingValueException::MissingValueException(std::string_view nodeId, std::string_view what)
    : EngineException(fmt::format("{0} needs {1}, but there is none", nodeId, what)) {}

InvalidCastException::InvalidCastException(std::string_view actualType, std::string_view requestedType)
    : EngineException(
          fmt::format("Unable to cast object of type '{0}' to type '{1}'.", actualType, requestedType)) {}

} // namespace quelvar

/*
 * Declares the errors of the graph code, all of them under the platform's EngineException. Those
 * about the graph's own structure and types share QuelvarNodeEditorException and can be caught
 * through it. The execution wrapper, the missing value and the invalid cast derive from
 * EngineException directly, so a handler for the graph base does not catch them.
 */
#pragma once

#include "platform/errors/EngineException.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace quelvar {

// Base of the graph runtime's own errors.
class QuelvarNodeEditorException : public platform::EngineException {
public:
    explicit QuelvarNodeEditorException(const std::string& message) : EngineException(message) {}
};

// A failure inside a node, wrapped once by the innermost node that was running.
class QuelvarNodeExecutionException : public platform::EngineException {
public:
    // An exception_ptr can hold an exception of any type, so the original failure is handed on
    // without being cut down to a base class.
    QuelvarNodeExecutionException(const std::string& message, std::exception_ptr inner)
        : EngineException(message, std::move(inner)) {}
};

class FunctionNotImplementedException : public QuelvarNodeEditorException {
public:
    FunctionNotImplementedException(std::string_view functionName, std::string_view nodeId);
};

// Takes the actual type first, then the requested one. Both are string views, so swapped arguments
// compile and give a misleading message.
class MismatchedOutputTypeException : public QuelvarNodeEditorException {
public:
    MismatchedOutputTypeException(std::string_view actualType, std::string_view requestedType);
};

class NodeNotFoundException : public QuelvarNodeEditorException {
public:
    NodeNotFoundException(std::string_view nodeId, std::string_view canvasName);
};

class NodeOutputNotFoundException : public QuelvarNodeEditorException {
public:
    NodeOutputNotFoundException(int32_t outputId, std::string_view nodeId);

    int32_t OutputId() const { return _outputId; }
    const std::string& NodeId() const { return _nodeId; }

private:
    int32_t _outputId;
    // A copy, since the view passed to the constructor may refer to text that is gone by the time
    // the exception is caught.
    std::string _nodeId;
};

// Takes the node before the output, the other way round from NodeOutputNotFoundException.
class NotConnectedOutputException : public QuelvarNodeEditorException {
public:
    NotConnectedOutputException(std::string_view nodeId, int32_t outputIndex);
};

class NotExistingOutputException : public QuelvarNodeEditorException {
public:
    NotExistingOutputException(std::string_view nodeId, int32_t outputIndex);
};

class WrongDecisionConnectionExcpetion : public QuelvarNodeEditorException {
public:
    explicit WrongDecisionConnectionExcpetion(std::string_view nodeId);
};

// Here the expected type comes first and the found one second, the reverse of
// MismatchedOutputTypeException.
class WrongDecisionTypeException : public QuelvarNodeEditorException {
public:
    WrongDecisionTypeException(std::string_view expectedType, std::string_view foundType);
};

class QuelvarEventParameterNotFoundException : public QuelvarNodeEditorException {
public:
    QuelvarEventParameterNotFoundException(std::string_view eventName, std::string_view parameterName);
};

// A node met no value where it needs one (the null-reference failure).
class MissingValueException : public platform::EngineException {
public:
    MissingValueException(std::string_view nodeId, std::string_view what);
};

// An object handed out as a kind it is not.
class InvalidCastException : public platform::EngineException {
public:
    InvalidCastException(std::string_view actualType, std::string_view requestedType);
};

} // namespace quelvar

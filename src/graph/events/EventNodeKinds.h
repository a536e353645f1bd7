#pragma once

#include "graph/events/EventNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Families of node classes. They change nothing at run time; the flow kinds
// name the ports every flow node starts with.

class FlowNode : public EventNode {
public:
    static constexpr const char* INPUT_IN_NAME = "In";
    static constexpr const char* OUTPUT_OUT_NAME = "Out";
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
};

class PlayerDecisionNode : public EventNode {
public:
    static constexpr const char* INPUT_IN_NAME = "In";
    static constexpr const char* OUTPUT_OUT_NAME = "Out";
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

protected:
    // A result node's check: the event-node check, then an error when the
    // decision's input is open.
    void ValidateResultInput(int32_t resultInputIndex);
};

class CharacterNode : public EventNode {
public:
    // The authoring tool's messages for the crew nodes.
    static constexpr std::string_view CHARACTER_NOT_SET_MESSAGE = "Character is not set!";
    static constexpr std::string_view CHARACTER_LIST_NOT_SET_MESSAGE = "Character list is not set!";
    static constexpr std::string_view INPUT_NOT_CONNECTED_MESSAGE = "Input is not connected";
    static constexpr std::string_view OUTPUT_NOT_CONNECTED_MESSAGE = "Output is not connected";
    static constexpr std::string_view STATUS_NOT_SET_MESSAGE = "Status is not set!";
    static constexpr std::string_view ATTRIBUTE_NOT_SET_MESSAGE = "Attribute is not set!";
    static constexpr std::string_view NEED_NOT_SET_MESSAGE = "Need is not set!";
};
class FunctionNode : public EventNode {};
class CalculationNode : public EventNode {};
class ExpeditionNode : public EventNode {};
class ConditionNode : public QuelvarNode {};

} // namespace quelvar

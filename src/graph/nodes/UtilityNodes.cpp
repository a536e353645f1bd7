#include "graph/nodes/UtilityNodes.h"

#include "graph/nodes/AuthoredText.h"
#include "graph/values/TextForm.h"
#include "platform/log/Log.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace quelvar {

void DebugLogNode::Execute(NodeCanvas& canvas) {
    platform::Log::Write(platform::LogLevel::Info, FormattedText(canvas));
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

std::string DebugLogNode::FormattedText(NodeCanvas& canvas) {
    if (Input(TEXT_INPUT_INDEX).IsConnected()) {
        _textInput = GetInputValue<OptionalText>(Input(TEXT_INPUT_INDEX), canvas);
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    size_t argumentCount = 0;
    for (size_t i = FIRST_PARAMETER_INPUT_INDEX; i < Inputs().size(); ++i, ++argumentCount) {
        const auto value = GetInputValue<NodeValue>(*Inputs()[i], canvas);
        arguments.push_back(value.IsNull() ? std::string(NULL_TEXT) : TextForm(value));
    }
    if (!_textInput) throw MissingValueException(GetID(), "a text to log");
    try {
        return fmt::vformat(*_textInput, arguments);
    } catch (const fmt::format_error& error) {
        throw platform::EngineException(
            fmt::format("The text \"{0}\" of {1} does not fit its {2} arguments: {3}", *_textInput, GetID(),
                        argumentCount, error.what()));
    }
}

void DebugLogNode::LoadFields(platform::AssetReader& reader) {
    _textInput = ReadOptionalText(reader, "_textInput");
}

void PauseEditorExecutionNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void CommentNode::LoadFields(platform::AssetReader& reader) {
    // The comment and its box are the authoring tool's.
    for (const char* field : {"_textInput", "_sizeX", "_sizeY"}) {
        reader.Field(field);
    }
}

} // namespace quelvar

/*
 * Writes formatted text to the log, and carries two further nodes that do little at run time. A
 * log step pulls its inputs and builds the whole text before it writes, then checks its flow
 * outputs and moves on. Validation works on the authored text alone: it collects the placeholder
 * indices and compares them with the parameter inputs.
 */
#include "graph/nodes/UtilityNodes.h"

#include "graph/nodes/AuthoredText.h"
#include "graph/values/TextForm.h"
#include "platform/log/Log.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cctype>
#include <set>
#include <string_view>

namespace quelvar {

void DebugLogNode::Execute(NodeCanvas& canvas) {
    platform::Log::Write(platform::LogLevel::Info, FormattedText(canvas));
    // The check comes after the write, so a node with an unconnected flow output still logs its
    // text and then throws.
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

std::string DebugLogNode::FormattedText(NodeCanvas& canvas) {
    if (Input(TEXT_INPUT_INDEX).IsConnected()) {
        _textInput = GetInputValue<OptionalText>(Input(TEXT_INPUT_INDEX), canvas);
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    size_t argumentCount = 0;
    // Parameter 0 is input 2, so input 3 fills "{1}". The parameters are pulled before the missing
    // text is reported, so a failing parameter is the error that shows.
    for (size_t i = FIRST_PARAMETER_INPUT_INDEX; i < Inputs().size(); ++i, ++argumentCount) {
        const auto value = GetInputValue<NodeValue>(*Inputs()[i], canvas);
        // Each argument goes in as text, so a numeric format such as "{0:d}" does not fit and ends
        // in the catch below.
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

namespace {

// The argument indices a format text refers to; "{}" takes the next one.
std::set<size_t> PlaceholderIndices(std::string_view text) {
    std::set<size_t> indices;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t end = i + 1;
        size_t index = 0;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            index = index * 10 + static_cast<size_t>(text[end] - '0');
            ++end;
        }
        // No digits means the next index in turn: "{} of {}" gives 0 and then 1.
        if (end == i + 1) index = next;
        next = index + 1;
        indices.insert(index);
        // Scanning resumes after the digits, so an index nested in a format, as in "{0:>{1}}", is
        // collected too.
        i = end;
    }
    return indices;
}

} // namespace

void DebugLogNode::OnNodeValidate() {
    FlowNode::OnNodeValidate();
    // A connected text is only known when the graph runs.
    if (Inputs().size() <= TEXT_INPUT_INDEX || Input(TEXT_INPUT_INDEX).IsConnected() || !_textInput) return;
    const auto used = PlaceholderIndices(*_textInput);
    // The return above leaves at least two inputs here, so the unsigned subtraction cannot wrap;
    // exactly two inputs give 0 parameters.
    const size_t parameters = Inputs().size() - FIRST_PARAMETER_INPUT_INDEX;
    for (size_t k = 0; k < parameters; ++k) {
        const NodeInput& input = *Inputs()[FIRST_PARAMETER_INPUT_INDEX + k];
        if (input.IsConnected() && !used.contains(k)) {
            LogMessage(
                fmt::format("Input {0} is connected but it's not in use. Use {{{1}}} in your Text input.",
                            input.Name(), k),
                EMessageType::WARNING);
        }
    }
    // The set is ordered, so its last element is the highest index. "{0} {2}" needs 3 parameters
    // although it uses two.
    const size_t needed = used.empty() ? 0 : *used.rbegin() + 1;
    if (needed > parameters) {
        LogMessage(
            fmt::format("There is to many parameters in string ({0}) than a actual parameters list ({1})",
                        needed, parameters),
            EMessageType::ERROR);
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
        // The result is dropped, so the node keeps none of these values.
        reader.Field(field);
    }
}

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

// Logs the text of input 1 ("Text", read into _textInput while connected)
// at information level, its "{0}", "{1}"... placeholders filled with the
// text forms of the inputs from 2 on (an absent value prints "NULL"); then
// continues on "Out". A placeholder beyond the arguments, or no text at all,
// fails before anything is logged.
class DebugLogNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "GE_DebugLogNode";
    static constexpr int32_t TEXT_INPUT_INDEX = 1;
    static constexpr int32_t FIRST_PARAMETER_INPUT_INDEX = 2;
    static constexpr std::string_view NULL_TEXT = "NULL";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // With an authored text: warns of a connected parameter the text never
    // uses and fails a text that needs more parameters than the node has.
    void OnNodeValidate() override;

private:
    std::string FormattedText(NodeCanvas& canvas);

    std::optional<std::string> _textInput;
};

// Passes the flow on to "Out".
class PauseEditorExecutionNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "EE_PauseEditorExecutionNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

// A text box on the canvas for the authors; it has no ports and never runs.
class CommentNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "GE_CommentNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
};

} // namespace quelvar

#pragma once

#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quelvar {

class NodeCanvas;
class QuelvarNode;

// The numbered variables of a text node (its inputs from an offset on), each
// read by the port type of the output it is connected to. Both lists are
// absent when the node has no variable inputs.
struct TextVariables {
    static constexpr std::string_view WRONG_CONNECTION = "Error in DisplayTextNode - wrong connection!!!";

    std::optional<std::vector<int32_t>> Ints;
    std::optional<std::vector<platform::LocalizedString>> Strings;
};

// The int pass pulls first; an unconnected variable input fails the node.
TextVariables ReadTextVariables(QuelvarNode& node, int32_t offset, NodeCanvas& canvas);

} // namespace quelvar

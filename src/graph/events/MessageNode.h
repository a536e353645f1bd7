#pragma once

#include "graph/events/EventNode.h"

#include <string_view>

namespace quelvar {

// The kind of the nodes that show or hand out event texts. Its only own
// behaviour is the authoring tool's header style, drawn on this texture, so at
// run time it is a plain event node.
class MessageNode : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr std::string_view HEADER_TEXTURE = "Textures/NE_Box_DarkBlue.png";
};

} // namespace quelvar

#pragma once

#include "graph/events/MessageNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Output 0 serves the authored localized text.
class GetTextNode final : public MessageNode {
public:
    static constexpr std::string_view ID = "EE_GetTextNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    LocalizedString _text;
};

// Output 0 serves the text of one term input drawn anew on every pull. The
// last input is the authoring tool's spare and is never drawn, so a node
// with its two created inputs always serves "Term 1"; a node left with one
// input reads it without drawing. Only the drawn input is pulled; an
// unconnected one gives the empty text.
class GetRandomTextNode final : public MessageNode {
public:
    static constexpr std::string_view ID = "EE_GetRandomTextNode";
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
};

} // namespace quelvar

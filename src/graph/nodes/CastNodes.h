#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Output 0 hands on whatever input 0 gives (none when unconnected) without a
// check of its own: the reader's requested type decides. Its typed output
// port only lets the authoring tool connect it to typed inputs.
class CastNode : public EventNode {
public:
    static constexpr int32_t OBJECT_INPUT_INDEX = 0;
    static constexpr int32_t OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
};

class CastToCharacterNode final : public CastNode {
public:
    static constexpr std::string_view ID = "QE_CastToCharacter";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class CastToItemNode final : public CastNode {
public:
    static constexpr std::string_view ID = "QE_CastToItem";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class CastToResourceNode final : public CastNode {
public:
    static constexpr std::string_view ID = "QE_CastToResourceNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class CastToStatusNode final : public CastNode {
public:
    static constexpr std::string_view ID = "QE_CastToStatus";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class CastToThreatNode final : public CastNode {
public:
    static constexpr std::string_view ID = "QE_CastToThreatNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

// Output 0 serves the text form (TextForm) of input 0; no value fails.
class ToStringNode final : public EventNode {
public:
    static constexpr std::string_view ID = "QE_ToStringNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t OBJECT_INPUT_INDEX = 0;
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

} // namespace quelvar

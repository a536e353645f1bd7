#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Ends a condition event's graph: sets the event's result to input 1, read
// into _conditionResult (the authored result while unconnected). The canvas
// being run must be the condition event itself; the walk ends here.
class SetConditionResultNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "CE_SetConditionResultNode";
    static constexpr int32_t RESULT_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    bool _conditionResult = false;
};

} // namespace quelvar

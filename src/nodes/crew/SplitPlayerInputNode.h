#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/events/PlayerDecision.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

// Goes on with the choice that was actually shown: decision input k pairs with flow output k,
// the first input whose record is still chosen wins and is consumed, the last pair otherwise.
class SplitPlayerInputNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_SplitPlayerInputNode";
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    std::shared_ptr<PlayerDecision> _currentDecision;
};

} // namespace quelvar

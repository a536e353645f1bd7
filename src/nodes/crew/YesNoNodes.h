#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/events/PlayerDecision.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

// Puts the yes and no cards on the event window and marks its record as the
// current decision; the walk ends here. Output 0 hands the record on,
// refreshed from the kept card while the record is chosen.
class DisplayYesNoNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_DisplayYesNoNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    void RefreshFromKeptCard();

    // Shared with every result node that reads it, for the life of the node.
    std::shared_ptr<PlayerYesNoDecision> _result = std::make_shared<PlayerYesNoDecision>();
};

// Reads the yes/no record on input 1, records the owning survival event's
// success and continues on "Yes" or "No"; output 2 serves the answer read by
// the last run.
class GetYesNoResultNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_GetYesNoResultNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t RESULT_INPUT_INDEX = 1;
    static constexpr int32_t YES_OUTPUT_INDEX = 0;
    static constexpr int32_t NO_OUTPUT_INDEX = 1;
    static constexpr int32_t CHOICE_OUTPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    // An error when nothing feeds the result input.
    void OnNodeValidate() override;

private:
    const PlayerYesNoDecision& CurrentYesNoDecision() const;

    std::shared_ptr<PlayerDecision> _currentDecision;
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Output 0 "Captain": the first member flagged captain, dead or alive; none,
// with the crew list's warning, when nobody is flagged.
class GetCaptainNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "EE_getCaptainNode";
    static constexpr int32_t OUTPUT_GETCAPTAIN_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Crew": the number of members the survival phase started with, as recorded.
class GetStartingCrewNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "getStartingCrewNode";
    static constexpr int32_t CREW_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Is On Expedition": whether any member in play, dead ones
// included, carries "status_onexpedition".
class IsSomeoneOnExpedition final : public CharacterNode {
public:
    static constexpr std::string_view ID = "EE_isSomeoneOnExpeditionNode";
    static constexpr int32_t OUTPUT_INDEX = 0;
    static constexpr std::string_view ON_EXPEDITION_STATUS = "status_onexpedition";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

} // namespace quelvar

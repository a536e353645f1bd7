#pragma once

#include "graph/events/EventNodeKinds.h"
#include "platform/lifetime/Trackable.h"
#include "survival/events/PlayerDecisionKinds.h"
#include "survival/items/GameResource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

// A chosen amount as graphs carry it.
class GameResourceValue : public platform::Trackable {
public:
    explicit GameResourceValue(GameResource value) : Value(std::move(value)) {}
    GameResource Value;
};

// Offers up to three resource amounts and the no-choice card; with "Use Resource" a pick
// reserves its amount. The walk ends here. Output 0 hands the record on, refreshed from the
// kept card's id while the record is chosen.
class DisplayChooseResourceNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_DisplayChooseResourceNode ";
    static constexpr int32_t OUTPUT_RESULT_INDEX = 0;
    static constexpr int32_t INPUT_RES_1_INDEX = 1;
    static constexpr int32_t INPUT_RES_1_AMOUNT_INDEX = 2;
    static constexpr int32_t INPUT_USE_RES_INDEX = 7;
    static constexpr int32_t RES_1_CARD_ID = 3;
    static constexpr int32_t RES_2_CARD_ID = 2;
    static constexpr int32_t RES_3_CARD_ID = 1;
    static constexpr int32_t NO_CHOICE_CARD_ID = 0;
    static constexpr const char* RESOURCE_IS_NEGATIVE_ERROR =
        "Resource of id: {0} in DisplayChooseResourceNode can't be negative. Current value {1}";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override;
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The copy gets new amounts of the same kinds, nothing reserved, and the use flag.
    void CopyAuthoredFields(const Node& from) override;

private:
    // Resource k (1 to 3) stands on the card with id 4 - k.
    std::array<GameResource, 3> _resources;
    std::shared_ptr<PlayerResourceDecision> _result = std::make_shared<PlayerResourceDecision>();
    bool _useResource = false;
};

// Sets the owning survival event's success, spends the chosen amount when the choice spends,
// and follows the output of the kept card.
class GetResourceResultNode final : public PlayerDecisionNode {
public:
    static constexpr std::string_view ID = "EE_GetResourceResultNode";
    static constexpr int32_t INPUT_RESULT_INDEX = 1;
    static constexpr int32_t OUTPUT_RES_1_INDEX = 0;
    static constexpr int32_t OUTPUT_RES_2_INDEX = 1;
    static constexpr int32_t OUTPUT_RES_3_INDEX = 2;
    static constexpr int32_t OUTPUT_NO_CHOICE_INDEX = 3;
    static constexpr int32_t OUTPUT_RES_INDEX = 4;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override {}
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    const PlayerResourceDecision& CurrentResourceDecision() const;
    void Spend(const GameResource& chosen, NodeCanvas& canvas) const;

    std::shared_ptr<PlayerDecision> _currentDecision;
};

} // namespace quelvar

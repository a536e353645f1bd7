#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/values/NodeList.h"
#include "survival/events/PlayerDecisionKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;

// Puts up to four crew members on the cards and marks its record as the current decision; the
// walk ends here. Output 0 hands the record on with the candidate on the kept card.
class DisplayChooseCharacterNodeBase : public PlayerDecisionNode {
public:
    static constexpr int32_t OUTPUT_RESULT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    // The candidates the kept card is matched against, in order, at most four.
    virtual std::vector<Character*> Candidates() const = 0;
    // A copy starts as a new node of its kind.
    void CopyAuthoredFields(const Node&) final {}

    std::shared_ptr<PlayerCharacterDecision> _result = std::make_shared<PlayerCharacterDecision>();
};

class DisplayChooseCharacterNode final : public DisplayChooseCharacterNodeBase {
public:
    static constexpr std::string_view ID = "EE_DisplayChooseCharacterNode";
    static constexpr int32_t INPUT_CHARACTER_1_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    std::vector<Character*> Candidates() const override { return {_characters.begin(), _characters.end()}; }

    std::array<Character*, 4> _characters{};
    // Locked members may be picked, and a pick locks nobody.
    bool _ignoreCharacterLock = false;
};

// The candidates come from a list; a list of none or of more than four sets up no cards.
class DisplayChooseCharacterListNode final : public DisplayChooseCharacterNodeBase {
public:
    static constexpr std::string_view ID = "EE_DisplayChooseCharacterListNode";
    static constexpr int32_t INPUT_CHARACTER_LIST_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;

private:
    std::vector<Character*> Candidates() const override;

    std::shared_ptr<CharacterNodeList> _characters;
};

// Sets the owning survival event's success to whether someone was picked and follows the output
// of the first option that is the picked member (an absent pick matches an absent option).
class GetCharacterResultNodeBase : public PlayerDecisionNode {
public:
    static constexpr int32_t INPUT_RESULT_INDEX = 1;
    static constexpr int32_t OUTPUT_CHARACTER_INDEX = 4;

    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

protected:
    // Reads the options the pick is matched against, in order, at most four.
    virtual std::vector<Character*> ReadOptions(NodeCanvas& canvas) = 0;
    // A copy starts as a new node of its kind.
    void CopyAuthoredFields(const Node&) final {}

private:
    const PlayerCharacterDecision& CurrentCharacterDecision() const;

    std::shared_ptr<PlayerDecision> _currentDecision;
};

class GetCharacterResultNode final : public GetCharacterResultNodeBase {
public:
    static constexpr std::string_view ID = "EE_GetCharacterResultNode";
    static constexpr int32_t INPUT_CHARACTER_1_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void OnNodeValidate() override {}
    void LoadFields(platform::AssetReader& reader) override;

private:
    std::vector<Character*> ReadOptions(NodeCanvas& canvas) override;

    std::array<Character*, 4> _characters{};
};

class GetCharacterResultListNode final : public GetCharacterResultNodeBase {
public:
    static constexpr std::string_view ID = "EE_GetCharacterResultListNode";
    static constexpr int32_t INPUT_CHARACTER_LIST_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    std::vector<Character*> ReadOptions(NodeCanvas& canvas) override;
};

} // namespace quelvar

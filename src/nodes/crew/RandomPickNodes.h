#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/runtime/RunStateNode.h"
#include "nodes/crew/CrewFilterFlags.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Character;

// A pick that an event keeps talking about: running the node always draws
// anew and continues on "Out" (checked first); a pull draws only while
// nobody is held. The held character stays for the rest of the run, in later
// phases and days too, until the node runs again.
class HeldPickNode : public CharacterNode, public RunStateNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}

public:
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t FLOW_OUTPUT_INDEX = 0;

    void Execute(NodeCanvas& canvas) final;

protected:
    virtual void ChooseCharacter(NodeCanvas& canvas) = 0;
    void ResetRunState() final { _chosenCharacter = nullptr; }

    Character* _chosenCharacter = nullptr;
};

// Draws one member of the crew in play after the filters, uniformly; none
// when nobody passes them.
class GetRandomCrewMemberNode final : public HeldPickNode {
public:
    static constexpr std::string_view ID = "EE_getRandomCrewMemberNode";
    static constexpr int32_t CAPTAIN_INPUT_INDEX = 1;
    static constexpr int32_t CHARACTER_OUTPUT_INDEX = 1;
    static constexpr int32_t SUCCESS_OUTPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    // Draws first when nobody is held, whatever the output.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The copy takes the filters, not the held member.
    void CopyAuthoredFields(const Node& from) override;

private:
    void ChooseCharacter(NodeCanvas& canvas) override;

    CrewFilterFlags _flags;
};

// Draws one character of the list on "Character list"; an empty or missing
// list keeps the earlier pick.
class GetRandomCharacterFromListNode final : public HeldPickNode {
public:
    static constexpr std::string_view ID = "getRandomCharacterFromListNode";
    static constexpr int32_t CHARACTER_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    void ChooseCharacter(NodeCanvas& canvas) override;
};

} // namespace quelvar

#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Character;

// Hands out one piece of the crew member on input 0 per pull: name, surname,
// captain flag and, by class, the female flag and the icon term. Stored
// graphs name the class; two classes share one type identifier.
class BreakCharacterNodeBase : public CharacterNode {
public:
    static constexpr int32_t INPUT_INDEX = 0;
    static constexpr int32_t NAME_OUTPUT_INDEX = 0;
    static constexpr int32_t SURNAME_OUTPUT_INDEX = 1;
    static constexpr int32_t IS_CAPTAIN_OUTPUT_INDEX = 2;
    static constexpr int32_t SEX_OUTPUT_INDEX = 3;
    static constexpr int32_t ICON_TERM_OUTPUT_INDEX = 4;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    explicit BreakCharacterNodeBase(int32_t outputCount) : _outputCount(outputCount) {}

private:
    int32_t _outputCount;
    Character* _character = nullptr;
};

// Name, surname, captain flag.
class BreakCharacterNodeLegacy final : public BreakCharacterNodeBase {
public:
    static constexpr std::string_view ID = "EE_breakCharacterNode";
    BreakCharacterNodeLegacy() : BreakCharacterNodeBase(3) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Adds the female flag.
class BreakCharacterNode final : public BreakCharacterNodeBase {
public:
    static constexpr std::string_view ID = "EE_breakCharacterNodeLegacy2";
    BreakCharacterNode() : BreakCharacterNodeBase(4) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Adds the female flag and the icon term.
class BreakCharacterNodeV2 final : public BreakCharacterNodeBase {
public:
    static constexpr std::string_view ID = "EE_breakCharacterNode";
    BreakCharacterNodeV2() : BreakCharacterNodeBase(5) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

} // namespace quelvar
